// The writer's own syllable counts in the pad: read from their file into the margin, the line
// split and the rhyme panel, kept and taken away from a word's context menu.

#include <QContextMenuEvent>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTextBlock>
#include <memory>

#include "ui/pad/editor.h"
#include "ui/pad/own_counts_menu.h"
#include "ui/pad/pad_fixture.h"
#include "ui/pad/rhyme_panel.h"
#include "ui/pad/spelling_highlighter.h"
#include "ui/pad/status_line.h"
#include "ui/pad/window.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::MainWindowTest;

// A dialect dictionary with rhymes on "oa"; the pad keeps its text and settings, and reads the own
// counts, in the test's own folder.
class WerkbladOwnCountsTest : public test::PadFoldersTest<MainWindowTest> {
 protected:
  void SetUp() override {
    PadFoldersTest::SetUp();
    WritePadSources(
        "kroa;zn;vr.;de;kroaje;de;kroake;'t;;kraai;\r\n"
        "doa;bw;;;;;;;;daar;\r\n",
        "**\r\noa\r\nao\r\n");
    QDir().mkpath(Path("data/zizuzazaduravid"));
  }

  QString CountsPath() const { return Path("data/zizuzazaduravid/lettergrepen.txt"); }

  // The main window's pad, shown, holding `text` with the cursor at its end.
  Werkblad& PadWith(const QString& text) {
    Werkblad& pad = *Start().Pad();
    pad.ShowPad();
    pad.text->setPlainText(text);
    pad.text->moveCursor(QTextCursor::End);
    WaitForTypingPause();
    return pad;
  }

  // The context menu of the pad's text at character `position`.
  static std::unique_ptr<QMenu> MenuAt(Werkblad& pad, int position) {
    QTextCursor cursor(pad.text->document());
    cursor.setPosition(position);
    return std::unique_ptr<QMenu>(pad.spellingMenu->MenuAt(pad.text->cursorRect(cursor).center()));
  }
  static QAction* Entry(QMenu& menu, const QString& text) {
    for (QAction* a : menu.actions()) {
      if (a->text() == text) return a;
    }
    return nullptr;
  }
};

// The file's counts come before the rules in the margin, the line split and the panel's groups
// and filter.
TEST_F(WerkbladOwnCountsTest, OwnCountsFromTheFileAreUsedEverywhere) {
  test::WriteBytes(CountsPath().toStdString(), "KROA\t2\n");
  Werkblad& pad = PadWith("is kroa\ndoa");
  EXPECT_EQ(pad.text->LineInfo(0).syllables, 3);
  EXPECT_EQ(pad.text->LineInfo(1).syllables, 1);
  EXPECT_EQ(pad.rhymes->Word(), "doa");
  EXPECT_TRUE(pad.rhymes->Lines().contains("2 lettergrepen"))
      << pad.rhymes->Lines().join('|').toStdString();
  EXPECT_FALSE(pad.rhymes->Lines().contains("1 lettergreep"));
  pad.rhymes->syllables->setCurrentIndex(3);  // "2"
  EXPECT_EQ(pad.rhymes->Lines().size(), 2);
  QTest::keyClick(pad.text, Qt::Key_Up);
  EXPECT_EQ(pad.lineSplit->text(), "is kroa — 3 lettergrepen")
      << "a word counted otherwise stands whole";
  EXPECT_TRUE(pad.StatusText().isEmpty()) << pad.StatusText().toStdString();
}

// "Lettergrepen van ‘doa’…" asks for the count and keeps it; the margin follows at once; the same
// menu then offers to take it away again. A cancelled question changes nothing.
TEST_F(WerkbladOwnCountsTest, TheMenuKeepsAndRemovesACount) {
  Werkblad& pad = PadWith("is kroa\ndoa");
  std::unique_ptr<QMenu> menu = MenuAt(pad, 9);  // in "doa"
  EXPECT_EQ(Entry(*menu, "Eigen telling van ‘doa’ verwijderen"), nullptr);
  ASSERT_NE(Entry(*menu, "Lettergrepen van ‘doa’…"), nullptr);
  desktop_.number.reset();
  Entry(*menu, "Lettergrepen van ‘doa’…")->trigger();
  EXPECT_EQ(desktop_.numberQuestions,
            QStringList({"Lettergrepen | Aantal lettergrepen van ‘doa’: | 1 (1 tot 99)"}));
  EXPECT_FALSE(QFile::exists(CountsPath()));

  desktop_.number = 2;
  Entry(*menu, "Lettergrepen van ‘doa’…")->trigger();
  EXPECT_EQ(pad.text->LineInfo(1).syllables, 2);
  EXPECT_EQ(pad.lineSplit->text(), "doa — 2 lettergrepen") << "the cursor's line, counted again";
  EXPECT_EQ(test::ReadBytes(CountsPath().toStdString()), "doa\t2\n");
  // The message takes the status line, then gives it back to the line split.
  EXPECT_EQ(pad.StatusText(), "‘doa’ telt voortaan 2 lettergrepen.");
  EXPECT_FALSE(pad.lineSplit->isVisibleTo(&pad));
  EXPECT_TRUE(QTest::qWaitFor([&] { return pad.lineSplit->isVisibleTo(&pad); },
                              PadStatusLine::MessageMs + 2000));
  EXPECT_TRUE(pad.StatusText().isEmpty());

  menu = MenuAt(pad, 4);  // in "kroa": a word without an own count
  EXPECT_EQ(Entry(*menu, "Eigen telling van ‘kroa’ verwijderen"), nullptr);
  menu = MenuAt(pad, 8);  // at the start of "doa"
  ASSERT_NE(Entry(*menu, "Eigen telling van ‘doa’ verwijderen"), nullptr);
  Entry(*menu, "Eigen telling van ‘doa’ verwijderen")->trigger();
  EXPECT_EQ(pad.text->LineInfo(1).syllables, 1);
  EXPECT_EQ(test::ReadBytes(CountsPath().toStdString()), "");
}

// The menu key opens the text's menu at the cursor, with the entries of the word there.
TEST_F(WerkbladOwnCountsTest, TheMenuKeyOpensTheMenuAtTheCursor) {
  Werkblad& pad = PadWith("is kroa");
  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
  QApplication::sendEvent(pad.text, &key);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(Entry(*menu, "Lettergrepen van ‘kroa’…"), nullptr);
  menu->close();
}

// A broken line is skipped and said once in the status line, naming the file and the line; the
// other lines count.
TEST_F(WerkbladOwnCountsTest, ABrokenLineIsReportedAndSkipped) {
  test::WriteBytes(CountsPath().toStdString(), "kroa twee\ndoa\t3\n");
  Werkblad& pad = PadWith("doa");
  EXPECT_EQ(pad.text->LineInfo(0).syllables, 3);
  EXPECT_TRUE(
      pad.StatusText().startsWith("De eigen lettergrepen in " + CountsPath() + ", regel 1:"))
      << pad.StatusText().toStdString();
}

// Own words and counts written meanwhile by another window, instance or editor are used once
// the text has the focus again, and kept by the pad's next change; a broken line they bring is
// said once.
TEST_F(WerkbladOwnCountsTest, ChangesMadeElsewhereAreSeenAndKept) {
  const std::string words = Path("data/zizuzazaduravid/eigen-woorden.txt").toStdString();
  Werkblad& pad = PadWith("kroa doa xqzw zjoep");
  QTRY_VERIFY_WITH_TIMEOUT(pad.spelling->ready(), 30000);
  QTest::qWait(SpellingHighlighter::PauseMs + 100);
  EXPECT_EQ(pad.spelling->UnknownIn(0), QStringList({"xqzw", "zjoep"}));
  const auto backInTheText = [&pad] {
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(pad.text, &focus);
  };

  const int byTheRules = pad.text->LineInfo(0).syllables;
  test::WriteBytes(CountsPath().toStdString(), "doa\t2\n");
  test::WriteBytes(words, "xqzw\n");
  backInTheText();
  EXPECT_EQ(pad.text->LineInfo(0).syllables, byTheRules + 1);
  EXPECT_EQ(pad.spelling->UnknownIn(0), QStringList({"zjoep"}));

  desktop_.number = 2;
  Entry(*MenuAt(pad, 2), "Lettergrepen van ‘kroa’…")->trigger();
  Entry(*MenuAt(pad, 16), "Toevoegen aan eigen woorden")->trigger();
  EXPECT_EQ(test::ReadBytes(CountsPath().toStdString()), "doa\t2\nkroa\t2\n");
  EXPECT_EQ(test::ReadBytes(words), "xqzw\nzjoep\n");
  EXPECT_EQ(pad.spelling->UnknownIn(0), QStringList());

  QSignalSpy said(pad.spelling, &SpellingHighlighter::notice);
  test::WriteBytes(words, "xqzw\nzjoep\n\xFF\n");
  backInTheText();
  backInTheText();
  QTest::qWait(SpellingHighlighter::PauseMs + 100);
  EXPECT_EQ(said.size(), 1) << "said once";
  EXPECT_EQ(pad.StatusText(), "De eigen woorden in " + QString::fromStdString(words) +
                                  ", regel 3: geen UTF-8-tekst; die regel wordt overgeslagen.");
  EXPECT_EQ(pad.spelling->UnknownIn(0), QStringList());
}

// An own-words file that cannot be read is named in the status line as the counts' file is, once
// the words are loaded; the text is checked without it.
TEST_F(WerkbladOwnCountsTest, AnUnreadableOwnWordsFileIsNamed) {
  const QString words = Path("data/zizuzazaduravid/eigen-woorden.txt");
  QDir().mkpath(words);
  Werkblad& pad = PadWith("kroa xqzw");
  QTRY_VERIFY_WITH_TIMEOUT(pad.spelling->ready(), 30000);
  EXPECT_EQ(pad.StatusText(), "De eigen woorden in " + words +
                                  " kunnen niet worden gelezen (het is een map) en worden niet "
                                  "gebruikt.");
  QTest::qWait(SpellingHighlighter::PauseMs + 100);
  EXPECT_EQ(pad.spelling->UnknownIn(0), QStringList({"xqzw"}));
}

}  // namespace
}  // namespace zizu
