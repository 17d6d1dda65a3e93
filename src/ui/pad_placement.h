#pragma once

#include <QRect>

namespace zizu::ui {

// Where the pad opens when it has no remembered place: beside `main` (the main window's frame),
// to its right when the screen's available area `available` has room for `pad` (the pad's frame
// size) there, else below it, else over it (against the screen's right edge, covering as little
// of the main window's left side as it can); always whole on the available area, made smaller
// where it is larger than that. Returns the pad's frame.
QRect PadPlaceBeside(const QRect& main, QSize pad, const QRect& available);

// `frame` moved, and made smaller where needed, to stand whole on `available`.
QRect OnScreen(const QRect& frame, const QRect& available);

// The gap between the main window and the pad beside it.
inline constexpr int kPadGap = 8;

}  // namespace zizu::ui
