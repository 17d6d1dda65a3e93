#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <vector>

#include "verse/verse.h"

class QPagedPaintDevice;

namespace zizu::ui {

class PadEdit;

// The pad's text as it goes on paper: a heading, the lines in the pad's font and, when asked
// for, each line's syllable count and rhyme letter in a margin on its left.
struct PrintedPad {
  struct Line {
    QString text;
    VerseLine verse;  // its count and letter; hasWords false for a line without words
  };
  QString heading;  // the file's name, or "naamloos"
  QFont font;       // the pad's font; a size in pixels is taken as pixels of a 96 dpi screen
  std::vector<Line> lines;
  bool withMargin = false;
};

// The lines of `edit` with what its margin shows for them.
PrintedPad PadOnPaper(const PadEdit& edit, const QString& heading, bool withMargin);

// Paints `pad` onto `device` (a printer or a PDF writer), page after page: the heading on top
// of each page, lines too long for the page's width wrapped (the margin entry beside their first
// part), "Pagina N van M" at the foot. Returns the number of pages, 0 when the device could not
// be painted on.
int PaintPad(QPagedPaintDevice& device, const PrintedPad& pad);

// `pad` as a PDF document on A4, made in memory; empty when it could not be made.
QByteArray PadPdf(const PrintedPad& pad);

}  // namespace zizu::ui
