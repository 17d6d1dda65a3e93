#include <QPushButton>
#include <QSignalSpy>

#include "store/errors.h"
#include "ui/common/line_edit.h"
#include "ui/main_window/main_window_fixture.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::MainWindowTest;

const QString kMainLine = QStringLiteral("    hoes   (zn)\t(Brimmels)");

class WiringTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    WriteSampleSources();
  }

  void PressCtrlC(QWidget* focus) {
    focus->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), focus);
    QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
  }

  // Looks up "huis" and selects it: the right list then shows its translation.
  MainWindow& StartWithTranslation() {
    MainWindow& form = Start();
    QTest::keyClicks(form.lookupEdit, "hu");
    QTest::keyClick(form.lookupEdit, Qt::Key_Return);
    form.resultList->setFocus();
    QTest::keyClick(form.resultList, Qt::Key_Down);
    return form;
  }
};

TEST_F(WiringTest, TypedCapitalsBecomeSmallAndEnterStartsTheSearch) {
  struct Case {
    const char* name;
    bool lookup;
    const char* typed;
    QStringList results;
  } cases[] = {
      {"lookup", true, "HU", {"huis"}},
      {"rhyme", false, "OA", {"boa", "kloa"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainWindow& form = Start();
    if (!c.lookup) {
      form.sourceLanguageBox->setFocus();
      QTest::keyClick(form.sourceLanguageBox, Qt::Key_Down);  // the dialect as source
    }
    LineEdit* edit = c.lookup ? form.lookupEdit : form.rhymeEdit;
    LineEdit* other = c.lookup ? form.rhymeEdit : form.lookupEdit;
    other->setText("ander");
    QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);
    QTest::keyClicks(edit, c.typed);
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed).toLower());
    QTest::keyClick(edit, Qt::Key_Return);

    EXPECT_EQ(returnPressed.count(),
              0);  // swallowed: the edit never sees the Enter
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed).toLower());
    EXPECT_TRUE(other->text().isEmpty());
    QStringList rows = Rows(form.resultList);
    rows.sort();
    EXPECT_EQ(rows, c.results);
    EXPECT_EQ(form.countDisplay->text(), QString("[%1]").arg(c.results.size()));
  }
}

TEST_F(WiringTest, ButtonsStartTheSearchesOnTheEditsText) {
  MainWindow& form = Start();
  form.lookupEdit->setText("Hu");  // pasted: lower-cased when the lookup starts
  form.lookupButton->click();
  EXPECT_EQ(Rows(form.resultList), QStringList({"huis"}));
  EXPECT_EQ(form.lookupEdit->text(), "hu");
  form.rhymeEdit->setText("aas");
  form.rhymeButton->click();
  EXPECT_EQ(Rows(form.resultList), QStringList({"kaas"}));
  EXPECT_TRUE(form.lookupEdit->text().isEmpty());
  EXPECT_EQ(form.countDisplay->text(), "[1]");
}

TEST_F(WiringTest, SelectingAResultShowsItsTranslation) {
  MainWindow& form = StartWithTranslation();
  ASSERT_EQ(Rows(form.translationList).size(), 5);
  EXPECT_EQ(Rows(form.translationList)[1], kMainLine);

  form.resultList->clearSelection();  // no line selected: the translation goes
  EXPECT_EQ(form.translationList->model()->rowCount(), 0);
  const QRect line = form.resultList->visualRect(form.resultList->model()->index(0, 0));
  QTest::mouseClick(form.resultList->viewport(), Qt::LeftButton, {}, line.center());
  EXPECT_EQ(Rows(form.translationList).size(), 5);
}

// What Ctrl+C puts on the clipboard and into copyBuffer, by focused control and
// selected line. An empty copy text empties copyBuffer and leaves on the clipboard
// what was there; a selection in a search edit is that edit's own copy and
// leaves copyBuffer as it was.
TEST_F(WiringTest, CtrlCCopiesFromTheFocusedControlOnly) {
  MainWindow& form = StartWithTranslation();
  const QString kept = QStringLiteral("voorheen");
  struct Case {
    const char* name;
    QWidget* focus;
    int rightRow;       // the right list's selected line; -1 for none
    const char* edit3;  // the lookup edit's selected text (all of its text)
    QString clipboard;
    QString edit1;
  } cases[] = {
      {"left list", form.resultList, 1, "", "huis", "huis"},
      {"right list, dialect main line", form.translationList, 1, "", "hoes", "hoes"},
      {"right list, plural line", form.translationList, 3, "", "hoezer, x", "hoezer, x"},
      {"right list, separator", form.translationList, 0, "", kept, ""},
      {"right list, nothing selected", form.translationList, -1, "", kept, ""},
      {"lookup edit, selection", form.lookupEdit, 1, "hu", "hu", kept},
      {"lookup edit, no selection", form.lookupEdit, 1, "", kept, ""},
      {"rhyme edit, selection", form.rhymeEdit, 1, "", "oa", kept},
      {"button", form.lookupButton, 1, "hu", kept, ""},
  };
  form.rhymeEdit->setText("oa");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.translationList->setFocus();
    if (c.rightRow < 0)
      form.translationList->clearSelection();
    else
      form.translationList->setCurrentIndex(form.translationList->model()->index(c.rightRow, 0));
    form.lookupEdit->setText(c.edit3);
    form.lookupEdit->selectAll();
    form.rhymeEdit->selectAll();
    desktop_.clipboard = kept;
    form.copyBuffer->setText(kept);
    PressCtrlC(c.focus);
    EXPECT_EQ(desktop_.clipboard, c.clipboard);
    EXPECT_EQ(form.copyBuffer->text(), c.edit1);
  }
  EXPECT_TRUE(desktop_.messages.empty());
}

TEST_F(WiringTest, ClipboardFailureGoesToTheErrorReport) {
  MainWindow& form = StartWithTranslation();
  struct BusyClipboard : test::FakeDesktop {
    void SetClipboardText(const QString&) override { throw IoError("Het klembord is bezet."); }
  } busy;
  PressCtrlC(form.resultList);
  EXPECT_EQ(form.copyBuffer->text(), "huis");
  ASSERT_EQ(busy.messages.size(), 1u);
  EXPECT_EQ(busy.messages[0], Titled(MessageKind::ErrorReport, "Het klembord is bezet."));
}

// The search edits' key filter: only A–Z are lowered; Enter is taken (made 0)
// to start the search.
TEST(SearchKeyTest, LowersAsciiOnlyAndTakesEnter) {
  for (auto [typed, kept] :
       {std::pair{u'O', u'o'}, {u'o', u'o'}, {u'\u00D6', u'\u00D6'}, {u' ', u' '}}) {
    char16_t key = typed;
    EXPECT_FALSE(TakeSearchKey(key));
    EXPECT_EQ(key, kept);
  }
  char16_t enter = kEnterKey;
  EXPECT_TRUE(TakeSearchKey(enter));
  EXPECT_EQ(enter, 0);
}

// A search empties the translation list along with the results.
TEST_F(WiringTest, SearchesClearTheTranslation) {
  MainWindow& form = StartWithTranslation();
  ASSERT_GT(form.translationList->model()->rowCount(), 0);
  form.rhymeEdit->setText("oa");
  form.rhymeButton->click();
  EXPECT_EQ(form.translationList->model()->rowCount(), 0);
}

TEST_F(WiringTest, InfoCountsTheForms) {
  MainWindow& form = Start();
  form.infoButton->click();
  EXPECT_EQ(form.Store().formCount, 5);  // four headwords and one form
}

}  // namespace
}  // namespace zizu
