#pragma once

#include <QColor>

class QAction;
class QObject;
class QWidget;

namespace zizu::ui {

// "Hoog contrast": every grey text of the windows drawn black and the focus frames thicker, for
// eyes that need it; remembered (QSettings zizuzazaduravid/weergave). The grey look stays the
// default.
bool HighContrast();
// Switches the look, remembers it and applies it to every window (ApplyContrast).
void SetHighContrast(bool on);

// Gives `window` and everything in it the current look: the palette roles of its texts that hold
// the grey of GreyText() turn black in the high-contrast look and grey again in the normal one,
// and the lists' frames take FocusFrameWidth(). Windows made while the look is high contrast call
// this once they are built.
void ApplyContrast(QWidget& window);

// The grey of the windows' texts as it is drawn now: GreyText(), black in the high-contrast look.
QColor ShownGrey();

inline constexpr double kReadableRatio = 4.5;

// `text` as drawn on `background` now: in the high-contrast look darkened (grey turns black) until
// it reads at least 4.5:1 against it; as it is in the normal look.
QColor Readable(const QColor& text, const QColor& background);

// The width of the focus frame on each side, in layout pixels, in the normal look.
constexpr int kFocusFrameWidth = 2;
// The width of a focus frame on each side, in layout pixels: twice kFocusFrameWidth in the
// high-contrast look.
int FocusFrameWidth();

// A checkable "Hoog contrast" action owned by `parent`, kept in step with the look wherever it is
// switched.
QAction* NewContrastAction(QObject* parent);

// The contrast ratio of two colours (1 to 21), from their relative luminance as WCAG defines it;
// text needs at least kReadableRatio.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace zizu::ui
