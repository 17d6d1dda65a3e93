#pragma once

#include <QRect>

namespace zizu::ui {

// Where the pad opens when it has no remembered place: beside `main` (the main window's frame),
// to its right when the screen's available area `available` has room for `pad` (the pad's frame
// size) there, else below it; else made narrower on the side (right or left) with the most room,
// when that leaves at least kLeastPadSize's width, else lower below or above it, when that leaves
// at least its height; only else over it (against the screen's right edge, covering as little of
// the main window's left side as it can). Always whole on the available area, made smaller where
// it is larger than that. Returns the pad's frame.
QRect PadPlaceBeside(const QRect& main, QSize pad, const QRect& available);

// `frame` moved, and made smaller where needed, to stand whole on `available`.
QRect OnScreen(const QRect& frame, const QRect& available);

// The smallest frame the pad is made to fit beside the main window (its text and panel still
// side by side); a pad asked for smaller keeps its own size.
inline constexpr QSize kLeastPadSize(380, 300);

// The gap between the main window and the pad beside it.
inline constexpr int kPadGap = 8;

}  // namespace zizu::ui
