#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/pad/editor_tools.h"
#include "ui/pad/find_bar.h"
#include "ui/pad/pad_fixture.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::PadTest;

// "Jaor" at 0, "jaoren" at 9, "jaor" at 21 (and "haor" at 16 holds no "jaor").
constexpr char kText[] = "Jaor mie jaoren haor jaor";

struct FindCase {
  const char* name;
  const char* find;
  bool wholeWords;
  int cursor;                 // where the text's cursor stands first
  std::vector<bool> forward;  // each step: F3 (true) or Shift+F3 (false)
  QStringList selections;     // after each step
  const char* said;           // what the bar says after the last step
};

class PadFindTest : public PadTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(PadFindTest, StepsThroughTheMatches) {
  const FindCase& c = GetParam();
  Werkblad& pad = PadWith(QString::fromUtf8(kText));
  QTextCursor cursor = pad.text->textCursor();
  cursor.setPosition(c.cursor);
  pad.text->setTextCursor(cursor);
  QTest::keyClick(pad.text, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(pad.tools().findBar->isVisible());
  pad.tools().findBar->wholeWords->setChecked(c.wholeWords);
  pad.tools().findBar->findEdit->setText(QString::fromUtf8(c.find));
  pad.text->setTextCursor(cursor);
  QStringList selections;
  for (bool forward : c.forward) {
    QTest::keyClick(pad.text, Qt::Key_F3, forward ? Qt::NoModifier : Qt::ShiftModifier);
    selections << Selection(pad);
  }
  EXPECT_EQ(selections, c.selections);
  EXPECT_EQ(pad.tools().findBar->result->text(), QString::fromUtf8(c.said));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PadFindTest,
    ::testing::Values(FindCase{"CaseIgnoredAndWrapping",
                               "JAOR",
                               false,
                               0,
                               {true, true, true, true},
                               {"0-4", "9-13", "21-25", "0-4"},
                               "Vanaf het begin verder gezocht"},
                      FindCase{"WholeWordsSkipPartsOfWords",
                               "jaor",
                               true,
                               1,
                               {true, true},
                               {"21-25", "0-4"},
                               "Vanaf het begin verder gezocht"},
                      FindCase{"BackwardsWrapsToTheEnd",
                               "jaor",
                               false,
                               5,
                               {false, false},
                               {"0-4", "21-25"},
                               "Vanaf het einde verder gezocht"},
                      FindCase{"NotFound", "kroa", false, 3, {true}, {"3-3"}, "Niet gevonden"}),
    [](const auto& info) { return std::string(info.param.name); });

// Ctrl+F opens the bar with the focus in its field (the selected word in it), Escape closes it
// and gives the focus back to the text; Ctrl+H opens it with the replace row.
TEST_F(PadTest, FindBarOpensAndClosesWithItsKeys) {
  Werkblad& pad = PadWith(QString::fromUtf8(kText));
  EXPECT_FALSE(pad.tools().findBar->isVisible());
  QTextCursor cursor = pad.text->textCursor();
  cursor.setPosition(16);
  cursor.setPosition(20, QTextCursor::KeepAnchor);
  pad.text->setTextCursor(cursor);
  QTest::keyClick(pad.text, Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(pad.tools().findBar->isVisible());
  EXPECT_FALSE(pad.tools().findBar->replaceEdit->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), pad.tools().findBar->findEdit);
  EXPECT_EQ(pad.tools().findBar->findEdit->text(), "haor");
  QTest::keyClick(pad.tools().findBar->findEdit, Qt::Key_Escape);
  EXPECT_FALSE(pad.tools().findBar->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), pad.text);
  QTest::keyClick(pad.text, Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(pad.tools().findBar->replaceEdit->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), pad.tools().findBar->replaceEdit);
  for (QWidget* control : std::initializer_list<QWidget*>{
           pad.tools().findBar->findEdit, pad.tools().findBar->replaceEdit,
           pad.tools().findBar->previousButton, pad.tools().findBar->nextButton,
           pad.tools().findBar->wholeWords, pad.tools().findBar->replaceButton,
           pad.tools().findBar->replaceAllButton, pad.tools().findBar->closeButton}) {
    EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
  }
}

// "Vervangen" first finds, then replaces the match and goes on to the next; "Alles vervangen"
// replaces every match, case ignored, in one step that one undo takes back whole. A replacement
// that holds the text it replaces is not replaced again.
TEST_F(PadTest, ReplaceAndReplaceAllWithUndo) {
  Werkblad& pad = PadWith(QString::fromUtf8(kText));
  QTest::keyClick(pad.text, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(pad.text, Qt::Key_H, Qt::ControlModifier);
  FindBar& bar = *pad.tools().findBar;
  bar.findEdit->setText("jaor");
  bar.replaceEdit->setText("joar");
  EXPECT_FALSE(bar.ReplaceOne());  // finds "Jaor"
  EXPECT_EQ(Selection(pad), "0-4");
  EXPECT_TRUE(bar.ReplaceOne());
  EXPECT_EQ(pad.text->toPlainText(), "joar mie jaoren haor jaor");
  EXPECT_EQ(Selection(pad), "9-13");

  bar.replaceEdit->setText("jaorjaor");
  bar.replaceAllButton->click();
  EXPECT_EQ(pad.text->toPlainText(), "joar mie jaorjaoren haor jaorjaor");
  EXPECT_EQ(bar.result->text(), "2 keer vervangen");
  pad.text->undo();
  EXPECT_EQ(pad.text->toPlainText(), "joar mie jaoren haor jaor");

  bar.wholeWords->setChecked(true);
  bar.replaceEdit->clear();
  EXPECT_EQ(bar.ReplaceAll(), 1);
  EXPECT_EQ(pad.text->toPlainText(), "joar mie jaoren haor ");
  bar.findEdit->setText("kroa");
  EXPECT_EQ(bar.ReplaceAll(), 0);
  EXPECT_EQ(bar.result->text(), "Niet gevonden");
}

// Over several lines "Alles vervangen" keeps what lies between the matches as it was (line
// breaks, empty lines, a no-break space, a line separator), and one undo takes it all back.
TEST_F(PadTest, ReplaceAllOverLinesKeepsWhatLiesBetween) {
  const QString text = QStringLiteral("Jaor\u00A0mie\n\njaor\u2028haor\nkroa\njaor");
  Werkblad& pad = PadWith(text);
  FindBar& bar = *pad.tools().findBar;
  bar.OpenReplace();
  bar.findEdit->setText("jaor");
  bar.replaceEdit->setText("joar");
  EXPECT_EQ(bar.ReplaceAll(), 3);
  EXPECT_EQ(pad.document().PadText(),
            QStringLiteral("joar\u00A0mie\n\njoar\u2028haor\nkroa\njoar"));
  EXPECT_EQ(pad.text->document()->blockCount(), 5);
  EXPECT_EQ(pad.text->LineInfo(4).syllables, 1);
  EXPECT_EQ(pad.text->textCursor().position(), pad.text->document()->characterCount() - 1);
  pad.text->undo();
  EXPECT_EQ(pad.document().PadText(), text);
}

}  // namespace
}  // namespace zizu
