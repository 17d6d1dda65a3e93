#include <QPushButton>
#include <QSignalSpy>

#include "store/errors.h"
#include "ui/line_edit.h"
#include "ui/main_window_fixture.h"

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
  TForm1& StartWithTranslation() {
    TForm1& form = Start();
    QTest::keyClicks(form.Edit3, "hu");
    QTest::keyClick(form.Edit3, Qt::Key_Return);
    form.ListBox1->setFocus();
    QTest::keyClick(form.ListBox1, Qt::Key_Down);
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
    TForm1& form = Start();
    if (!c.lookup) {
      form.ComboBox1->setFocus();
      QTest::keyClick(form.ComboBox1, Qt::Key_Down);  // the dialect as source
    }
    LineEdit* edit = c.lookup ? form.Edit3 : form.Edit4;
    LineEdit* other = c.lookup ? form.Edit4 : form.Edit3;
    other->setText("ander");
    QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);
    QTest::keyClicks(edit, c.typed);
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed).toLower());
    QTest::keyClick(edit, Qt::Key_Return);

    EXPECT_EQ(returnPressed.count(),
              0);  // swallowed: the edit never sees the Enter
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed).toLower());
    EXPECT_TRUE(other->text().isEmpty());
    QStringList rows = Rows(form.ListBox1);
    rows.sort();
    EXPECT_EQ(rows, c.results);
    EXPECT_EQ(form.Edit6->text(), QString("[%1]").arg(c.results.size()));
  }
}

TEST_F(WiringTest, ButtonsStartTheSearchesOnTheEditsText) {
  TForm1& form = Start();
  form.Edit3->setText("Hu");  // pasted: lower-cased when the lookup starts
  form.Button9->click();
  EXPECT_EQ(Rows(form.ListBox1), QStringList({"huis"}));
  EXPECT_EQ(form.Edit3->text(), "hu");
  form.Edit4->setText("aas");
  form.Button2->click();
  EXPECT_EQ(Rows(form.ListBox1), QStringList({"kaas"}));
  EXPECT_TRUE(form.Edit3->text().isEmpty());
  EXPECT_EQ(form.Edit6->text(), "[1]");
}

TEST_F(WiringTest, SelectingAResultShowsItsTranslation) {
  TForm1& form = StartWithTranslation();
  ASSERT_EQ(Rows(form.ListBox2).size(), 5);
  EXPECT_EQ(Rows(form.ListBox2)[1], kMainLine);

  form.ListBox1->clearSelection();  // no line selected: the translation goes
  EXPECT_EQ(form.ListBox2->model()->rowCount(), 0);
  const QRect line = form.ListBox1->visualRect(form.ListBox1->model()->index(0, 0));
  QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, line.center());
  EXPECT_EQ(Rows(form.ListBox2).size(), 5);
}

// What Ctrl+C puts on the clipboard and into Edit1, by focused control and
// selected line. An empty copy text empties Edit1 and leaves on the clipboard
// what was there; a selection in a search edit is that edit's own copy and
// leaves Edit1 as it was.
TEST_F(WiringTest, CtrlCCopiesFromTheFocusedControlOnly) {
  TForm1& form = StartWithTranslation();
  const QString kept = QStringLiteral("voorheen");
  struct Case {
    const char* name;
    QWidget* focus;
    int rightRow;       // the right list's selected line; -1 for none
    const char* edit3;  // the lookup edit's selected text (all of its text)
    QString clipboard;
    QString edit1;
  } cases[] = {
      {"left list", form.ListBox1, 1, "", "huis", "huis"},
      {"right list, dialect main line", form.ListBox2, 1, "", "hoes", "hoes"},
      {"right list, plural line", form.ListBox2, 3, "", "hoezer, x", "hoezer, x"},
      {"right list, separator", form.ListBox2, 0, "", kept, ""},
      {"right list, nothing selected", form.ListBox2, -1, "", kept, ""},
      {"lookup edit, selection", form.Edit3, 1, "hu", "hu", kept},
      {"lookup edit, no selection", form.Edit3, 1, "", kept, ""},
      {"rhyme edit, selection", form.Edit4, 1, "", "oa", kept},
      {"button", form.Button9, 1, "hu", kept, ""},
  };
  form.Edit4->setText("oa");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.ListBox2->setFocus();
    if (c.rightRow < 0)
      form.ListBox2->clearSelection();
    else
      form.ListBox2->setCurrentIndex(form.ListBox2->model()->index(c.rightRow, 0));
    form.Edit3->setText(c.edit3);
    form.Edit3->selectAll();
    form.Edit4->selectAll();
    desktop_.clipboard = kept;
    form.Edit1->setText(kept);
    PressCtrlC(c.focus);
    EXPECT_EQ(desktop_.clipboard, c.clipboard);
    EXPECT_EQ(form.Edit1->text(), c.edit1);
  }
  EXPECT_TRUE(desktop_.messages.empty());
}

TEST_F(WiringTest, ClipboardFailureGoesToTheErrorReport) {
  TForm1& form = StartWithTranslation();
  struct BusyClipboard : test::FakeDesktop {
    void SetClipboardText(const QString&) override { throw IoError("Het klembord is bezet."); }
  } busy;
  PressCtrlC(form.ListBox1);
  EXPECT_EQ(form.Edit1->text(), "huis");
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
  TForm1& form = StartWithTranslation();
  ASSERT_GT(form.ListBox2->model()->rowCount(), 0);
  form.Edit4->setText("oa");
  form.Button2->click();
  EXPECT_EQ(form.ListBox2->model()->rowCount(), 0);
}

TEST_F(WiringTest, InfoCountsTheForms) {
  TForm1& form = Start();
  form.Button4->click();
  EXPECT_EQ(form.Store().aantalwoorden, 5);  // four headwords and one form
}

}  // namespace
}  // namespace zizu
