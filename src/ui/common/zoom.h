#pragma once

#include <QSize>
#include <functional>

class QWidget;

namespace zizu::ui {

// The zoom of the main window, applied to the info and help windows too: Ctrl+plus (and Ctrl+=),
// Ctrl+minus and Ctrl+0 scale the whole window, its layout and fonts together, in steps of
// kWindowZoomStep from 100 % to 200 %, never beyond what fits the screen's available area;
// remembered (QSettings zizuzazaduravid/weergave). At 100 % the windows stay exactly as built.
inline constexpr int kWindowZoomMin = 100;
inline constexpr int kWindowZoomMax = 200;
inline constexpr int kWindowZoomStep = 25;

// The zoom one step from `current` in `direction` (+1 larger, -1 smaller, 0 back to 100 %),
// within the window's range.
int NextWindowZoom(int current, int direction);

// The largest zoom of the steps, at most `wanted`, at which a window of `base` (its frame at
// 100 %) fits in `available`; 100 % when even that does not fit.
int FittingWindowZoom(int wanted, QSize base, QSize available);

// Gives `window` and everything in it the places, sizes and fonts of `percent` % of those it had
// when it was first scaled (its 100 %); the window's fixed size grows with it and it is moved back
// onto its screen's available area where it would stand out of it.
void ScaleWindow(QWidget& window, int percent);

// The main window's zoom: the shortcuts on `main`, the remembered zoom applied to it and to every
// window that follows it; `afterZoom` runs after each change of the zoom. WindowZoom() is the zoom
// now.
void InstallWindowZoom(QWidget& main, std::function<void()> afterZoom = {});
int WindowZoom();
// Sets the main window's zoom to `percent` (as far as it fits its screen), applies it to the main
// window and every following window, and remembers it. Returns the zoom applied.
int SetWindowZoom(int percent);
// Makes `window` (the info or help window) follow the main window's zoom, from now on.
void FollowWindowZoom(QWidget& window);

// The zoom of the pad's text, margin and rhyme panel: from 80 % to 300 %, in the steps of
// kPadZooms.
inline constexpr int kPadZooms[] = {80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
// The step after `current` in `direction` (+1, -1; 0 back to 100 %), kept within the steps.
int NextPadZoom(int current, int direction);

}  // namespace zizu::ui
