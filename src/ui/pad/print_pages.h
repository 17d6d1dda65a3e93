#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <vector>

#include "verse/verse.h"

class QPagedPaintDevice;

namespace zizu::ui {

class PadEdit;

// The pad's text as it goes on paper: a heading, the lines in the pad's font (a song's labels and
// chord lines in grey) and, when asked for, each line's syllable count and rhyme letter in a
// margin on its left; with the metre shown, the stress marks above the lines, the beats beside
// the count and each stanza's metre and form at the right of its first line.
struct PrintedPad {
  struct Stress {
    int vowel = 0;   // in the line's text
    int vowels = 1;  // the vowel letters from there that the mark stands over
    bool main = true;
  };
  struct Line {
    QString text;
    VerseLine verse;  // its count and letter; hasWords false for a line without words
    bool grey = false;
    std::vector<Stress> stresses;
    QString beats;
    QString form;  // "jamb. 4A 3b 4A 3b" at a stanza's first line
  };
  QString heading;  // the file's name, or "naamloos"
  QFont font;       // the pad's font; a size in pixels is taken as pixels of a 96 dpi screen
  std::vector<Line> lines;
  bool withMargin = false;
  bool withStresses = false;
};

// The lines of `edit` with what its margin shows for them, and with its metre's marks while
// "Klemtoon" is on.
PrintedPad PadOnPaper(const PadEdit& edit, const QString& heading, bool withMargin);

// Paints `pad` onto `device` (a printer or a PDF writer), page after page: the heading on top
// of each page, lines too long for the page's width wrapped (the margin entry beside their first
// part), "Pagina N van M" at the foot. Returns the number of pages, 0 when the device could not
// be painted on.
int PaintPad(QPagedPaintDevice& device, const PrintedPad& pad);

// `pad` as a PDF document on A4, made in memory; empty when it could not be made.
QByteArray PadPdf(const PrintedPad& pad);

}  // namespace zizu::ui
