#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>

#include "search/language.h"
#include "verse/verse.h"

namespace zizu::ui {

class VerseMargin;

// The writing pad's text: a plain-text editor (undo, redo and the usual editing keys) with a
// margin on its left that shows, for every line that holds words, its syllables and its rhyme
// letter (see RhymeScheme). Each line keeps its own VerseLine; a change recomputes only the
// stanzas it touches (from the empty line before it to the empty line after it). The editor's
// accessible description tells the cursor's line as the margin shows it.
class PadEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit PadEdit(QWidget* parent = nullptr);

  // The language of the syllable tables; changing it recomputes every line.
  void SetLanguage(Language language);
  Language language() const { return language_; }

  // What the margin shows for line `block` (0-based); a VerseLine without words for a line that
  // holds none or does not exist.
  VerseLine LineInfo(int block) const;
  static VerseLine LineOf(const QTextBlock& block);
  // The margin's line as a screen reader says it: "Regel 3: 8 lettergrepen, rijm A".
  static QString Describe(int block, const VerseLine& line);
  VerseMargin* margin() const { return margin_; }

  // For the margin: the first block shown and where a block stands in the viewport.
  QTextBlock FirstShownBlock() const { return firstVisibleBlock(); }
  QRectF ShownRect(const QTextBlock& block) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void OnContentsChange(int position, int removed, int added);
  // Recomputes the stanzas that hold the blocks from `first` to `last`.
  void Recompute(QTextBlock first, QTextBlock last);
  void DescribeCursorLine();
  void FollowScroll(const QRect& rect, int dy);

  VerseMargin* margin_ = nullptr;
  Language language_ = Language::Dialect;
};

}  // namespace zizu::ui
