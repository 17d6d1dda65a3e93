#include "ui/line_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace zizu::ui {

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {}

bool LineEdit::IsWindowCopyKey(const QKeyEvent* event) {
  // The modifiers must match exactly: Ctrl+Shift+C is not this key.
  return event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_C);
}

bool LineEdit::event(QEvent* event) {
  // QLineEdit claims Ctrl+C through the shortcut override, which would keep the key from the
  // window's copy command; decline it so that the window's shortcut runs instead.
  if (event->type() == QEvent::ShortcutOverride &&
      IsWindowCopyKey(static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  return QLineEdit::event(event);
}

QString LineEdit::Filter(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (QChar c : text) {
    char16_t key = c.unicode();
    // Callers must have checked that keyPress is set, since calling an empty std::function throws.
    // The handler may act on a key, so each event is filtered once.
    keyPress(key);
    if (key != 0) result += QChar(key);
  }
  return result;
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
  if (IsWindowCopyKey(event)) {
    event->accept();  // the window's command owns Ctrl+C; the edit never copies by it
    return;
  }
  if (!keyPress) return QLineEdit::keyPressEvent(event);
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    char16_t key = 13;
    keyPress(key);
    if (key == 0) return event->accept();
    return QLineEdit::keyPressEvent(event);
  }
  const QString text = event->text();
  const bool command =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (text.isEmpty() || command || !text.front().isPrint()) {
    return QLineEdit::keyPressEvent(event);
  }
  const QString filtered = Filter(text);
  if (filtered == text) return QLineEdit::keyPressEvent(event);
  if (filtered.isEmpty()) return event->accept();
  QKeyEvent replaced(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                     event->nativeVirtualKey(), event->nativeModifiers(), filtered,
                     event->isAutoRepeat(), event->count());
  QLineEdit::keyPressEvent(&replaced);
  event->setAccepted(replaced.isAccepted());
}

void LineEdit::inputMethodEvent(QInputMethodEvent* event) {
  // Text still being composed is not filtered; only its commit is.
  if (!keyPress || event->commitString().isEmpty()) return QLineEdit::inputMethodEvent(event);
  const QString filtered = Filter(event->commitString());
  if (filtered == event->commitString()) return QLineEdit::inputMethodEvent(event);
  QInputMethodEvent replaced(event->preeditString(), event->attributes());
  replaced.setCommitString(filtered, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&replaced);
  event->setAccepted(replaced.isAccepted());
}

}  // namespace zizu::ui
