#include "ui/pad/placement.h"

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
  const int below = main.bottom() + 1 + kPadGap;
  const int roomRight = available.right() + 1 - right;
  const int roomLeft = main.left() - kPadGap - available.left();
  const int roomBelow = available.bottom() + 1 - below;
  const int roomAbove = main.top() - kPadGap - available.top();
  const int height = size.height();
  const int width = size.width();
  if (roomRight >= width) return OnScreen(QRect(QPoint(right, main.top()), size), available);
  if (roomBelow >= height) return OnScreen(QRect(QPoint(main.left(), below), size), available);
  // Made narrower or lower rather than laid over the main window's lists: on the side with the
  // most room, when that leaves a pad a writer can still work in.
  const int least = std::min(width, kLeastPadSize.width());
  if (std::max(roomRight, roomLeft) >= least) {
    const int narrower = std::min(width, std::max(roomRight, roomLeft));
    const int x = roomRight >= roomLeft ? right : main.left() - kPadGap - narrower;
    return OnScreen(QRect(QPoint(x, main.top()), QSize(narrower, height)), available);
  }
  const int lowest = std::min(height, kLeastPadSize.height());
  if (std::max(roomBelow, roomAbove) >= lowest) {
    const int lower = std::min(height, std::max(roomBelow, roomAbove));
    const int y = roomBelow >= roomAbove ? below : main.top() - kPadGap - lower;
    return OnScreen(QRect(QPoint(main.left(), y), QSize(width, lower)), available);
  }
  // Over it: against the screen's right edge, so that as much as can of the main window's left
  // side, where the searches are, stays in view.
  return OnScreen(QRect(QPoint(available.right() + 1 - width, main.top()), size), available);
}

}  // namespace zizu::ui
