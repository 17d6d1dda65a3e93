#pragma once

#include <QObject>
#include <QString>
#include <QTextCursor>

class QTimer;
class QWidget;

namespace zizu::ui {

class PadEdit;
class RhymePanel;
class SoundRhymeWarmUp;
class SpellingHighlighter;

// What the pad's rhyme panel rhymes on. The panel follows the cursor (once typing pauses for
// TypingPauseMs; a cursor moved without typing at once), or stays pinned to one line's rhyme word
// (LineRhymeWord): Ctrl+Shift+R on a line or a click on its place in the margin pins it, the same
// again (or the panel's release mark) releases it. Ctrl+R brings the panel up to date and gives it
// the focus. A chosen rhyme replaces the text's selection when that is the panel's word or was
// made before Ctrl+R, and is inserted at the cursor otherwise; one undo takes it back. The first
// search by ear waits for the warm-up's index, without the text waiting for it.
class RhymeFollower : public QObject {
  Q_OBJECT

 public:
  // `text`, `panel` and `warmUp` must outlive the follower.
  RhymeFollower(PadEdit* text, RhymePanel* panel, SoundRhymeWarmUp& warmUp, QObject* parent);

  // The spelling check whose stanza languages the rhymes follow; null until it is made.
  void SetSpelling(SpellingHighlighter* spelling) { spelling_ = spelling; }

  // Inserts `word` at the text's cursor (InsertionText: a space before it where needed) and gives
  // the text the focus.
  void InsertWord(const QString& word);
  // A rhyme chosen in the panel: replaces the selection (ReplacementText) when it is the panel's
  // word or the one Ctrl+R was pressed on, else InsertWord; one undo step either way.
  void ChooseRhyme(const QString& word);
  // Pins the panel to the rhyme word of line `block` (0-based), or releases the pin when that
  // line is the pinned one. A line without a rhyme word pins nothing (message says so).
  void TogglePin(int block);
  void Unpin();
  // The pinned line (0-based), -1 when the panel follows the cursor.
  int PinnedLine() const;
  // The panel shows the rhymes of the cursor's word, or of the pinned line's, now.
  void FollowCursor();
  // The text changed: the panel follows once typing pauses.
  void TextChanged();
  // Ctrl+R: the panel brought up to date, then its first word.
  void ToRhymes();
  // Ctrl+Shift+R: TogglePin on the cursor's line.
  void PinCursorLine();
  // Ctrl+R (also Alt+R) and Ctrl+Shift+R, anywhere in `window`.
  void TakeKeys(QWidget* window);

  // While the user types, the rhyme panel follows once typing pauses this long.
  static constexpr int TypingPauseMs = 150;
  // True while the panel has yet to follow the text: typing has not paused, or the index by ear
  // is still being worked out.
  bool FollowPending() const;

 signals:
  // What the status line is to say.
  void message(const QString& text);

 protected:
  // A click on a line's place in the margin: TogglePin on it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // FollowCursor once the panel can search without waiting (RhymePanel::ReadyFor); until then
  // waits for the warm-up's built().
  void FollowWhenReady();
  void CursorMoved();
  // The rhyme word of the pinned line now; the word it was pinned to when the line lost it.
  QString PinnedWord();
  // The line of the margin at height `y` of the margin; -1 below the last line.
  int MarginLineAt(int y) const;

  PadEdit* text_;
  RhymePanel* panel_;
  SpellingHighlighter* spelling_ = nullptr;
  QTimer* followTimer_;
  bool waitingForIndex_ = false;  // FollowWhenReady waits for the index by ear
  bool typing_ = false;           // the text changed since the panel last followed
  QTextCursor pin_;               // at the pinned line (null while the panel follows the cursor)
  QString pinnedWord_;
  // The selection the text held at Ctrl+R; a chosen rhyme replaces it. Empty when there was none.
  int rhymeSelectionStart_ = -1;
  int rhymeSelectionEnd_ = -1;
};

}  // namespace zizu::ui
