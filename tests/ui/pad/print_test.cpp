#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>

#include "ui/pad/look.h"
#include "ui/pad/pad_fixture.h"
#include "ui/pad/printing.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::PadTest;

constexpr char kSong[] = "Det jaor\nis kroa\nmien haor\ndoa\n\nveur haor\nzwaor";

// The text of a PDF as pdftotext reads it, its layout kept.
QString PdfText(const QString& path) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!reader.waitForFinished(10000) || reader.exitCode() != 0) return QStringLiteral("<unread>");
  return QString::fromUtf8(reader.readAllStandardOutput());
}

// Every line of the pad's text in `pdf`, with its margin entry before it exactly when `margin`.
void ExpectLines(const Werkblad& pad, const QString& pdf, bool margin) {
  for (int i = 0; i < pad.text->document()->blockCount(); ++i) {
    const QString line = pad.text->document()->findBlockByNumber(i).text();
    if (line.isEmpty()) continue;
    const VerseLine verse = pad.text->LineInfo(i);
    const QString entry = QStringLiteral("%1\\s*%2\\s+")
                              .arg(verse.syllables)
                              .arg(QString::fromStdU16String(verse.letter));
    const QRegularExpression withEntry(
        QStringLiteral("^\\s*") + entry + QRegularExpression::escape(line) + QStringLiteral("$"),
        QRegularExpression::MultilineOption);
    const QRegularExpression alone(
        QStringLiteral("^\\s*") + QRegularExpression::escape(line) + QStringLiteral("$"),
        QRegularExpression::MultilineOption);
    EXPECT_TRUE(pdf.contains(margin ? withEntry : alone)) << line.toStdString() << "\n"
                                                          << pdf.toStdString();
  }
}

struct PdfCase {
  const char* name;
  bool named;   // saved as lied.txt first
  bool margin;  // "Met lettergrepen en rijmletters"
  const char* heading;
};

class PadPdfTest : public PadTest, public ::testing::WithParamInterface<PdfCase> {};

// Ctrl+Shift+E asks for the PDF in the folder last used, adds ".pdf" and writes the song with
// its heading and page number, the margin's counts and letters beside the lines with the box.
TEST_P(PadPdfTest, ExportHoldsTheSong) {
  Werkblad& pad = PadWith(QString::fromUtf8(kSong));
  if (GetParam().named) {
    ASSERT_TRUE(pad.document().SaveTo(Path("lied.txt")));
  }
  if (pad.marginPrintAction->isChecked() != GetParam().margin) pad.marginPrintAction->trigger();
  desktop_.fileQuestions.clear();
  desktop_.chosenFile = Path("boekje");
  QTest::keyClick(pad.text, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  const QString suggested =
      GetParam().named ? Path("lied.pdf") : QDir::homePath() + "/naamloos.pdf";
  EXPECT_EQ(desktop_.fileQuestions, QStringList({"Exporteren als PDF | " + suggested +
                                                 " | PDF-bestanden (*.pdf);;Alle bestanden (*)"}));
  ASSERT_TRUE(QFileInfo::exists(Path("boekje.pdf")));
  const QString pdf = PdfText(Path("boekje.pdf"));
  EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("^\\s*") + GetParam().heading + "$",
                                              QRegularExpression::MultilineOption)))
      << pdf.toStdString();
  EXPECT_TRUE(pdf.contains("Pagina 1 van 1"));
  ExpectLines(pad, pdf, GetParam().margin);
  EXPECT_EQ(pad.StatusText(), "Geëxporteerd als boekje.pdf.");
  EXPECT_TRUE(desktop_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PadPdfTest,
                         ::testing::Values(PdfCase{"Unnamed", false, false, "naamloos"},
                                           PdfCase{"NamedWithMargin", true, true, "lied"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A long song runs over pages, each numbered "Pagina N van M", every line on one of them; a line
// wider than the page is wrapped, not cut off.
TEST_F(PadTest, LongSongRunsOverNumberedPages) {
  QStringList lines;
  for (int i = 1; i <= 150; ++i) lines << QStringLiteral("regel %1 van het lied").arg(i);
  QStringList words;
  for (int i = 1; i <= 60; ++i) words << QStringLiteral("woord%1").arg(i);
  Werkblad& pad = PadWith(lines.join('\n') + '\n' + words.join(' '));
  ASSERT_TRUE(pad.printing().ExportPdfTo(Path("lang.pdf")));
  const QString pdf = PdfText(Path("lang.pdf"));
  const QRegularExpressionMatch last =
      QRegularExpression(QStringLiteral("Pagina (\\d+) van (\\d+)\\s*\\f?\\s*$")).match(pdf);
  ASSERT_TRUE(last.hasMatch()) << pdf.toStdString();
  EXPECT_GE(last.captured(2).toInt(), 3);
  EXPECT_EQ(last.captured(1), last.captured(2));
  for (const QString& line : lines) EXPECT_TRUE(pdf.contains(line + "\n")) << line.toStdString();
  EXPECT_GE(pdf.count(QRegularExpression("^woord", QRegularExpression::MultilineOption)), 3);
  for (const QString& word : words) {
    EXPECT_TRUE(pdf.contains(QRegularExpression("\\b" + word + "\\b"))) << word.toStdString();
  }
}

// Ctrl+P goes through the print dialog; cancelled, nothing is printed. The box is remembered.
TEST_F(PadTest, PrintGoesThroughTheDialogAndTheBoxIsRemembered) {
  Werkblad& pad = PadWith(QString::fromUtf8(kSong));
  QTest::keyClick(pad.text, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(desktop_.printQuestions, 1);
  desktop_.printFile = Path("printer.pdf");
  pad.marginPrintAction->setChecked(true);
  QTest::keyClick(pad.text, Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(QFileInfo::exists(Path("printer.pdf")));
  const QString pdf = PdfText(Path("printer.pdf"));
  EXPECT_TRUE(pdf.contains("naamloos"));
  ExpectLines(pad, pdf, true);
  EXPECT_TRUE(pad.look().ViewMenu()->actions().contains(pad.marginPrintAction));

  form_.reset();
  Werkblad& again = *Start().Pad();
  EXPECT_TRUE(again.marginPrintAction->isChecked());
}

// A PDF that cannot be written is reported naming the file; nothing is left behind.
TEST_F(PadTest, UnwritablePdfIsReported) {
  Werkblad& pad = PadWith(QStringLiteral("Det jaor"));
  const QString path = Path("weg/lied.pdf");
  EXPECT_FALSE(pad.printing().ExportPdfTo(path));
  ASSERT_EQ(desktop_.Messages(MessageKind::ErrorReport).size(), 1u);
  EXPECT_TRUE(desktop_.messages.front().text.startsWith(
      "Het werkblad kan niet worden geëxporteerd als " + path + ": "));
  EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace zizu
