#pragma once

#include <QColor>

#include "ui/common/contrast.h"  // kFocusFrameWidth, FocusFrameWidth()

class QWidget;

namespace zizu::ui {

// Makes `control` (a button or a selector) show the keyboard focus as the lists do: while it has
// the focus, a frame of FocusFrameWidth() layout pixels in the focus colour is drawn over its
// edges, as filled strips that stay visible at every scale factor. Without the focus it is drawn
// as its style draws it.
void ShowFocusFrame(QWidget* control);

// The focus colour of `control`: its palette's active highlight.
QColor FocusColor(const QWidget* control);

}  // namespace zizu::ui
