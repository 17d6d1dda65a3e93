#pragma once

#include <QObject>
#include <QPoint>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace zizu::ui {

class SpellingHighlighter;

// The context menu of the text (the mouse's, or the menu key's at the text cursor): for a word
// the spelling check underlined, up to five corrections, "Toevoegen aan eigen woorden" and
// "Negeren" (for this session), then what menuMade adds, then the editor's own entries.
class SpellingMenu : public QObject {
  Q_OBJECT

 public:
  // `spelling` checks `edit`; both must outlive the menu.
  SpellingMenu(SpellingHighlighter& spelling, QPlainTextEdit* edit);

  // The menu for viewport position `at` of the editor. The caller owns it.
  QMenu* MenuAt(const QPoint& at);

 signals:
  // MenuAt made `menu` for viewport position `at`: a receiver may add entries of its own before
  // `editorEntries`, the first of the editor's own (null when it has none).
  void menuMade(QMenu* menu, QAction* editorEntries, const QPoint& at);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The spelling entries, before `first`.
  void AddSpellingEntries(QMenu* menu, QAction* first, const QPoint& at);
  void Replace(int position, int length, const QString& word);

  SpellingHighlighter& spelling_;
  QPlainTextEdit* edit_;
  // The editor's viewport and the editor, as their events name them: kept apart so that their
  // events are told apart without asking the editor, which may be in the middle of being
  // destroyed.
  QObject* viewport_;
  QObject* editWidget_;
};

}  // namespace zizu::ui
