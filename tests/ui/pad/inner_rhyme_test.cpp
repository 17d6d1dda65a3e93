// "Binnenrijm en stafrijm" in the pad: the marks of its layer per line, what the status line says
// of the cursor's word, the marks following the edits and the language, and the setting
// remembered.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTextBlock>

#include "ui/pad/editor.h"
#include "ui/pad/inner_rhyme_marks.h"
#include "ui/pad/look.h"
#include "ui/pad/pad_fixture.h"
#include "ui/pad/pad_settings.h"
#include "ui/pad/spelling_highlighter.h"
#include "ui/pad/window.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::MainWindowTest;

// A stanza with a rhyme inside a line and an alliteration run, and a stanza whose label would
// rhyme with its line ("Refrein", "klein") if labels took part. "flaan" is no Dutch word.
constexpr char kSong[] = "de maan schijnt op de flaan\nwind en water\n\n[Refrein]\nklein hoor";

class InnerRhymeTest : public test::PadFoldersTest<MainWindowTest> {
 protected:
  void SetUp() override {
    PadFoldersTest::SetUp();
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "zizuzazaduravid", "werkblad")
        .setValue("taal", 1);  // Nederlands
    WritePadSources("jaor;zn;onz.;'t;jaore;de;;;;jaar;\r\n", "**\r\naor\r\n");
  }

  Werkblad& PadWith(const QString& text) {
    Werkblad& pad = *Start().Pad();
    pad.ShowPad();
    pad.text->setPlainText(text);
    return pad;
  }

  // A mark as "word r0" (a rhyme in the first group's colour) or "word s1" (a run in the second's).
  static QString Shown(const QTextBlock& block, const TextMark& mark) {
    int group = 0;
    while (group < 12 && mark.colour != InnerRhymeMarks::GroupColour(group)) ++group;
    return block.text().mid(mark.start, mark.length) +
           (mark.style == Qt::SolidLine ? QStringLiteral(" r") : QStringLiteral(" s")) +
           QString::number(group);
  }

  // Per line, the marks of the layer (`painted`: those the text paints, after the spelling's).
  static QStringList Marks(const Werkblad& pad, bool painted = false) {
    QStringList lines;
    for (QTextBlock block = pad.text->document()->firstBlock(); block.isValid();
         block = block.next()) {
      std::vector<TextMark> marks;
      if (painted) {
        marks = pad.text->marks().Shown(block);
      } else {
        pad.innerRhymes->MarksOf(block, marks);
      }
      QStringList shown;
      for (const TextMark& mark : marks) shown << Shown(block, mark);
      lines << shown.join(QStringLiteral(", "));
    }
    return lines;
  }

  static QString PartnersAt(Werkblad& pad, int position) {
    QTextCursor cursor = pad.text->textCursor();
    cursor.setPosition(position);
    pad.text->setTextCursor(cursor);
    EXPECT_EQ(pad.innerPartners->isHidden(), pad.innerPartners->text().isEmpty());
    return pad.innerPartners->text();
  }
};

TEST_F(InnerRhymeTest, MarksTheGroupsOfEachStanzaAndNamesTheCursorWordsPartners) {
  Werkblad& pad = PadWith(kSong);
  pad.innerRhymes->action()->trigger();
  ASSERT_TRUE(pad.innerRhymes->enabled());
  EXPECT_TRUE(pad.look().ViewMenu()->actions().contains(pad.innerRhymes->action()));
  EXPECT_EQ(Marks(pad), QStringList({"maan r0, flaan r0", "wind s1, water s1", "", "", ""}));

  EXPECT_EQ(PartnersAt(pad, 5), "Binnenrijm: maan, flaan");      // inside "maan"
  EXPECT_EQ(PartnersAt(pad, 27 + 13), "Stafrijm: wind, water");  // after "water"
  EXPECT_EQ(PartnersAt(pad, 10), "");                            // "schijnt"

  // The spelling's underline keeps "flaan" to itself; the rest is painted.
  ASSERT_TRUE(QTest::qWaitFor([&pad] { return pad.spelling->ready(); }, 30000));
  ASSERT_TRUE(QTest::qWaitFor([&pad] { return !pad.spelling->UnknownIn(0).isEmpty(); }, 10000));
  EXPECT_EQ(pad.spelling->UnknownIn(0), QStringList({"flaan"}));
  EXPECT_EQ(Marks(pad, true), QStringList({"maan r0", "wind s1, water s1", "", "", ""}));
}

TEST_F(InnerRhymeTest, TheMarksFollowTheEditsAndTheLanguage) {
  Werkblad& pad = PadWith(kSong);
  pad.spellingBox->setChecked(false);
  pad.innerRhymes->SetEnabled(true);
  // A line typed above: the marks below move with their lines, the new line takes part.
  QTextCursor cursor(pad.text->document());
  cursor.insertText("zon en zee\n");
  EXPECT_EQ(Marks(pad),
            QStringList({"zon s1, zee s1", "maan r0, flaan r0", "wind s2, water s2", "", "", ""}));
  // A line emptied splits the stanza; the empty line before the label filled joins the next
  // stanza to the one before it.
  cursor.select(QTextCursor::LineUnderCursor);
  cursor.removeSelectedText();
  cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 2);
  cursor.insertText("kijk, de trein");
  EXPECT_EQ(Marks(pad),
            QStringList({"zon s0, zee s0", "", "wind s1, water s1", "trein r0", "", "klein r0"}));
  // Two lines taken out: the marks below move up with their lines.
  cursor.movePosition(QTextCursor::Start);
  cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
  cursor.removeSelectedText();
  EXPECT_EQ(Marks(pad), QStringList({"wind s1, water s1", "trein r0", "", "klein r0"}));
  // Another language, other function words: the dialect's "mit" takes no part.
  cursor.movePosition(QTextCursor::End);
  cursor.insertText("\n\nde mit en de pit");
  EXPECT_EQ(Marks(pad).back(), "mit r0, pit r0");
  pad.language->setCurrentIndex(0);  // Brimmels
  EXPECT_EQ(Marks(pad).back(), "");
}

TEST_F(InnerRhymeTest, AVeryLongStanzaFollowsOnceTheTypingPauses) {
  QStringList lines;
  for (int i = 0; i < InnerRhymeMarks::LongStanzaLines + 20; ++i) lines << "kijk";
  Werkblad& pad = PadWith(lines.join('\n'));
  pad.innerRhymes->SetEnabled(true);
  QTextCursor cursor(pad.text->document()->findBlockByNumber(50));
  cursor.insertText("de maan en de baan ");
  EXPECT_EQ(Marks(pad)[50], "") << "computed at once";
  EXPECT_TRUE(QTest::qWaitFor([&pad] { return Marks(pad)[50] == "maan r0, baan r0"; }, 5000))
      << Marks(pad)[50].toStdString();
}

TEST_F(InnerRhymeTest, OffAtFirstAndRemembered) {
  {
    Werkblad& pad = PadWith(kSong);
    EXPECT_FALSE(pad.innerRhymes->enabled());
    EXPECT_FALSE(pad.innerRhymes->action()->isChecked());
    EXPECT_EQ(Marks(pad), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(PartnersAt(pad, 5), "");
    pad.innerRhymes->action()->trigger();
    EXPECT_EQ(PartnersAt(pad, 4), "Binnenrijm: maan, flaan");
    pad.close();
  }
  form_.reset();
  Werkblad again(Start().Store());
  EXPECT_TRUE(again.innerRhymes->action()->isChecked());
  EXPECT_EQ(Marks(again)[1], "wind s1, water s1");
  again.innerRhymes->action()->trigger();
  EXPECT_EQ(Marks(again)[1], "");
  EXPECT_FALSE(PadSettings().value("binnenrijm").toBool());
}

}  // namespace
}  // namespace zizu
