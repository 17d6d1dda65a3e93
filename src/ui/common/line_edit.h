#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <functional>

namespace zizu::ui {

// The character a key filter receives for Enter or Return.
inline constexpr char16_t kEnterKey = u'\r';

// The key filter of the main window's search edits: lower-cases a typed A–Z;
// returns true, with the key made 0, for Enter, which starts the edit's search.
bool TakeSearchKey(char16_t& key);

// A single-line edit of the main window. It leaves Ctrl+C to the window's copy
// command (which copies a search edit's selection itself), can pass every typed
// character through a key handler first, and keeps of a pasted or dropped text
// what stands before its first line break.
class LineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit LineEdit(QWidget* parent = nullptr);

  // Called for every printable character typed (keyboard or input method) and
  // for Enter/Return (as kEnterKey), before the edit sees it. The handler may
  // replace the character; 0 swallows it. Empty: the edit handles its keys as
  // usual. Pasted text does not pass through it.
  std::function<void(char16_t& key)> keyPress;

  // Called for a plain Down instead of the edit's own handling; empty: the edit
  // handles Down.
  std::function<void()> downKey;

  // True for the key that belongs to the window's copy command (Ctrl+C).
  static bool IsWindowCopyKey(const QKeyEvent* event);
  // `text` up to its first line break (CR, LF, or a Unicode line or paragraph
  // separator); the whole text when it has none. Nothing else is trimmed.
  static QString FirstLine(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // `text` with every character passed through keyPress; swallowed characters
  // left out.
  QString Filter(const QString& text);
  // Inserts the first line of the clipboard's text (`mode`) at the cursor, over
  // the selection.
  void PasteFirstLine(QClipboard::Mode mode);
};

}  // namespace zizu::ui
