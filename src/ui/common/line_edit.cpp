#include "ui/common/line_edit.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "search/text_match.h"

namespace zizu::ui {

bool TakeSearchKey(char16_t& key) {
  key = LowerAsciiKey(key);
  if (key != kEnterKey) return false;
  key = 0;
  return true;
}

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {}

bool LineEdit::IsWindowCopyKey(const QKeyEvent* event) {
  return event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_C);
}

bool LineEdit::event(QEvent* event) {
  // QLineEdit claims Ctrl+C through the shortcut override, which would keep the
  // key from the window's copy command; decline it so that the window's
  // shortcut runs instead.
  if (event->type() == QEvent::ShortcutOverride &&
      IsWindowCopyKey(static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  return QLineEdit::event(event);
}

QString LineEdit::FirstLine(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029') return text.left(i);
  }
  return text;
}

void LineEdit::PasteFirstLine(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString text = FirstLine(QGuiApplication::clipboard()->text(mode));
  if (!text.isEmpty() || hasSelectedText()) insert(text);
}

QString LineEdit::Filter(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (QChar c : text) {
    char16_t key = c.unicode();
    keyPress(key);
    if (key != 0) result += QChar(key);
  }
  return result;
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
  if (IsWindowCopyKey(event)) {
    event->accept();  // the window's command owns Ctrl+C; the edit never copies
                      // by it
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    event->accept();
    return PasteFirstLine(QClipboard::Clipboard);
  }
  if (downKey && event->key() == Qt::Key_Down &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    return downKey();
  }
  if (!keyPress) return QLineEdit::keyPressEvent(event);
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    char16_t key = kEnterKey;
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
  if (!keyPress || event->commitString().isEmpty()) return QLineEdit::inputMethodEvent(event);
  const QString filtered = Filter(event->commitString());
  if (filtered == event->commitString()) return QLineEdit::inputMethodEvent(event);
  QInputMethodEvent replaced(event->preeditString(), event->attributes());
  replaced.setCommitString(filtered, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&replaced);
  event->setAccepted(replaced.isAccepted());
}

void LineEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the X selection where the press placed the cursor.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
      !isReadOnly()) {
    deselect();
    event->accept();
    return PasteFirstLine(QClipboard::Selection);
  }
  QLineEdit::mouseReleaseEvent(event);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The standard menu's paste item, by the same translated caption QLineEdit
  // gives it.
  for (QAction* action : menu->actions()) {
    if (action->text().section(u'\t', 0, 0) != QLineEdit::tr("&Paste")) continue;
    disconnect(action, &QAction::triggered, this, nullptr);
    connect(action, &QAction::triggered, this, [this] { PasteFirstLine(QClipboard::Clipboard); });
  }
  menu->popup(event->globalPos());
}

void LineEdit::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  if (!data->hasText() || FirstLine(data->text()) == data->text()) {
    return QLineEdit::dropEvent(event);
  }
  QMimeData firstLine;
  firstLine.setText(FirstLine(data->text()));
  QDropEvent replaced(event->position(), event->possibleActions(), &firstLine, event->buttons(),
                      event->modifiers(), event->type());
  replaced.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&replaced);
  event->setDropAction(replaced.dropAction());
  event->setAccepted(replaced.isAccepted());
}

}  // namespace zizu::ui
