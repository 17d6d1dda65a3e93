#include "ui/pad/cursor_line_status.h"

#include <QTextBlock>
#include <QTextLayout>

#include "ui/pad/editor.h"
#include "ui/pad/pad_metre.h"
#include "verse/verse.h"

namespace zizu::ui {

namespace {

// How many words of a block the spelling check underlines: cheap, the block's own formats.
int UnderlinedWords(const QTextBlock& block) {
  const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
  if (layout == nullptr) return 0;
  int count = 0;
  for (const QTextLayout::FormatRange& range : layout->formats()) {
    if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) ++count;
  }
  return count;
}

}  // namespace

void CursorLineStatus::Update() {
  Describe();
  const QTextBlock block = text_->textCursor().block();
  const PadMetre* metre = text_->metre();
  const bool metreShown = metre != nullptr && metre->shown();
  const QString split = metreShown ? metre->WeightedSplit(block)
                                   : QString::fromStdU16String(SyllableSplit(
                                         block.text().toStdU16String(), text_->LanguageOf(block),
                                         text_->lines().ownCounts()));
  if (split != split_) {
    split_ = split;
    emit text_->cursorLineSplitChanged(split_);
  }
  const VerseLine line = VerseLines::LineOf(block);
  QString shown = !line.hasWords ? QString()
                  : line.syllables == 1
                      ? split + QStringLiteral(" — 1 lettergreep")
                      : split + QStringLiteral(" — %1 lettergrepen").arg(line.syllables);
  if (metreShown && line.hasWords) {
    shown += metre->CursorNote(block, text_->textCursor().positionInBlock());
  }
  if (shown != shown_) {
    shown_ = shown;
    emit text_->cursorLineShownChanged(shown_);
  }
}

void CursorLineStatus::Describe() {
  const QTextBlock block = text_->textCursor().block();
  QString description =
      text_->entries().MarginDescription(block.blockNumber(), VerseLines::LineOf(block));
  if (const int unknown = UnderlinedWords(block); unknown > 0) {
    description += unknown == 1 ? QStringLiteral(", 1 onbekend woord")
                                : QStringLiteral(", %1 onbekende woorden").arg(unknown);
  }
  if (description != text_->accessibleDescription()) text_->setAccessibleDescription(description);
}

}  // namespace zizu::ui
