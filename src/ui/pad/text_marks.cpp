#include "ui/pad/text_marks.h"

#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <algorithm>

#include "ui/pad/verse_margin.h"

namespace zizu::ui {

namespace {

// The characters of `block` the spelling underlines.
std::vector<bool> SpelledWrong(const QTextBlock& block) {
  std::vector<bool> wrong(static_cast<std::size_t>(block.length()), false);
  const QTextLayout* layout = block.layout();
  if (layout == nullptr) return wrong;
  for (const QTextLayout::FormatRange& range : layout->formats()) {
    if (range.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline) continue;
    const int end = std::min(range.start + range.length, block.length());
    for (int at = std::max(range.start, 0); at < end; ++at) {
      wrong[static_cast<std::size_t>(at)] = true;
    }
  }
  return wrong;
}

}  // namespace

std::vector<TextMark> TextMarks::Shown(const QTextBlock& block) const {
  const int length = block.length();
  // For each character, the index of the mark it shows (-1 for none).
  std::vector<int> owner(static_cast<std::size_t>(length), -1);
  const std::vector<bool> wrong = SpelledWrong(block);
  std::vector<TextMark> asked;
  for (const TextMarkLayer* layer : layers_) {
    const std::size_t first = asked.size();
    layer->MarksOf(block, asked);
    for (std::size_t mark = first; mark < asked.size(); ++mark) {
      const int end = std::min(asked[mark].start + asked[mark].length, length);
      for (int at = std::max(asked[mark].start, 0); at < end; ++at) {
        auto& taken = owner[static_cast<std::size_t>(at)];
        if (taken < 0 && !wrong[static_cast<std::size_t>(at)]) taken = static_cast<int>(mark);
      }
    }
  }
  std::vector<TextMark> shown;
  for (int at = 0; at < length;) {
    const int mark = owner[static_cast<std::size_t>(at)];
    int end = at + 1;
    while (end < length && owner[static_cast<std::size_t>(end)] == mark) ++end;
    if (mark >= 0) {
      TextMark run = asked[static_cast<std::size_t>(mark)];
      run.start = at;
      run.length = end - at;
      shown.push_back(run);
    }
    at = end;
  }
  return shown;
}

void TextMarks::Paint(QPainter& painter, const MarginSource& source, const QRect& exposed) const {
  if (layers_.empty()) return;
  for (QTextBlock block = source.FirstShownBlock(); block.isValid(); block = block.next()) {
    const QRectF shown = source.ShownRect(block);
    if (shown.top() > exposed.bottom()) break;
    if (!block.isVisible() || shown.bottom() < exposed.top()) continue;
    const QTextLayout* layout = block.layout();
    if (layout == nullptr) continue;
    for (const TextMark& mark : Shown(block)) {
      QPen pen(mark.colour);
      pen.setStyle(mark.style);
      pen.setWidth(1);
      painter.setPen(pen);
      // A run may wrap: each of its visual lines gets its own piece.
      for (int at = mark.start; at < mark.start + mark.length;) {
        const QTextLine line = layout->lineForTextPosition(at);
        if (!line.isValid()) break;
        const int end = std::min(mark.start + mark.length, line.textStart() + line.textLength());
        const qreal y = shown.top() + line.y() + line.ascent() + 2.5;
        const qreal from = shown.left() + line.cursorToX(at);
        const qreal to = shown.left() + line.cursorToX(end);
        painter.drawLine(QPointF(from, y), QPointF(to, y));
        at = std::max(end, at + 1);
      }
    }
  }
}

}  // namespace zizu::ui
