#pragma once

#include <QFont>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>

#include "ui/pad/verse_lines.h"
#include "ui/pad/verse_margin.h"

namespace zizu::ui {

class PadEdit;

// What the margin of the pad's text shows beside each line: the line as its VerseLines measured
// and lettered it, the language at a stanza's first line while each stanza has its own, the
// metre's part while the metre is shown, and the mark of the line the rhyme panel is pinned to.
class MarginEntries : public MarginSource {
 public:
  // `text` must outlive it.
  explicit MarginEntries(const PadEdit* text) : text_(text) {}

  QTextDocument* MarginDocument() const override;
  QFont MarginFont() const override;
  QTextBlock FirstShownBlock() const override;
  QRectF ShownRect(const QTextBlock& block) const override;
  VerseLine MarginLine(const QTextBlock& block) const override { return VerseLines::LineOf(block); }
  // The line as Describe says it, with the metre's part while it is shown.
  QString MarginDescription(int block, const VerseLine& line) const override;
  QString MarginTag(const QTextBlock& block) const override;
  bool MarginPinned(const QTextBlock& block) const override {
    return !pinned_.isNull() && pinned_.block() == block;
  }
  MarginMetre MarginMetreOf(const QTextBlock& block) const override;

  // The line the rhyme panel is pinned to, a cursor in it that follows the edits (null for none).
  void SetPinned(const QTextCursor& at) { pinned_ = at; }
  // The margin's line as a screen reader says it: "Regel 3: 8 lettergrepen, rijm A".
  static QString Describe(int block, const VerseLine& line);

 private:
  const PadEdit* text_;
  QTextCursor pinned_;
};

}  // namespace zizu::ui
