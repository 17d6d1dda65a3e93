#include "ui/pad/recent_files.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include "ui/pad/editor_tools.h"
#include "ui/pad/help_page.h"
#include "ui/pad/pad_fixture.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::PadTest;

// The recent-file entries of the Openen menu, without their numbers.
QStringList Recent(const Werkblad& pad) {
  QStringList entries;
  for (const QAction* action : pad.tools().recentMenu->actions()) {
    if (!action->isSeparator() && action->isEnabled() && !action->text().startsWith("Lijst")) {
      entries << action->text().section(QLatin1Char(' '), 1);
    }
  }
  return entries;
}

// Opened and saved files come first in "Recente bestanden", eight at most, once each, and are
// remembered for the next pad; the Openen button carries the list as its menu.
TEST_F(PadTest, RecentFilesKeepTheLastEight) {
  Werkblad& pad = PadWith(QString());
  const QString folder = QFileInfo(Path("x")).path();
  for (int i = 1; i <= 9; ++i)
    test::WriteBytes(QStringLiteral("%1.txt").arg(i).toStdString(), "doa");
  for (int i = 1; i <= 9; ++i)
    ASSERT_TRUE(pad.document().OpenFile(Path(QStringLiteral("%1.txt").arg(i))));
  ASSERT_TRUE(pad.document().OpenFile(Path("5.txt")));
  ASSERT_TRUE(pad.document().SaveTo(Path("nieuw.txt")));
  QStringList expected;
  for (const char* name : {"nieuw", "5", "9", "8", "7", "6", "4", "3"}) {
    expected << QStringLiteral("%1.txt (%2)").arg(name, folder);
  }
  EXPECT_EQ(Recent(pad), expected);
  auto* bar = pad.findChild<QToolBar*>("werkbalk");
  auto* open = qobject_cast<QToolButton*>(bar->widgetForAction(pad.openAction));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->menu(), pad.tools().recentMenu);

  form_.reset();
  EXPECT_EQ(Recent(*Start().Pad()), expected);
}

// A recent file that is gone is taken off the list with a message naming it; the text stays.
TEST_F(PadTest, MissingRecentFileIsRemovedWithAMessage) {
  test::WriteBytes("weg.txt", "kroa");
  test::WriteBytes("blijft.txt", "doa");
  Werkblad& pad = PadWith(QString());
  ASSERT_TRUE(pad.document().OpenFile(Path("weg.txt")));
  ASSERT_TRUE(pad.document().OpenFile(Path("blijft.txt")));
  ASSERT_TRUE(QFile::remove(Path("weg.txt")));
  EXPECT_FALSE(pad.tools().OpenRecent(FsPath(Path("weg.txt"))));
  EXPECT_EQ(desktop_.messages,
            std::vector<test::FakeDesktop::Message>(
                {Titled(MessageKind::Message, "Het bestand " + Path("weg.txt") +
                                                  " bestaat niet meer; het is uit de recente "
                                                  "bestanden gehaald.")}));
  EXPECT_EQ(RecentFiles::Files(), std::vector<std::filesystem::path>({FsPath(Path("blijft.txt"))}));
  EXPECT_EQ(pad.text->toPlainText(), "doa");
  EXPECT_TRUE(pad.tools().OpenRecent(FsPath(Path("blijft.txt"))));
}

// The file dialogs start in the folder last used, also for a new text and in a new pad.
TEST_F(PadTest, FileDialogsStartInTheFolderLastUsed) {
  QDir().mkpath(Path("liedjes"));
  test::WriteBytes("liedjes/oud.txt", "doa");
  Werkblad& pad = PadWith(QString());
  ASSERT_TRUE(pad.document().OpenFile(Path("liedjes/oud.txt")));
  pad.document().New();
  const QString types = QStringLiteral(" | Tekstbestanden (*.txt);;Alle bestanden (*)");
  pad.openAction->trigger();
  pad.saveAsAction->trigger();
  EXPECT_EQ(desktop_.fileQuestions,
            QStringList({"Openen | " + Path("liedjes") + types,
                         "Opslaan als | " + Path("liedjes/naamloos.txt") + types}));
  form_.reset();
  desktop_.fileQuestions.clear();
  Start().Pad()->openAction->trigger();
  EXPECT_EQ(desktop_.fileQuestions, QStringList({"Openen | " + Path("liedjes") + types}));
}

// The title's unsaved mark comes with a change and goes when the text is saved or undone back
// to its saved state; the caption itself stays as it was.
TEST_F(PadTest, UnsavedMarkFollowsTheSavedState) {
  Werkblad& pad = PadWith(QString());
  EXPECT_EQ(pad.windowTitle(), ":: Werkblad — naamloos[*]");
  QTest::keyClicks(pad.text, "doa");
  EXPECT_TRUE(pad.isWindowModified());
  ASSERT_TRUE(pad.document().SaveTo(Path("lied.txt")));
  EXPECT_FALSE(pad.isWindowModified());
  EXPECT_EQ(pad.windowTitle(), ":: Werkblad — lied.txt[*]");
  QTest::keyClicks(pad.text, "kroa");
  EXPECT_TRUE(pad.isWindowModified());
  QTest::keyClick(pad.text, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(pad.text->toPlainText(), "doa");
  EXPECT_FALSE(pad.isWindowModified());
  QTest::keyClick(pad.text, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(pad.isWindowModified());
  QTest::keyClick(pad.text, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_FALSE(pad.isWindowModified());
}

// F1 opens the pad's own help page: about the margin, the pinned line, the four rhyme kinds,
// the spelling check, printing, finding, zoom and the kept copy; longer than its window, so it
// scrolls.
TEST_F(PadTest, F1OpensThePadsHelpPage) {
  Werkblad& pad = PadWith(QString());
  QTest::keyClick(pad.text, Qt::Key_F1);
  ASSERT_NE(pad.tools().help, nullptr);
  EXPECT_TRUE(pad.tools().help->isVisible());
  EXPECT_EQ(pad.tools().help->windowTitle(), ":: Toelichting — Werkblad");
  const QString help = pad.tools().help->helpText->toPlainText();
  for (const char* part : {"DE MARGE", "rijmletter", "Ctrl+R", "Ctrl+Shift+R", "- Exact rijm: ",
                           "- Klank rijm: ", "- Volrijm: ", "- Klinkerrijm: ", "SPELLING", "Ctrl+P",
                           "Ctrl+Shift+E", "Ctrl+F", "Ctrl+H", "Ctrl+0", "vanzelf bewaard"}) {
    EXPECT_TRUE(help.contains(QString::fromUtf8(part))) << part;
  }
  EXPECT_GT(pad.tools().help->helpText->verticalScrollBar()->maximum(), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == pad.tools().help; }));
  QTest::keyClick(pad.tools().help->helpText, Qt::Key_Escape);
  EXPECT_FALSE(pad.tools().help->isVisible());
}

}  // namespace
}  // namespace zizu
