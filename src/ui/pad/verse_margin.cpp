#include "ui/pad/verse_margin.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <array>

#include "ui/common/contrast.h"

namespace zizu::ui {

namespace {

constexpr int kPadding = 6;
constexpr int kPinMarkWidth = 3;  // within the padding left of the counts
const QColor kBackground(244, 244, 244);
const QColor kBeatsColour(150, 80, 0);      // the beats and the forms of the metre
const QColor kDifferenceColour(200, 0, 0);  // a line longer or shorter than the model's

// The margin as a screen reader sees it: its description is made when it is asked for, not on
// every keystroke (a long text has thousands of lines).
class MarginAccessible : public QAccessibleWidget {
 public:
  explicit MarginAccessible(VerseMargin* margin) : QAccessibleWidget(margin) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description)
      return static_cast<const VerseMargin*>(widget())->Description();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* MarginFactory(const QString& /*className*/, QObject* object) {
  if (auto* margin = qobject_cast<VerseMargin*>(object)) return new MarginAccessible(margin);
  return nullptr;
}

// The name of the n-th letter (1-based): A … Z, AA …
QString LetterNamed(int n) {
  QString name;
  for (; n > 0; n = (n - 1) / 26) name.prepend(QChar(u'A' + (n - 1) % 26));
  return name;
}

}  // namespace

VerseMargin::VerseMargin(QWidget* text, const MarginSource* source)
    : QWidget(text), source_(source) {
  static const bool installed = [] {
    QAccessible::installFactory(MarginFactory);
    return true;
  }();
  (void)installed;
  setAccessibleName(QStringLiteral("Lettergrepen en rijmschema"));
  setAutoFillBackground(false);
  Fit(0, 0);
}

int VerseMargin::Width() const {
  const QFontMetrics metrics(source_->MarginFont());
  return kPadding + countWidth_ + beatsWidth_ + differenceWidth_ +
         metrics.horizontalAdvance(QLatin1Char(' ')) + letterWidth_ + tagWidth_ + FormRoom() +
         2 * kPadding;
}

bool VerseMargin::ShowMetre(bool beats, bool differences) {
  const int before = Width();
  beatsShown_ = beats;
  differencesShown_ = beats && differences;
  const QFontMetrics metrics(source_->MarginFont());
  const int space = metrics.horizontalAdvance(QLatin1Char(' '));
  beatsWidth_ = beats ? space + metrics.horizontalAdvance(QStringLiteral("88")) : 0;
  differenceWidth_ =
      differencesShown_ ? space + metrics.horizontalAdvance(QStringLiteral("\u221288")) : 0;
  const QFontMetrics small(FormFont());
  formWidth_ = beats ? space + small.horizontalAdvance(QStringLiteral("jamb. 4A 3b 4A 3b")) : 0;
  return Width() != before;
}

bool VerseMargin::ShowTags(bool shown) {
  const int before = Width();
  const QFontMetrics metrics(source_->MarginFont());
  tagWidth_ = shown ? metrics.horizontalAdvance(QLatin1Char(' ')) +
                          std::max(metrics.horizontalAdvance(QStringLiteral("nl")),
                                   metrics.horizontalAdvance(QStringLiteral("br")))
                    : 0;
  return Width() != before;
}

bool VerseMargin::Fit(int mostSyllables, int letters) {
  const int before = Width();
  const QFontMetrics metrics(source_->MarginFont());
  QFont boldFont = source_->MarginFont();
  boldFont.setBold(true);
  const QFontMetrics bold(boldFont);
  if (tagWidth_ > 0) ShowTags(true);  // measured again in the font of now
  if (beatsShown_) ShowMetre(true, differencesShown_);
  const QString count = QString::number(std::max(mostSyllables, 99));
  countWidth_ = std::max(metrics.horizontalAdvance(count),
                         metrics.horizontalAdvance(QString(count.size(), QLatin1Char('8'))));
  // Up to Z each letter is measured; beyond, as many W as the longest name has letters.
  letterWidth_ = std::max(bold.horizontalAdvance(QStringLiteral("W")),
                          bold.horizontalAdvance(QLatin1Char('-')));
  if (letters > 26) {
    letterWidth_ = bold.horizontalAdvance(QString(LetterNamed(letters).size(), QLatin1Char('W')));
  }
  for (int n = 1; n <= std::min(letters, 26); ++n)
    letterWidth_ = std::max(letterWidth_, bold.horizontalAdvance(LetterNamed(n)));
  return Width() != before;
}

QColor VerseMargin::LetterColour(std::u16string_view letter) {
  static const std::array<QColor, 12> colours = {
      QColor(0, 90, 200),  QColor(200, 40, 40), QColor(0, 140, 60),   QColor(150, 60, 180),
      QColor(210, 120, 0), QColor(0, 140, 150), QColor(170, 40, 120), QColor(110, 110, 0),
      QColor(90, 90, 220), QColor(160, 80, 40), QColor(60, 120, 120), QColor(120, 0, 60),
  };
  if (letter.empty() || letter[0] < u'A' || letter[0] > u'Z') return QColor(140, 140, 140);
  int index = 0;
  for (char16_t c : letter) index = index * 26 + (c - u'A');
  return colours[static_cast<std::size_t>(index) % colours.size()];
}

int VerseMargin::FormRoom() const {
  // A narrow text keeps most of its width: the forms then give way, cut short.
  const QWidget* text = parentWidget();
  return text != nullptr ? std::min(formWidth_, text->width() / 4) : formWidth_;
}

QFont VerseMargin::FormFont() const {
  QFont font = source_->MarginFont();
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, font.pixelSize() * 17 / 20));
  } else {
    font.setPointSizeF(font.pointSizeF() * 0.85);
  }
  return font;
}

QString VerseMargin::Description() const {
  QStringList lines;
  int number = 0;
  for (QTextBlock block = source_->MarginDocument()->firstBlock(); block.isValid();
       block = block.next(), ++number) {
    const VerseLine line = source_->MarginLine(block);
    if (line.hasWords) lines << source_->MarginDescription(number, line);
  }
  return lines.join(QStringLiteral("; "));
}

void VerseMargin::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), kBackground);
  QFont bold = source_->MarginFont();
  bold.setBold(true);
  const QFontMetrics metrics(source_->MarginFont());
  const int space = metrics.horizontalAdvance(QLatin1Char(' '));
  const int countRight = kPadding + countWidth_;
  const int letterLeft = countRight + beatsWidth_ + differenceWidth_ + space;
  const int tagLeft = letterLeft + letterWidth_ + space;
  const QColor grey = Readable(QColor(120, 120, 120), kBackground);
  for (QTextBlock block = source_->FirstShownBlock(); block.isValid(); block = block.next()) {
    const QRectF shown = source_->ShownRect(block);
    if (shown.top() > event->rect().bottom()) break;
    if (!block.isVisible() || shown.bottom() < event->rect().top()) continue;
    const VerseLine line = source_->MarginLine(block);
    // The first line of the block, below the room the text may keep above it for marks.
    const QTextLayout* layout = block.layout();
    const qreal lineTop = layout != nullptr && layout->lineCount() > 0 ? layout->lineAt(0).y() : 0;
    const int top = static_cast<int>(shown.top() + lineTop);
    const int height = metrics.height();
    if (source_->MarginPinned(block)) {
      painter.fillRect(
          QRect(0, top, kPinMarkWidth, height),
          Readable(palette().color(QPalette::Active, QPalette::Highlight), kBackground));
    }
    if (!line.hasWords) continue;
    painter.setFont(source_->MarginFont());
    painter.setPen(grey);
    painter.drawText(QRect(0, top, countRight, height), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(line.syllables));
    const MarginMetre metre = beatsShown_ ? source_->MarginMetreOf(block) : MarginMetre{};
    if (!metre.beats.isEmpty()) {
      painter.setPen(Readable(kBeatsColour, kBackground));
      painter.drawText(QRect(countRight, top, beatsWidth_, height),
                       Qt::AlignRight | Qt::AlignVCenter, metre.beats);
    }
    if (!metre.difference.isEmpty() && differencesShown_) {
      painter.setPen(Readable(kDifferenceColour, kBackground));
      painter.drawText(QRect(countRight + beatsWidth_, top, differenceWidth_, height),
                       Qt::AlignRight | Qt::AlignVCenter, metre.difference);
    }
    painter.setFont(bold);
    painter.setPen(Readable(LetterColour(line.letter), kBackground));
    painter.drawText(QRect(letterLeft, top, width() - letterLeft, height),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdU16String(line.letter));
    painter.setFont(source_->MarginFont());
    painter.setPen(grey);
    if (const QString tag = source_->MarginTag(block); !tag.isEmpty()) {
      painter.drawText(QRect(tagLeft, top, width() - tagLeft, height),
                       Qt::AlignLeft | Qt::AlignVCenter, tag);
    }
    if (!metre.form.isEmpty()) {
      const int formLeft = tagLeft + tagWidth_;
      const int room = std::max(0, width() - formLeft - kPadding);
      painter.setFont(FormFont());
      painter.setPen(Readable(kBeatsColour, kBackground));
      painter.drawText(QRect(formLeft, top, room, height), Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetrics(painter.font()).elidedText(metre.form, Qt::ElideRight, room));
    }
  }
}

}  // namespace zizu::ui
