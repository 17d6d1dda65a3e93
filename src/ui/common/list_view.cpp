#include "ui/common/list_view.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

namespace zizu::ui {
namespace {

// The grey of an unfocused list's border.
const QColor kBorder(191, 191, 191);

// The row that a navigation key selects in a list without a selection; -1 for other keys.
int FirstSelectedRow(int key, int rows) {
  switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Home:
      return 0;
    case Qt::Key_Up:
    case Qt::Key_End:
      return rows - 1;
    default:
      return -1;
  }
}

}  // namespace

ListView::ListView(QWidget* parent) : QListView(parent) {
  // A plain frame of kFrameWidth keeps the viewport off the strips PaintFrame fills.
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(kFrameWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

QColor ListView::FrameColor() const {
  return hasFocus() ? palette().color(QPalette::Active, QPalette::Highlight) : kBorder;
}

bool ListView::event(QEvent* event) {
  const bool result = QListView::event(event);
  if (event->type() == QEvent::Paint) PaintFrame();
  return result;
}

void ListView::PaintFrame() {
  // Filled rectangles rather than lines: at a fractional scale factor a one-pixel line may fall
  // on a device pixel that the viewport's rounded edge covers.
  QPainter painter(this);
  const QRect r = rect();
  const int w = lineWidth();  // kFrameWidth, thicker in the high-contrast look
  const QColor outer = FrameColor();
  const QColor inner = hasFocus() ? outer : palette().color(QPalette::Base);
  for (int i = 0; i < w; ++i) {
    const QColor color = i == 0 ? outer : inner;
    const QRect ring = r.adjusted(i, i, -i, -i);
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), color);
    painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), color);
    painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), color);
    painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), color);
  }
}

bool ListView::TakeFocusFromOutside() {
  if (!model() || model()->rowCount(rootIndex()) == 0) return false;
  setFocus(Qt::OtherFocusReason);
  if (!selectionModel()->hasSelection()) {
    const QModelIndex first = model()->index(0, 0, rootIndex());
    setCurrentIndex(first);
    scrollTo(first);
  }
  return true;
}

void ListView::keyPressEvent(QKeyEvent* event) {
  const int rows = model() ? model()->rowCount(rootIndex()) : 0;
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const bool command =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (rows == 0 && typingTarget && !command && !event->text().isEmpty() &&
      event->text().front().isPrint()) {
    typingTarget->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(typingTarget, event);
    return;
  }
  const int row = FirstSelectedRow(event->key(), rows);
  if (plain && rows > 0 && row >= 0 && !selectionModel()->hasSelection()) {
    const QModelIndex index = model()->index(row, 0, rootIndex());
    setCurrentIndex(index);  // selects it: the lists select one line at a time
    scrollTo(index);
    event->accept();
    return;
  }
  QListView::keyPressEvent(event);
}

void ListView::focusInEvent(QFocusEvent* event) {
  QListView::focusInEvent(event);
  update();
}

void ListView::focusOutEvent(QFocusEvent* event) {
  QListView::focusOutEvent(event);
  update();
}

}  // namespace zizu::ui
