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

#include "ui/pad/editor.h"
#include "ui/pad/verse_margin.h"

namespace zizu::ui {

namespace {

// One printed row: a line, or the part of a long line that fits the page's width.
struct Row {
  QString text;
  int line = 0;
  bool first = true;  // the line's first row, which carries its margin entry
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
      rows.push_back({QString(), i, true});
      continue;
    }
    QTextLayout layout(text, font, &device);
    layout.beginLayout();
    for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
      part.setLineWidth(width);
      rows.push_back({text.mid(part.textStart(), part.textLength()), i, part.lineNumber() == 0});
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
  for (QTextBlock block = edit.document()->firstBlock(); block.isValid(); block = block.next()) {
    pad.lines.push_back({block.text(), PadEdit::LineOf(block)});
  }
  return pad;
}

int PaintPad(QPagedPaintDevice& device, const PrintedPad& pad) {
  QPainter painter;
  if (!painter.begin(&device)) return 0;
  const QFont text = PaperFont(pad.font);
  QFont bold = text;
  bold.setBold(true);
  QFont heading = PaperFont(pad.font, 1.25);
  heading.setBold(true);
  const QFont foot = PaperFont(pad.font, 0.8);
  const QFontMetricsF metrics(text, &device);
  const QFontMetricsF boldMetrics(bold, &device);
  const QFontMetricsF headingMetrics(heading, &device);
  const QFontMetricsF footMetrics(foot, &device);
  const double width = device.width();
  const double space = metrics.horizontalAdvance(QLatin1Char(' '));
  const double countWidth = metrics.horizontalAdvance(QStringLiteral("888"));
  const double letterLeft = countWidth + space;
  const double textLeft =
      pad.withMargin ? letterLeft + boldMetrics.horizontalAdvance(QStringLiteral("WW")) + 2 * space
                     : 0;
  const std::vector<Row> rows = Rows(pad, text, device, std::max(width - textLeft, space));
  const double line = metrics.lineSpacing();
  const double top = headingMetrics.lineSpacing() + line;
  const double bottom = device.height() - footMetrics.lineSpacing() - line;
  const int perPage = std::max(1, static_cast<int>(std::floor((bottom - top) / line)));
  const int pages = std::max<int>(1, (static_cast<int>(rows.size()) + perPage - 1) / perPage);
  for (int page = 0; page < pages; ++page) {
    if (page > 0) device.newPage();
    painter.setPen(Qt::black);
    painter.setFont(heading);
    painter.drawText(QPointF(0, headingMetrics.ascent()),
                     headingMetrics.elidedText(pad.heading, Qt::ElideMiddle, width));
    const int first = page * perPage;
    const int last = std::min(first + perPage, static_cast<int>(rows.size()));
    for (int r = first; r < last; ++r) {
      const Row& row = rows[static_cast<std::size_t>(r)];
      const double baseline = top + (r - first) * line + metrics.ascent();
      const VerseLine& verse = pad.lines[static_cast<std::size_t>(row.line)].verse;
      if (pad.withMargin && row.first && verse.hasWords) {
        const QString count = QString::number(verse.syllables);
        painter.setFont(text);
        painter.setPen(QColor(100, 100, 100));
        painter.drawText(QPointF(countWidth - metrics.horizontalAdvance(count), baseline), count);
        painter.setFont(bold);
        painter.setPen(VerseMargin::LetterColour(verse.letter));
        painter.drawText(QPointF(letterLeft, baseline), QString::fromStdU16String(verse.letter));
      }
      painter.setFont(text);
      painter.setPen(Qt::black);
      painter.drawText(QPointF(textLeft, baseline), row.text);
    }
    const QString number = QStringLiteral("Pagina %1 van %2").arg(page + 1).arg(pages);
    painter.setFont(foot);
    painter.drawText(QPointF((width - footMetrics.horizontalAdvance(number)) / 2,
                             device.height() - footMetrics.descent()),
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
