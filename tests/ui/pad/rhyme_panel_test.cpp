// The pad's rhyme panel on the Dutch word list, its frequencies and the writer's own words: the
// list loaded off the interface thread, the rare words folded, a missing list said once.

#include "ui/pad/rhyme_panel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QSignalSpy>
#include <memory>
#include <string>

#include "ui/pad/editor.h"
#include "ui/pad/pad_fixture.h"
#include "ui/pad/rhyme_list_model.h"
#include "ui/pad/spelling_highlighter.h"
#include "ui/pad/spelling_menu.h"
#include "ui/pad/window.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::MainWindowTest;

constexpr char kList[] = "kwijt\nstrijd\nvlijt\nkrijt\nwijd\nbijt\nNAVO\n";
constexpr char kCounts[] = "bijt\t50\nkwijt\t939\nstrijd\t647\nvlijt\t4\nwijd\t100\n";
constexpr int kDutch = 1;  // the pad's language selector: "Nederlands"

// A dictionary with Dutch "tijd" and "strijd" and dialect "jaor" and "haor"; the word list and
// the lexicon's counts in the test's own folder, the word list a pipe that the test fills when
// it wants the load to end.
class RhymePanelTest : public test::PadFoldersTest<MainWindowTest> {
 protected:
  void SetUp() override {
    PadFoldersTest::SetUp();
    WritePadSources(
        "tied;zn;vr.;de;;;;;;tijd;\r\n"
        "sjtried;zn;;;;;;;;strijd;\r\n"
        "jaor;zn;onz.;'t;;;;;;jaar;\r\n"
        "haor;zn;onz.;'t;;;;;;haar;\r\n",
        "**\r\n");
    QDir().mkpath(Path("data/zizuzazaduravid"));
    test::WriteBytes(Path("tabel").toStdString(), kCounts);
    oldList_ = qgetenv("ZIZU_WOORDENLIJST");
    oldCounts_ = qgetenv("ZIZU_FREQUENTIES");
    qputenv("ZIZU_FREQUENTIES", Path("tabel").toUtf8());
  }

  void TearDown() override {
    Feed(false);  // a load still waiting for the pipe ends
    PadFoldersTest::TearDown();
    qputenv("ZIZU_WOORDENLIJST", oldList_);
    qputenv("ZIZU_FREQUENTIES", oldCounts_);
  }

  // The word list is the pipe `pipe_`; the load waits until Feed fills it.
  void ListThroughPipe() {
    pipe_ = Path("woordenlijst").toStdString();
    ASSERT_EQ(mkfifo(pipe_.c_str(), 0600), 0);
    qputenv("ZIZU_WOORDENLIJST", QByteArray::fromStdString(pipe_));
  }
  // Writes the list into the pipe once a load reads it (with `wait`, waiting for the load to
  // open it).
  void Feed(bool wait = true) {
    if (pipe_.empty()) return;
    int fd = -1;
    const auto opened = [&] { return (fd = open(pipe_.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; };
    if (!(wait ? QTest::qWaitFor(opened) : opened())) return;  // nobody reads it
    EXPECT_EQ(write(fd, kList, sizeof kList - 1), static_cast<ssize_t>(sizeof kList - 1));
    close(fd);
    pipe_.clear();
  }

  // The main window's pad in `language`, holding `text` with the cursor at its end.
  Werkblad& PadWith(const QString& text, int language = kDutch) {
    Werkblad& pad = *Start().Pad();
    pad.ShowPad();
    pad.language->setCurrentIndex(language);
    pad.text->setPlainText(text);
    pad.text->moveCursor(QTextCursor::End);
    WaitForTypingPause();
    return pad;
  }

  static bool Loading(Werkblad& pad) { return pad.rhymes->loading->isVisibleTo(pad.rhymes); }

 private:
  std::string pipe_;
  QByteArray oldList_;
  QByteArray oldCounts_;
};

// Until the list is there the dictionary's rhymes serve and the panel says it loads; then the
// list's words come in, the common first, the rare folded: the keys reach the fold, Enter opens
// it, and neither Ctrl+R nor Enter ever takes it for a word.
TEST_F(RhymePanelTest, TheListLoadsOffTheThreadAndFoldsItsRareWords) {
  ListThroughPipe();
  Werkblad& pad = PadWith("de tijd");
  ASSERT_EQ(pad.rhymes->Word(), "tijd");
  EXPECT_TRUE(Loading(pad));
  EXPECT_EQ(pad.rhymes->loading->text(), "Woordenlijst wordt geladen\u2026");
  EXPECT_EQ(pad.rhymes->Lines(), QStringList({"1 lettergreep", "strijd — sjtried"}));

  Feed();
  ASSERT_TRUE(QTest::qWaitFor([&pad] { return !Loading(pad); }));
  EXPECT_EQ(pad.rhymes->Lines(), QStringList({"1 lettergreep", "kwijt", "strijd — sjtried", "wijd",
                                              "bijt", "Nog 2 zeldzame woorden\u2026"}));

  QTest::keyClick(pad.text, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(pad.rhymes->SelectedWord(), "kwijt");
  QTest::keyClick(pad.rhymes->list, Qt::Key_End);
  EXPECT_EQ(pad.rhymes->list->currentIndex().data().toString(), "Nog 2 zeldzame woorden\u2026");
  EXPECT_EQ(pad.rhymes->SelectedWord(), "") << "the fold is no word";
  QTest::keyClick(pad.rhymes->list, Qt::Key_Up);
  EXPECT_EQ(pad.rhymes->SelectedWord(), "bijt");
  QTest::keyClick(pad.rhymes->list, Qt::Key_Down);
  QTest::keyClick(pad.rhymes->list, Qt::Key_Return);
  EXPECT_EQ(pad.rhymes->Lines().mid(5), QStringList({"vlijt", "krijt"}));
  EXPECT_EQ(pad.rhymes->SelectedWord(), "vlijt");
  EXPECT_EQ(pad.text->toPlainText(), "de tijd") << "opening the fold inserts nothing";
  QTest::keyClick(pad.rhymes->list, Qt::Key_Return);
  EXPECT_EQ(pad.text->toPlainText(), "de tijd vlijt");
}

// A click opens a fold too, and the double click it began chooses nothing.
TEST_F(RhymePanelTest, AClickOpensTheFold) {
  qputenv("ZIZU_WOORDENLIJST", Path("lijst").toUtf8());
  test::WriteBytes(Path("lijst").toStdString(), kList);
  Werkblad& pad = PadWith("de tijd");
  ASSERT_TRUE(QTest::qWaitFor([&pad] { return pad.rhymes->Lines().size() == 6; }));
  const QRect fold = pad.rhymes->list->visualRect(pad.rhymes->list->model()->index(5, 0));
  QTest::mouseClick(pad.rhymes->list->viewport(), Qt::LeftButton, {}, fold.center());
  EXPECT_EQ(pad.rhymes->Lines().size(), 7);
  QTest::mouseDClick(pad.rhymes->list->viewport(), Qt::LeftButton, {}, fold.center());
  EXPECT_EQ(pad.text->toPlainText(), "de tijd");
}

// The writer's own words rhyme in either language, marked as theirs, and a word added to them
// in the pad is among the rhymes at once.
TEST_F(RhymePanelTest, OwnWordsAreRhymesAtOnce) {
  qputenv("ZIZU_WOORDENLIJST", Path("lijst").toUtf8());
  test::WriteBytes(Path("lijst").toStdString(), kList);
  test::WriteBytes(Path("data/zizuzazaduravid/eigen-woorden.txt").toStdString(), "wjaor\n");
  Werkblad& pad = PadWith("det jaor", 0);
  EXPECT_EQ(pad.rhymes->Lines(),
            QStringList({"1 lettergreep", "haor — haar", "wjaor — eigen woord"}));

  pad.language->setCurrentIndex(kDutch);
  pad.text->setPlainText("zwijt de tijd");
  pad.text->moveCursor(QTextCursor::End);
  WaitForTypingPause();
  ASSERT_TRUE(QTest::qWaitFor([&pad] { return pad.rhymes->Lines().contains("kwijt"); }));
  ASSERT_TRUE(QTest::qWaitFor([&pad] { return pad.spelling->ready(); }, 30000));
  ASSERT_TRUE(QTest::qWaitFor([&pad] { return !pad.spelling->UnknownIn(0).isEmpty(); }));
  QTextCursor cursor(pad.text->document());
  cursor.setPosition(2);  // in "zwijt"
  const std::unique_ptr<QMenu> menu(
      pad.spellingMenu->MenuAt(pad.text->cursorRect(cursor).center()));
  QAction* add = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text() == "Toevoegen aan eigen woorden") add = action;
  }
  ASSERT_NE(add, nullptr);
  add->trigger();
  EXPECT_TRUE(pad.rhymes->Lines().contains("zwijt — eigen woord"))
      << pad.rhymes->Lines().join('|').toStdString();
}

// Without the list the status line says so once, naming the file, and the dictionary serves.
TEST_F(RhymePanelTest, AMissingListIsSaidOnce) {
  qputenv("ZIZU_WOORDENLIJST", Path("geen-lijst").toUtf8());
  Werkblad& pad = PadWith("de tijd");
  const QString notice = "De woordenlijst \"" + Path("geen-lijst") +
                         "\" ontbreekt of kan niet worden gelezen (pakket wdutch).";
  ASSERT_TRUE(QTest::qWaitFor([&pad] { return !Loading(pad); }));
  EXPECT_EQ(pad.StatusText(), notice);
  EXPECT_EQ(pad.rhymes->Lines(), QStringList({"1 lettergreep", "strijd — sjtried"}));
  QSignalSpy said(pad.rhymes, &RhymePanel::notice);
  pad.text->setPlainText("de strijd");
  pad.text->moveCursor(QTextCursor::End);
  WaitForTypingPause();
  QTest::qWait(50);
  EXPECT_EQ(pad.rhymes->Word(), "strijd");
  EXPECT_EQ(said.size(), 0) << "said once";
}

// The model's rows over groups with folds: headings, words, the fold in their place until it is
// opened, the rows after it moved on; the own words' and names' marks where a translation stands.
TEST(RhymeListModelTest, FoldsStandInTheirGroupsUntilOpened) {
  const auto rhyme = [](const char16_t* text, RhymeSource source = RhymeSource::ListWord) {
    return PadRhyme{{text, LineKind::DutchWord, 0}, u"", source};
  };
  PadRhymes rhymes;
  rhymes.groups.push_back(
      {1,
       {rhyme(u"kwijt"), rhyme(u"glijt", RhymeSource::OwnWord), rhyme(u"vlijt"), rhyme(u"krijt")},
       u"1 lettergreep",
       2});
  rhymes.groups.push_back(
      {2, {rhyme(u"Sint-Brijt", RhymeSource::ListName), rhyme(u"beleid")}, u"2 lettergrepen", 0});
  RhymeListModel model;
  model.Reset(&rhymes);
  const auto rows = [&model] {
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row) {
      const QModelIndex index = model.index(row, 0);
      const QString mark = index.data(RhymeListModel::kTranslationRole).toString();
      shown << (model.IsHeading(row) ? "# "
                : model.IsFold(row)  ? "~ "
                                     : "") +
                   index.data().toString() + (mark.isEmpty() ? "" : " (" + mark + ")");
    }
    return shown;
  };
  EXPECT_EQ(rows(), QStringList({"# 1 lettergreep", "kwijt", "glijt (eigen woord)",
                                 "~ Nog 2 zeldzame woorden\u2026", "# 2 lettergrepen",
                                 "Sint-Brijt (naam)", "beleid"}));
  EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable);
  EXPECT_TRUE(model.flags(model.index(3, 0)) & Qt::ItemIsSelectable) << "the keys reach the fold";
  model.Open(2);  // not a fold: nothing
  model.Open(3);
  EXPECT_EQ(rows(), QStringList({"# 1 lettergreep", "kwijt", "glijt (eigen woord)", "vlijt",
                                 "krijt", "# 2 lettergrepen", "Sint-Brijt (naam)", "beleid"}));
}

}  // namespace
}  // namespace zizu
