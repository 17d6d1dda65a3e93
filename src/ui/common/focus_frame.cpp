#include "ui/common/focus_frame.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace zizu::ui {
namespace {

// Paints the frame after the control has painted itself.
class FocusFramePainter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* control = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) control->update();
    if (event->type() != QEvent::Paint || !control->hasFocus()) return false;
    // Calling the control's own handler directly passes by the filters, so it is not seen here
    // again; the frame then goes over what it drew.
    const bool handled = watched->event(event);
    Paint(*control);
    return handled;
  }

 private:
  static void Paint(QWidget& control) {
    QPainter painter(&control);
    const QColor color = FocusColor(&control);
    const QRect r = control.rect();
    const int w = FocusFrameWidth();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), color);
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), color);
    painter.fillRect(QRect(r.left(), r.top(), w, r.height()), color);
    painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), color);
  }
};

}  // namespace

void ShowFocusFrame(QWidget* control) {
  static auto* painter =
      new FocusFramePainter();  // shared by every control, for the program's life
  control->installEventFilter(painter);
}

QColor FocusColor(const QWidget* control) {
  return control->palette().color(QPalette::Active, QPalette::Highlight);
}

}  // namespace zizu::ui
