#include "ui/verse_margin.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <array>

#include "ui/pad_edit.h"

namespace zizu::ui {

namespace {

constexpr int kPadding = 6;

}  // namespace

VerseMargin::VerseMargin(PadEdit* edit) : QWidget(edit), edit_(edit) {
  setAccessibleName(QStringLiteral("Lettergrepen en rijmschema"));
  setAutoFillBackground(false);
}

int VerseMargin::Width() const {
  const QFontMetrics metrics(edit_->font());
  return kPadding + metrics.horizontalAdvance(QStringLiteral("99")) +
         metrics.horizontalAdvance(QLatin1Char(' ')) +
         metrics.horizontalAdvance(QStringLiteral("W")) + 2 * kPadding;
}

QColor VerseMargin::LetterColour(std::u16string_view letter) {
  static const std::array<QColor, 12> colours = {
      QColor(0, 90, 200),  QColor(200, 40, 40), QColor(0, 140, 60),   QColor(150, 60, 180),
      QColor(210, 120, 0), QColor(0, 140, 150), QColor(170, 40, 120), QColor(110, 110, 0),
      QColor(90, 90, 220), QColor(160, 80, 40), QColor(60, 120, 120), QColor(120, 0, 60),
  };
  // An empty letter, or a mark such as "-", gets grey instead of a rhyme colour.
  if (letter.empty() || letter[0] < u'A' || letter[0] > u'Z') return QColor(140, 140, 140);
  int index = 0;
  for (char16_t c : letter) index = index * 26 + (c - u'A');
  // The colours repeat after twelve: M has index 12 and shares the colour of A.
  return colours[static_cast<std::size_t>(index) % colours.size()];
}

void VerseMargin::Describe() {
  QStringList lines;
  int number = 0;
  for (QTextBlock block = edit_->document()->firstBlock(); block.isValid();
       block = block.next(), ++number) {
    const VerseLine line = PadEdit::LineOf(block);
    if (line.hasWords) lines << PadEdit::Describe(number, line);
  }
  setAccessibleDescription(lines.join(QStringLiteral("; ")));
}

void VerseMargin::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), QColor(244, 244, 244));
  painter.setFont(edit_->font());
  QFont bold = edit_->font();
  bold.setBold(true);
  const QFontMetrics metrics(edit_->font());
  const int countRight = kPadding + metrics.horizontalAdvance(QStringLiteral("99"));
  const int letterLeft = countRight + metrics.horizontalAdvance(QLatin1Char(' '));
  for (QTextBlock block = edit_->FirstShownBlock(); block.isValid(); block = block.next()) {
    const QRectF shown = edit_->ShownRect(block);
    if (shown.top() > event->rect().bottom()) break;
    if (!block.isVisible() || shown.bottom() < event->rect().top()) continue;
    const VerseLine line = PadEdit::LineOf(block);
    if (!line.hasWords) continue;
    const int top = static_cast<int>(shown.top());
    const int height = metrics.height();
    painter.setFont(edit_->font());
    painter.setPen(QColor(120, 120, 120));
    painter.drawText(QRect(0, top, countRight, height), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(line.syllables));
    painter.setFont(bold);
    painter.setPen(LetterColour(line.letter));
    painter.drawText(QRect(letterLeft, top, width() - letterLeft, height),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdU16String(line.letter));
  }
}

}  // namespace zizu::ui
