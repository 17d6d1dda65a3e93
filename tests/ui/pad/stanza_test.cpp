// The writing pad with each stanza in its own language ("Automatisch"): the margin, the spelling
// check and the accessible description of the cursor's line.

#include <QComboBox>
#include <QSettings>
#include <QTextBlock>

#include "ui/pad/editor.h"
#include "ui/pad/pad_fixture.h"
#include "ui/pad/rhyme_panel.h"
#include "ui/pad/spelling_highlighter.h"
#include "ui/pad/window.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::MainWindowTest;

// A dialect stanza (words no Dutch dictionary knows) and a Dutch stanza; "zee" ends a line of
// each.
constexpr char kSong[] =
    "Vastelaovend kump weer in 't jaor\nin de zee\n\nDe zon schijnt op het water\nik ga naar de "
    "zee";

// A main window on a small dialect dictionary; the pad keeps its text and settings in the test's
// own folder.
class WerkbladStanzaTest : public test::PadFoldersTest<MainWindowTest> {
 protected:
  void SetUp() override {
    PadFoldersTest::SetUp();
    WritePadSources(
        "jaor;zn;onz.;'t;jaore;de;;;;jaar;\r\n"
        "haor;zn;onz.;'t;haore;de;;;;haar;\r\n",
        "**\r\naor\r\n");
  }

  // The pad with `text`, its spelling check ready and done.
  Werkblad& PadWith(const QString& text) {
    Werkblad& pad = *Start().Pad();
    pad.ShowPad();
    pad.text->setPlainText(text);
    EXPECT_TRUE(QTest::qWaitFor([&pad] { return pad.spelling->ready(); }, 30000));
    Pause();
    return pad;
  }

  // Lets the check follow an edit once typing pauses.
  static void Pause() { WaitForTypingPause(); }

  // Per line: syllables, letter and the language tag, as the margin shows them.
  static QStringList Margin(const PadEdit& text) {
    QStringList lines;
    for (QTextBlock block = text.document()->firstBlock(); block.isValid(); block = block.next()) {
      const VerseLine line = text.LineInfo(block.blockNumber());
      QString shown = line.hasWords ? QString::number(line.syllables) + QLatin1Char(' ') +
                                          QString::fromStdU16String(line.letter)
                                    : QString();
      if (const QString tag = text.entries().MarginTag(block); !tag.isEmpty()) shown += ' ' + tag;
      lines << shown;
    }
    return lines;
  }
};

TEST_F(WerkbladStanzaTest, AutomatischGivesEachStanzaItsOwnLanguage) {
  Werkblad& pad = PadWith(kSong);
  EXPECT_EQ(pad.language->currentText(), "Automatisch");
  EXPECT_TRUE(pad.text->eachStanza());
  // Dialect counts for the dialect stanza (ao one vowel), Dutch for the other; the two "zee"
  // lines rhyme across the languages.
  EXPECT_EQ(Margin(*pad.text), QStringList({"8 - br", "3 A", "", "7 - nl", "5 A"}));
  EXPECT_EQ(pad.spelling->UnknownIn(3), QStringList()) << "checked in Dutch";
  EXPECT_TRUE(pad.spelling->UnknownIn(0).contains("kump")) << "checked in the dialect";

  // A fixed language counts every line by its rules and shows no tags; Automatisch comes back.
  pad.language->setCurrentText("Nederlands");
  EXPECT_EQ(Margin(*pad.text), QStringList({"10 -", "3 A", "", "7 -", "5 A"}));
  pad.language->setCurrentText("Automatisch");
  EXPECT_EQ(Margin(*pad.text), QStringList({"8 - br", "3 A", "", "7 - nl", "5 A"}));
  EXPECT_EQ(QSettings(QSettings::NativeFormat, QSettings::UserScope, "zizuzazaduravid", "werkblad")
                .value("taal")
                .toInt(),
            pad.language->currentIndex());
}

// A paste of many lines is measured, decided and checked slice by slice, the interface answering
// meanwhile; a line added above them before that moves what waits with it. In the end each copy
// of the song shows what a short text shows, lettered over the whole text: a line sung again is
// the same line, never its own copy's partner.
TEST_F(WerkbladStanzaTest, ALongPasteIsWorkedOutInSlices) {
  Werkblad& pad = PadWith(kSong);
  QString copies;
  for (int i = 0; i < 300; ++i) copies += QStringLiteral("\n\n") + kSong;
  QTextCursor end(pad.text->document());
  end.movePosition(QTextCursor::End);
  end.insertText(copies + QStringLiteral("\n\nzee kump"));
  EXPECT_TRUE(pad.text->lines().Slicing());
  EXPECT_TRUE(pad.spelling->Busy());
  QTextCursor(pad.text->document()).insertText(QStringLiteral("\n"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&pad] { return !pad.text->lines().Slicing() && !pad.spelling->Busy(); }, 60000));
  const QStringList margin = Margin(*pad.text);
  ASSERT_EQ(margin.size(), 1 + 5 + 300 * 6 + 2);
  const QStringList song = {"8 - br", "3 A", "", "7 - nl", "5 A"};
  EXPECT_EQ(margin.mid(1, 5), song);
  for (int copy : {0, 150, 299}) {
    SCOPED_TRACE(copy);
    const int first = 1 + 5 + copy * 6;
    EXPECT_EQ(margin.mid(first, 6), QStringList{""} + song);
    EXPECT_TRUE(pad.spelling->UnknownIn(first + 1).contains("kump"));
    EXPECT_EQ(pad.spelling->UnknownIn(first + 4), QStringList());
  }
  EXPECT_EQ(pad.spelling->UnknownIn(margin.size() - 1), QStringList{"kump"});

  // Another language for so long a text is checked slice by slice too.
  pad.language->setCurrentText("Nederlands");
  ASSERT_TRUE(QTest::qWaitFor(
      [&pad] { return !pad.text->lines().Slicing() && !pad.spelling->Busy(); }, 60000));
  EXPECT_TRUE(pad.spelling->UnknownIn(margin.size() - 7).contains("jaor"));
  EXPECT_EQ(pad.text->LineInfo(margin.size() - 7).syllables, 10);
}

// Joining two stanzas decides the joined one; undo splits them and each gets its own again.
TEST_F(WerkbladStanzaTest, AnEditDecidesTheStanzasItTouches) {
  Werkblad& pad = PadWith(kSong);
  QTextCursor cursor(pad.text->document()->findBlockByNumber(2));
  pad.text->setTextCursor(cursor);
  QTest::keyClick(pad.text, Qt::Key_Backspace);
  Pause();
  ASSERT_EQ(pad.text->document()->blockCount(), 4);
  EXPECT_EQ(Margin(*pad.text), QStringList({"8 - br", "3 A", "7 -", "5 A"}));
  QTest::keyClick(pad.text, Qt::Key_Z, Qt::ControlModifier);
  Pause();
  EXPECT_EQ(Margin(*pad.text), QStringList({"8 - br", "3 A", "", "7 - nl", "5 A"}));
}

// The cursor's line tells a screen reader how many of its words are unknown.
TEST_F(WerkbladStanzaTest, TheLinesDescriptionCountsItsUnknownWords) {
  Werkblad& pad = PadWith(kSong);
  const int unknown = static_cast<int>(pad.spelling->UnknownIn(0).size());
  ASSERT_GE(unknown, 2);
  pad.text->moveCursor(QTextCursor::Start);
  EXPECT_EQ(
      pad.text->accessibleDescription(),
      QStringLiteral("Regel 1: 8 lettergrepen, geen rijm, %1 onbekende woorden").arg(unknown));
  pad.text->moveCursor(QTextCursor::End);
  EXPECT_EQ(pad.text->accessibleDescription(), "Regel 5: 5 lettergrepen, rijm A");
  pad.text->insertPlainText(" blaap");
  Pause();
  EXPECT_EQ(pad.text->accessibleDescription(),
            "Regel 5: 6 lettergrepen, geen rijm, 1 onbekend woord");
}

// Ctrl+R right after typing, before the pause that decides the stanzas again, rhymes in the
// language the stanza has now: a Dutch line that gets a dialect line below it turns Brimmels.
TEST_F(WerkbladStanzaTest, CtrlRRightAfterTypingRhymesInTheStanzasLanguageNow) {
  Werkblad& pad = PadWith("in de zee");
  const auto firstLine = [&pad] {
    return pad.text->LanguageOf(pad.text->document()->firstBlock());
  };
  ASSERT_EQ(firstLine(), Language::Dutch);
  pad.text->setFocus();
  pad.text->moveCursor(QTextCursor::End);
  QTest::keyClick(pad.text, Qt::Key_Return);
  QTest::keyClicks(pad.text, "kump jaor");
  QTest::keyClick(pad.text, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(firstLine(), Language::Dialect);
  EXPECT_EQ(pad.rhymes->Word(), "jaor");
  EXPECT_EQ(pad.rhymes->SelectedWord(), "haor");
}

}  // namespace
}  // namespace zizu
