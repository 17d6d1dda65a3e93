#include "ui/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <utility>

namespace zizu::ui {
namespace {

MessageHook& Hook() {
  static MessageHook hook;
  return hook;
}

void Show(MessageKind kind, const QString& text) {
  if (Hook()) {
    Hook()(kind, text);
    return;
  }
  // Without a parent the box is centred on the screen; application-modal, as the loading and the
  // goodbye run before or after the main window is usable.
  QMessageBox box(kind == MessageKind::ErrorReport ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace

void ShowMessage(const QString& text) { Show(MessageKind::Message, text); }

void ShowErrorReport(const QString& text) { Show(MessageKind::ErrorReport, text); }

void SetMessageHook(MessageHook hook) { Hook() = std::move(hook); }

}  // namespace zizu::ui
