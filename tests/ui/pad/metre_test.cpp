// The pad's metre ("Klemtoon" in the "Beeld" menu): stress marks above the text, the beats and
// the stanza's form in the margin, breaks underlined with their reason in the status line, a
// stanza held against a model, and a song's labels and chord lines.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "ui/pad/editor.h"
#include "ui/pad/line_room_layout.h"
#include "ui/pad/metre_menus.h"
#include "ui/pad/pad_fixture.h"
#include "ui/pad/pad_metre.h"
#include "ui/pad/pad_settings.h"
#include "ui/pad/print_pages.h"
#include "ui/pad/spelling_highlighter.h"
#include "ui/pad/spelling_menu.h"
#include "ui/pad/window.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::MainWindowTest;

// A chorus under its label with a chord line, then two stanzas of four iambic lines; the last
// line of the second breaks the metre (its "langzaam" stresses a weak place), its first line has
// two syllables more than the first stanza's and its second a stress elsewhere.
constexpr char kSong[] =
    "[Refrein]\nAm G7 C\nDe zon gaat onder in de zee\nde olifant verliest zijn hoed\n\n"
    "Het water stroomt de molen rond\nde zon gaat onder in de zee\n"
    "het water stroomt de molen rond\nen neemt de witte wolken mee\n\n"
    "Het koude water stroomt de molen rond\nde molen draait de olifant\n"
    "het water stroomt de molen rond\nhet water stroomt de molen rond langzaam\n";

class PadMetreTest : public test::PadFoldersTest<MainWindowTest> {
 protected:
  void SetUp() override {
    PadFoldersTest::SetUp();
    WritePadSources("jaor;zn;onz.;'t;jaore;de;;;;jaar;\r\n", "**\r\naor\r\n");
  }

  // The pad in Dutch with the song, "Klemtoon" on.
  Werkblad& PadWithSong() {
    Werkblad& pad = *Start().Pad();
    pad.ShowPad();
    pad.language->setCurrentText("Nederlands");
    pad.text->setPlainText(kSong);
    EXPECT_TRUE(QTest::qWaitFor([&pad] { return pad.spelling->ready(); }, 30000));
    WaitForTypingPause();
    pad.metreMenus->shownAction()->setChecked(true);
    return pad;
  }

  static QTextBlock Line(const Werkblad& pad, int number) {
    return pad.text->document()->findBlockByNumber(number);
  }

  // The main vowels marked in line `number`.
  static std::vector<int> MainVowels(const Werkblad& pad, int number) {
    std::vector<int> vowels;
    for (const PadMetre::Stress& stress : pad.metre->StressesOf(Line(pad, number))) {
      if (stress.weight == kMainStress) vowels.push_back(stress.vowel);
    }
    return vowels;
  }

  // The text's context menu at `column` of line `number`, and its entry named `name`.
  static QAction* Entry(Werkblad& pad, int number, int column, const QString& name,
                        std::unique_ptr<QMenu>& menu) {
    QTextCursor cursor(Line(pad, number));
    cursor.setPosition(cursor.position() + column);
    menu.reset(pad.spellingMenu->MenuAt(pad.text->cursorRect(cursor).center()));
    for (QAction* action : menu->actions()) {
      if (action->text() == name) return action;
    }
    return nullptr;
  }
};

TEST_F(PadMetreTest, KlemtoonMarksTheStressesAndShowsBeatsFormAndBreaks) {
  Werkblad& pad = PadWithSong();
  PadEdit& text = *pad.text;
  const PadMetre& metre = *pad.metre;
  EXPECT_TRUE(PadSettings().value("klemtoon").toBool());

  // Room above every line, the text below it.
  const int room = text.roomLayout()->room();
  ASSERT_GT(room, 0);
  EXPECT_EQ(Line(pad, 4).layout()->lineAt(0).y(), room);
  EXPECT_GE(text.ShownRect(Line(pad, 4)).height(), room + QFontMetrics(text.font()).height());

  // A click in the room over a word lands in the word.
  QTextCursor over(Line(pad, 5));
  over.setPosition(over.position() + 5);
  const QRect letter = text.cursorRect(over);
  QTest::mouseClick(text.viewport(), Qt::LeftButton, {},
                    QPoint(letter.center().x() + 2, letter.top() - room / 2));
  EXPECT_EQ(text.textCursor().blockNumber(), 5);
  EXPECT_NEAR(text.textCursor().positionInBlock(), 5, 1);

  // "Het water stroomt de molen rond": wa-, stroomt, mo-, rond under their marks.
  EXPECT_EQ(MainVowels(pad, 5), (std::vector<int>{5, 13, 22, 28}));
  EXPECT_EQ(metre.EntryOf(Line(pad, 5)).beats, "4");
  EXPECT_EQ(metre.EntryOf(Line(pad, 5)).form, "jamb. 4x 4A 4x 4A");
  EXPECT_EQ(metre.EntryOf(Line(pad, 6)).form, "");

  // The break: dotted in its own colour, its reason in the status line on it.
  const QTextBlock broken = Line(pad, 13);
  std::vector<TextMark> marks;
  metre.MarksOf(broken, marks);
  ASSERT_FALSE(marks.empty());
  EXPECT_EQ(marks[0].style, Qt::DotLine);
  EXPECT_EQ(marks[0].colour, PadMetre::BreakColour());
  QTextCursor on(broken);
  on.setPosition(broken.position() + marks[0].start);
  text.setTextCursor(on);
  EXPECT_TRUE(text.cursorLine().shown().endsWith(" — klemtoon op een zwakke plaats"))
      << text.cursorLine().shown().toStdString();
  EXPECT_TRUE(text.accessibleDescription().contains("breuk in het metrum"))
      << text.accessibleDescription().toStdString();

  // The split with its weights.
  text.setTextCursor(QTextCursor(Line(pad, 5)));
  EXPECT_TRUE(
      text.cursorLine().shown().startsWith("Het WA·ter STROOMT de MO·len ROND — 8 "
                                           "lettergrepen, 4 heffingen"))
      << text.cursorLine().shown().toStdString();
}

TEST_F(PadMetreTest, LabelsAndChordsAreGreyUncountedAndUnchecked) {
  Werkblad& pad = PadWithSong();
  for (int line : {0, 1}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(pad.text->LineInfo(line).hasWords);
    EXPECT_TRUE(pad.metre->EntryOf(Line(pad, line)).beats.isEmpty());
    EXPECT_EQ(pad.spelling->UnknownIn(line), QStringList());
    const QList<QTextLayout::FormatRange> formats = Line(pad, line).layout()->formats();
    ASSERT_EQ(formats.size(), 1);
    EXPECT_EQ(formats[0].format.foreground().color(), QColor(120, 120, 120));
  }
  // The chorus sung again: its lines keep their letters, but no line rhymes with its own copy.
  EXPECT_EQ(pad.text->LineInfo(3).letter, u"-");
  EXPECT_EQ(pad.text->LineInfo(6).letter, pad.text->LineInfo(2).letter);
  EXPECT_EQ(pad.text->LineInfo(2).letter, u"A");  // with "zee" of line 6
}

TEST_F(PadMetreTest, TogglingLeavesTheUndoStepsAndTheModifiedMarkAlone) {
  Werkblad& pad = PadWithSong();
  QTextDocument& document = *pad.text->document();
  document.setModified(false);
  QTextCursor end(&document);
  end.movePosition(QTextCursor::End);
  pad.text->setTextCursor(end);
  QTest::keyClicks(pad.text, "x");
  const int steps = document.availableUndoSteps();
  for (bool on : {false, true, false}) pad.metreMenus->shownAction()->setChecked(on);
  EXPECT_EQ(pad.text->roomLayout()->room(), 0);
  EXPECT_EQ(document.availableUndoSteps(), steps);
  QTest::keyClick(pad.text, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(document.toPlainText().endsWith("langzaam\n"));
  EXPECT_FALSE(document.isModified());
}

TEST_F(PadMetreTest, EachStanzaIsHeldAgainstTheModel) {
  Werkblad& pad = PadWithSong();
  PadMetre& metre = *pad.metre;
  pad.metreMenus->compareAction()->setChecked(true);
  EXPECT_EQ(pad.metreMenus->compareAction()->text(), "Vergelijk met couplet 1");
  // Stanzas are the blank-line stanzas: the chorus is stanza 1, its lines the model's.
  EXPECT_EQ(metre.EntryOf(Line(pad, 5)).difference, "");
  EXPECT_EQ(metre.EntryOf(Line(pad, 2)).difference, "");

  // "Dit couplet als model" in the margin beside the second stanza.
  const int y = static_cast<int>(pad.text->ShownRect(Line(pad, 6)).center().y());
  QMenu* menu = pad.metreMenus->MarginMenu(y);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text(), "Dit couplet als model");
  menu->actions()[0]->trigger();
  delete menu;
  EXPECT_EQ(metre.modelStanza(), 1);
  EXPECT_EQ(pad.metreMenus->compareAction()->text(), "Vergelijk met couplet 2");
  EXPECT_EQ(metre.EntryOf(Line(pad, 10)).difference, "+2");
  EXPECT_EQ(metre.EntryOf(Line(pad, 11)).difference, "");
  EXPECT_EQ(metre.EntryOf(Line(pad, 12)).difference, "");
  EXPECT_EQ(metre.EntryOf(Line(pad, 13)).difference, "+2");
  bool elsewhere = false;
  for (const PadMetre::Stress& stress : metre.StressesOf(Line(pad, 11))) {
    elsewhere = elsewhere || stress.elsewhere;
  }
  EXPECT_TRUE(elsewhere);
  EXPECT_TRUE(pad.text->entries()
                  .MarginDescription(10, pad.text->LineInfo(10))
                  .contains("2 lettergrepen meer dan het model"));
  // The picked stanza stays the model when a stanza is typed above it.
  QTextCursor(pad.text->document()).insertText("Intro\n\n");
  EXPECT_EQ(metre.modelStanza(), 2);
  EXPECT_EQ(metre.EntryOf(Line(pad, 12)).difference, "+2");
  pad.text->undo();
  EXPECT_EQ(metre.modelStanza(), 1);

  // The chorus as the model.
  pad.metreMenus->chorusAction()->setChecked(true);
  EXPECT_FALSE(pad.metreMenus->compareAction()->isChecked());
  EXPECT_EQ(metre.EntryOf(Line(pad, 2)).difference, "");
  EXPECT_EQ(metre.EntryOf(Line(pad, 10)).difference, "+2");
  // Lines typed above it: the chorus moves with them, at once and after the pause in typing.
  QTextCursor(pad.text->document()).insertText("Intro\n\n");
  EXPECT_EQ(metre.EntryOf(Line(pad, 12)).difference, "+2");
  EXPECT_EQ(metre.EntryOf(Line(pad, 0)).difference, "");
  QTest::qWait(PadMetre::kChorusPauseMs + 100);
  EXPECT_EQ(metre.EntryOf(Line(pad, 12)).difference, "+2");
  EXPECT_EQ(metre.EntryOf(Line(pad, 4)).difference, "");
}

// The text of a PDF as pdftotext reads it, its layout kept.
QString PdfText(const QByteArray& pdf, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return "<unwritten>";
  file.close();
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!reader.waitForFinished(10000) || reader.exitCode() != 0) return QStringLiteral("<unread>");
  return QString::fromUtf8(reader.readAllStandardOutput());
}

// On paper with "Klemtoon": the marks above the lines, the beats between count and letter, the
// form at a stanza's first line; labels and chords without an entry. Without it, none of them.
TEST_F(PadMetreTest, PrintCarriesTheMarksBeatsAndForms) {
  Werkblad& pad = PadWithSong();
  const PrintedPad paper = PadOnPaper(*pad.text, "lied.txt", true);
  ASSERT_TRUE(paper.withStresses);
  std::vector<int> vowels;
  for (const PrintedPad::Stress& stress : paper.lines[5].stresses) {
    if (stress.main) vowels.push_back(stress.vowel);
  }
  EXPECT_EQ(vowels, (std::vector<int>{5, 13, 22, 28}));
  EXPECT_TRUE(paper.lines[0].grey);
  EXPECT_TRUE(paper.lines[1].grey);
  const QString text = PdfText(PadPdf(paper), Path("lied.pdf"));
  EXPECT_TRUE(text.contains(QRegularExpression(
      "^\\s*8\\s+4\\s*B\\s+Het water stroomt de molen rond\\s+jamb\\. 4x 4A 4x 4A$",
      QRegularExpression::MultilineOption)))
      << text.toStdString();
  EXPECT_TRUE(text.contains(
      QRegularExpression("^\\s*\\[Refrein\\]$", QRegularExpression::MultilineOption)));

  pad.metreMenus->shownAction()->setChecked(false);
  const PrintedPad plain = PadOnPaper(*pad.text, "lied.txt", true);
  EXPECT_FALSE(plain.withStresses);
  EXPECT_TRUE(plain.lines[5].stresses.empty());
  EXPECT_TRUE(PdfText(PadPdf(plain), Path("plain.pdf"))
                  .contains(QRegularExpression("^\\s*8\\s*B\\s+Het water stroomt de molen rond$",
                                               QRegularExpression::MultilineOption)));
}

// "Klemtoon van ‘olifant’…" keeps the writer's pattern in klemtoon.txt, used at once; a text that
// is no pattern is said and not kept; the own pattern can be taken away again.
TEST_F(PadMetreTest, AWordsOwnStressIsKeptFromItsMenuAndUsedAtOnce) {
  Werkblad& pad = PadWithSong();
  const QString file = Path("data/zizuzazaduravid/klemtoon.txt");
  EXPECT_EQ(MainVowels(pad, 3).front(), 3);  // "de olifant": o-
  std::unique_ptr<QMenu> menu;
  desktop_.textAnswer = "x/x";
  QAction* ask = Entry(pad, 3, 5, "Klemtoon van \u2018olifant\u2019…", menu);
  ASSERT_NE(ask, nullptr);
  ask->trigger();
  ASSERT_EQ(desktop_.textQuestions.size(), 1);
  EXPECT_TRUE(desktop_.textQuestions[0].endsWith(" | /x\\"))
      << desktop_.textQuestions[0].toStdString();
  EXPECT_EQ(FileBytes(file), "olifant\tx/x\n");
  EXPECT_EQ(MainVowels(pad, 3).front(), 5);  // -li-

  desktop_.textAnswer = "ab";
  Entry(pad, 3, 5, "Klemtoon van \u2018olifant\u2019…", menu)->trigger();
  EXPECT_EQ(FileBytes(file), "olifant\tx/x\n");
  EXPECT_TRUE(pad.StatusText().contains("geen klemtoonpatroon"));

  QAction* remove = Entry(pad, 3, 5, "Eigen klemtoon van \u2018olifant\u2019 verwijderen", menu);
  ASSERT_NE(remove, nullptr);
  remove->trigger();
  EXPECT_EQ(FileBytes(file), "");
  EXPECT_EQ(MainVowels(pad, 3).front(), 3);
}

}  // namespace
}  // namespace zizu
