#include "ui/pad_placement.h"

#include <algorithm>

namespace zizu::ui {

QRect OnScreen(const QRect& frame, const QRect& available) {
  const QSize size = frame.size().boundedTo(available.size());
  const int x = std::clamp(frame.left(), available.left(), available.right() + 1 - size.width());
  const int y = std::clamp(frame.top(), available.top(), available.bottom() + 1 - size.height());
  return QRect(QPoint(x, y), size);
}

QRect PadPlaceBeside(const QRect& main, QSize pad, const QRect& available) {
  const QSize size = pad.boundedTo(available.size());
  const int right = main.right() + 1 + kPadGap;
  if (right + size.width() <= available.right() + 1) {
    return OnScreen(QRect(QPoint(right, main.top()), size), available);
  }
  const int below = main.bottom() + 1 + kPadGap;
  if (below + size.height() <= available.bottom() + 1) {
    return OnScreen(QRect(QPoint(main.left(), below), size), available);
  }
  // Over it: against the screen's right edge, so that as much as can of the main window's left
  // side, where the searches are, stays in view.
  return OnScreen(QRect(QPoint(available.right() + 1 - size.width(), main.top()), size), available);
}

}  // namespace zizu::ui
