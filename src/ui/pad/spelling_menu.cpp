// The pad's context menu with the spelling check's corrections.

#include "ui/pad/spelling_menu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <string>

#include "pad/spelling.h"
#include "ui/common/guarded.h"
#include "ui/pad/spelling_highlighter.h"

namespace zizu::ui {

SpellingMenu::SpellingMenu(SpellingHighlighter& spelling, QPlainTextEdit* edit)
    : QObject(&spelling),
      spelling_(spelling),
      edit_(edit),
      viewport_(edit->viewport()),
      editWidget_(edit) {
  viewport_->installEventFilter(this);
  // The menu key reaches the editor itself, not its viewport: its menu opens at the text cursor.
  editWidget_->installEventFilter(this);
}

void SpellingMenu::Replace(int position, int length, const QString& word) {
  QTextCursor cursor(edit_->document());
  cursor.setPosition(position);
  cursor.setPosition(position + length, QTextCursor::KeepAnchor);
  cursor.insertText(word);
}

QMenu* SpellingMenu::MenuAt(const QPoint& at) {
  spelling_.ownWords().Refresh();
  QMenu* menu = edit_->createStandardContextMenu();
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
  AddSpellingEntries(menu, first, at);
  emit menuMade(menu, first, at);
  return menu;
}

void SpellingMenu::AddSpellingEntries(QMenu* menu, QAction* first, const QPoint& at) {
  if (!spelling_.enabled() || !spelling_.ready()) return;
  const QTextCursor cursor = edit_->cursorForPosition(at);
  const QTextBlock block = cursor.block();
  const int offset = cursor.position() - block.position();
  const std::u16string line = block.text().toStdU16String();
  const Language language = spelling_.LanguageOf(block);
  for (const SpellingWord& word : SpellingWords(line)) {
    const int start = static_cast<int>(word.start);
    const int length = static_cast<int>(word.text.size());
    if (offset < start || offset > start + length || !spelling_.IsUnknown(word.text, language)) {
      continue;
    }
    const int position = block.position() + start;
    const std::u16string text(word.text);
    for (const std::u16string& correction : spelling_.checker()->Corrections(text, language)) {
      const QString shown = QString::fromStdU16String(correction);
      QAction* action = new QAction(shown, menu);
      connect(action, &QAction::triggered, this,
              GuardedSlot([this, position, length, shown] { Replace(position, length, shown); }));
      menu->insertAction(first, action);
    }
    auto* add = new QAction(QStringLiteral("Toevoegen aan eigen woorden"), menu);
    connect(add, &QAction::triggered, this,
            GuardedSlot([this, text] { spelling_.ownWords().Add(text); }));
    auto* ignore = new QAction(QStringLiteral("Negeren"), menu);
    connect(ignore, &QAction::triggered, this,
            GuardedSlot([this, text] { spelling_.ownWords().Ignore(text); }));
    menu->insertAction(first, add);
    menu->insertAction(first, ignore);
    menu->insertSeparator(first);
    break;
  }
}

bool SpellingMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu && (watched == viewport_ || watched == editWidget_)) {
    const auto* asked = static_cast<QContextMenuEvent*>(event);
    QPoint at = asked->pos();
    QPoint global = asked->globalPos();
    if (watched == editWidget_) {
      at = edit_->cursorRect().center();
      global = edit_->viewport()->mapToGlobal(at);
    }
    QMenu* menu = MenuAt(at);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(global);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zizu::ui
