#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <string>
#include <vector>

#include "store/language.h"
#include "ui/pad/cursor_line_status.h"
#include "ui/pad/margin_entries.h"
#include "ui/pad/text_input.h"
#include "ui/pad/text_marks.h"
#include "ui/pad/verse_lines.h"
#include "ui/pad/verse_margin.h"
#include "verse/song_structure.h"
#include "verse/verse.h"

namespace zizu::ui {

class LineRoomLayout;
class PadMetre;

// The writing pad's text: a plain-text editor (undo, redo and the usual editing keys) with a
// margin on its left that shows, for every line that holds words, its syllables and its rhyme
// letter, as its VerseLines measured and lettered them (a song's labels and chord lines without
// either), as its MarginEntries give them. The editor's accessible description tells the cursor's
// line as the margin shows it, with the number of its underlined (unknown) words.
//
// Every line is measured in one language (SetLanguage), or in its stanza's own (SetEachStanza,
// see VerseLines); the margin then shows the language ("br", "nl") at each stanza's first line.
class PadEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit PadEdit(QWidget* parent = nullptr);

  // The language of the syllable tables for every line; changing it recomputes every line.
  void SetLanguage(Language language);
  // Each stanza in its own language, as VerseLines::SetStanzaLanguage gives it.
  void SetEachStanza();
  bool eachStanza() const { return lines_->eachStanza(); }
  // The counts that come before the rules (the writer's own; null for none); `own` must outlive
  // the edit. Every line is measured again, also when only the counts changed.
  void SetOwnCounts(const SyllableCounts* own);
  // The measured lines (VerseLines): languages (the one last set for the whole text too),
  // counts, letters; a stanza's language is given to its lines there, and a batch of them
  // lettered after it (Letter).
  const VerseLines& lines() const { return *lines_; }
  VerseLines& lines() { return *lines_; }
  // The language line `block` is measured in.
  Language LanguageOf(const QTextBlock& block) const { return lines_->LanguageOf(block); }

  // What the margin shows for line `block` (0-based); a VerseLine without words for a line that
  // holds none or does not exist.
  VerseLine LineInfo(int block) const;
  VerseMargin* margin() const { return margin_; }
  // What the pad tells of the cursor's line: the status line's texts, the accessible description.
  CursorLineStatus& cursorLine() { return cursorLine_; }

  // The first block shown and where a block stands in the viewport.
  QTextBlock FirstShownBlock() const { return firstVisibleBlock(); }
  QRectF ShownRect(const QTextBlock& block) const;
  // What the margin shows beside each line.
  const MarginEntries& entries() const { return entries_; }

  // The metre of the text (stress marks, beats, forms, breaks), null until it is set; it must
  // outlive the edit's use of it. The status line, the accessible description and the painting
  // ask it for its part while it is shown.
  void SetMetre(PadMetre* metre);
  const PadMetre* metre() const { return metre_; }
  // The text's layout, which keeps room above the lines for the stress marks.
  LineRoomLayout* roomLayout() const { return roomLayout_; }
  // Shows the cursor's line again in the status line and the accessible description, and fits
  // the margin: the metre changed what they show.
  void MetreChanged();
  // The line the rhyme panel is pinned to, a cursor in it that follows the edits (null for none);
  // the margin marks it.
  void SetPinnedLine(const QTextCursor& at) {
    entries_.SetPinned(at);
    margin_->update();
  }

  // What comes into the text from the writer: pastes, drops and composed characters kept
  // writable, and the separation of the next undo step.
  TextInput& input() { return input_; }
  // The thin marks under the text (metre breaks, internal rhymes …), painted over the text; a
  // layer added here asks for a repaint with viewport()->update().
  TextMarks& marks() { return marks_; }

 signals:
  // Characters no text file can hold were left out of a paste or typed text
  // (TextInput::DroppedText).
  void charactersDropped(const QString& message);
  // The cursor's line's split or what the status line shows of it changed (CursorLineStatus).
  void cursorLineSplitChanged(const QString& split);
  void cursorLineShownChanged(const QString& shown);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Every paste and drop (Ctrl+V, Shift+Insert, "Plakken", the middle button) comes here and is
  // taken by the TextInput. Qt's own insertion is never reached: it fails on data without formats
  // (an empty clipboard, or one whose owner has gone).
  bool canInsertFromMimeData(const QMimeData* source) const override {
    return input_.CanInsert(source);
  }
  void insertFromMimeData(const QMimeData* source) override { input_.Insert(source); }
  // A text committed by an input method, without what a text file cannot hold.
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // The lines were lettered: the margin fits and shows them, the cursor's line is said again.
  void OnLettered(bool fitChanged);
  void FitMargin();
  void FollowScroll(const QRect& rect, int dy);

  VerseMargin* margin_ = nullptr;
  LineRoomLayout* roomLayout_ = nullptr;
  PadMetre* metre_ = nullptr;
  VerseLines* lines_ = nullptr;
  CursorLineStatus cursorLine_{this};
  TextInput input_;
  TextMarks marks_;
  MarginEntries entries_{this};
};

}  // namespace zizu::ui
