#pragma once

#include <QColor>

class QWidget;

namespace zizu::ui {

// The width of the focus frame on each side, in layout pixels (twice that in the high-contrast
// look: FocusFrameWidth).
constexpr int kFocusFrameWidth = 2;

// Makes `control` (a button or a selector) show the keyboard focus as the lists do: while it has
// the focus, a frame of kFocusFrameWidth layout pixels in the focus colour is drawn over its
// edges, as filled strips that stay visible at every scale factor. Without the focus it is drawn
// as its style draws it.
void ShowFocusFrame(QWidget* control);

// The focus colour of `control`: its palette's active highlight.
QColor FocusColor(const QWidget* control);

}  // namespace zizu::ui
