#include "ui/pad/print_pages.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/pad/editor.h"
#include "ui/pad/pad_metre.h"
#include "ui/pad/verse_margin.h"

namespace zizu::ui {

namespace {

// One printed row: a line, or the part of a long line that fits the page's width.
struct Row {
  QString text;
  int line = 0;
  bool first = true;  // the line's first row, which carries its margin entry
  int start = 0;      // where it starts in its line
};

// The pad's font at the size it has on screen: pixels become points of a 96 dpi screen, so that
// the paper shows it as large as the screen does.
QFont PaperFont(QFont font, double scale = 1.0) {
  const double points = font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : font.pointSizeF();
  font.setPointSizeF(points * scale);
  return font;
}

// Every line broken into rows of at most `width`.
std::vector<Row> Rows(const PrintedPad& pad, const QFont& font, QPaintDevice& device,
                      double width) {
  std::vector<Row> rows;
  for (int i = 0; i < static_cast<int>(pad.lines.size()); ++i) {
    const QString& text = pad.lines[static_cast<std::size_t>(i)].text;
    if (text.isEmpty()) {
      rows.push_back({QString(), i, true, 0});
      continue;
    }
    QTextLayout layout(text, font, &device);
    layout.beginLayout();
    for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
      part.setLineWidth(width);
      rows.push_back({text.mid(part.textStart(), part.textLength()), i, part.lineNumber() == 0,
                      part.textStart()});
    }
    layout.endLayout();
  }
  return rows;
}

}  // namespace

PrintedPad PadOnPaper(const PadEdit& edit, const QString& heading, bool withMargin) {
  PrintedPad pad;
  pad.heading = heading;
  pad.font = edit.font();
  pad.withMargin = withMargin;
  const PadMetre* metre = edit.metre() != nullptr && edit.metre()->shown() ? edit.metre() : nullptr;
  pad.withStresses = metre != nullptr;
  for (QTextBlock block = edit.document()->firstBlock(); block.isValid(); block = block.next()) {
    PrintedPad::Line line;
    line.text = block.text();
    line.verse = VerseLines::LineOf(block);
    const SongLineKind kind = VerseLines::KindOf(block);
    line.grey = kind == SongLineKind::Label || kind == SongLineKind::Chords;
    if (metre != nullptr && kind == SongLineKind::Verse) {
      for (const PadMetre::Stress& stress : metre->StressesOf(block)) {
        if (stress.weight == kMainStress || stress.weight == kSecondaryStress) {
          line.stresses.push_back({stress.vowel, stress.vowels, stress.weight == kMainStress});
        }
      }
      const MarginMetre entry = metre->EntryOf(block);
      line.beats = entry.beats;
      line.form = entry.form;
    }
    pad.lines.push_back(std::move(line));
  }
  return pad;
}

namespace {

QFont Bold(QFont& font) {
  font.setBold(true);
  return font;
}

// The fonts and places of a page: the margin's columns, the text's left edge and the rows.
struct PageLook {
  PageLook(const PrintedPad& pad, QPaintDevice& device)
      : text(PaperFont(pad.font)),
        bold(text),
        heading(PaperFont(pad.font, 1.25)),
        foot(PaperFont(pad.font, 0.8)),
        metrics(text, &device),
        headingMetrics(Bold(heading), &device),
        footMetrics(foot, &device) {
    bold.setBold(true);
    const QFontMetricsF boldMetrics(bold, &device);
    const double space = metrics.horizontalAdvance(QLatin1Char(' '));
    countWidth = metrics.horizontalAdvance(QStringLiteral("888"));
    beatsRight = countWidth + (pad.withStresses ? space + metrics.horizontalAdvance("88") : 0);
    letterLeft = beatsRight + (pad.withStresses ? 1.5 : 1.0) * space;
    textLeft = pad.withMargin
                   ? letterLeft + boldMetrics.horizontalAdvance(QStringLiteral("WW")) + 2 * space
                   : 0;
    room = pad.withStresses ? std::round(metrics.height() * 0.35) : 0;
    line = metrics.lineSpacing() + room;
  }
  QFont text;
  QFont bold;
  QFont heading;
  QFont foot;
  QFontMetricsF metrics;
  QFontMetricsF headingMetrics;
  QFontMetricsF footMetrics;
  double countWidth = 0;
  double beatsRight = 0;
  double letterLeft = 0;
  double textLeft = 0;
  double room = 0;  // above each row, for the stress marks
  double line = 0;  // from one row to the next
};

const QColor kMetreInk(150, 80, 0);

// The margin entry of a line's first row: its count, beats and letter.
void PaintMargin(QPainter& painter, const PageLook& look, const PrintedPad::Line& line,
                 double baseline) {
  const QString count = QString::number(line.verse.syllables);
  painter.setFont(look.text);
  painter.setPen(QColor(100, 100, 100));
  painter.drawText(QPointF(look.countWidth - look.metrics.horizontalAdvance(count), baseline),
                   count);
  if (!line.beats.isEmpty()) {
    painter.setPen(kMetreInk);
    painter.drawText(
        QPointF(look.beatsRight - look.metrics.horizontalAdvance(line.beats), baseline),
        line.beats);
  }
  painter.setFont(look.bold);
  painter.setPen(VerseMargin::LetterColour(line.verse.letter));
  painter.drawText(QPointF(look.letterLeft, baseline),
                   QString::fromStdU16String(line.verse.letter));
}

// The stress marks above a row: an acute over the vowel of each stressed syllable in it, and the
// stanza's metre and form at the right of its first row where there is room.
void PaintStresses(QPainter& painter, const PageLook& look, const PrintedPad::Line& line,
                   const Row& row, double baseline, double width) {
  const double top = baseline - look.metrics.ascent() - look.room;
  for (const PrintedPad::Stress& stress : line.stresses) {
    const int at = stress.vowel - row.start;
    if (at < 0 || at >= row.text.size()) continue;
    const double left = look.textLeft + look.metrics.horizontalAdvance(row.text.left(at));
    const double middle =
        left + look.metrics.horizontalAdvance(row.text.mid(at, stress.vowels)) / 2;
    QPen pen(stress.main ? QColor(Qt::black) : QColor(140, 140, 140),
             look.metrics.height() * (stress.main ? 0.07 : 0.05));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const double slant = look.room * 0.25;
    painter.drawLine(QPointF(middle - slant / 2, top + look.room * 0.85),
                     QPointF(middle + slant / 2, top + look.room * 0.1));
  }
  if (line.form.isEmpty() || !row.first) return;
  const double formWidth = look.metrics.horizontalAdvance(line.form);
  const double textRight = look.textLeft + look.metrics.horizontalAdvance(row.text);
  if (textRight + 2 * look.metrics.horizontalAdvance(QLatin1Char(' ')) + formWidth > width) return;
  painter.setFont(look.text);
  painter.setPen(kMetreInk);
  painter.drawText(QPointF(width - formWidth, baseline), line.form);
}

}  // namespace

int PaintPad(QPagedPaintDevice& device, const PrintedPad& pad) {
  QPainter painter;
  if (!painter.begin(&device)) return 0;
  const PageLook look(pad, device);
  const double width = device.width();
  const double space = look.metrics.horizontalAdvance(QLatin1Char(' '));
  const std::vector<Row> rows =
      Rows(pad, look.text, device, std::max(width - look.textLeft, space));
  const double top = look.headingMetrics.lineSpacing() + look.metrics.lineSpacing();
  const double bottom = device.height() - look.footMetrics.lineSpacing() - look.line;
  const int perPage = std::max(1, static_cast<int>(std::floor((bottom - top) / look.line)));
  const int pages = std::max<int>(1, (static_cast<int>(rows.size()) + perPage - 1) / perPage);
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (int page = 0; page < pages; ++page) {
    if (page > 0) device.newPage();
    painter.setPen(Qt::black);
    painter.setFont(look.heading);
    painter.drawText(QPointF(0, look.headingMetrics.ascent()),
                     look.headingMetrics.elidedText(pad.heading, Qt::ElideMiddle, width));
    const int first = page * perPage;
    const int last = std::min(first + perPage, static_cast<int>(rows.size()));
    for (int r = first; r < last; ++r) {
      const Row& row = rows[static_cast<std::size_t>(r)];
      const double baseline = top + (r - first) * look.line + look.room + look.metrics.ascent();
      const PrintedPad::Line& line = pad.lines[static_cast<std::size_t>(row.line)];
      if (pad.withMargin && row.first && line.verse.hasWords) {
        PaintMargin(painter, look, line, baseline);
      }
      painter.setFont(look.text);
      painter.setPen(line.grey ? QColor(120, 120, 120) : QColor(Qt::black));
      painter.drawText(QPointF(look.textLeft, baseline), row.text);
      if (pad.withStresses) PaintStresses(painter, look, line, row, baseline, width);
    }
    const QString number = QStringLiteral("Pagina %1 van %2").arg(page + 1).arg(pages);
    painter.setFont(look.foot);
    painter.setPen(Qt::black);
    painter.drawText(QPointF((width - look.footMetrics.horizontalAdvance(number)) / 2,
                             device.height() - look.footMetrics.descent()),
                     number);
  }
  painter.end();
  return pages;
}

QByteArray PadPdf(const PrintedPad& pad) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(pad.heading);
    writer.setCreator(QStringLiteral("Zizuzazaduravid"));
    if (PaintPad(writer, pad) == 0) return {};
  }
  return buffer.data();
}

}  // namespace zizu::ui
