#include <QClipboard>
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

    EXPECT_EQ(returnPressed.count(), 0);  // swallowed: the edit never sees the Enter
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

TEST_F(WiringTest, CtrlCCopiesFromTheFocusedControlOnly) {
  TForm1& form = StartWithTranslation();
  form.ListBox2->setCurrentIndex(form.ListBox2->model()->index(1, 0));
  form.Edit3->selectAll();
  form.Edit4->setText("oa");
  form.Edit4->selectAll();
  struct Case {
    const char* name;
    QWidget* focus;
    QString copied;
  } cases[] = {
      {"left list", form.ListBox1, "huis"}, {"right list", form.ListBox2, "hoes  "},
      {"lookup edit", form.Edit3, ""},      {"rhyme edit", form.Edit4, ""},
      {"button", form.Button9, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QGuiApplication::clipboard()->setText("voorheen");
    form.Edit1->setText("voorheen");
    PressCtrlC(c.focus);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied);
    EXPECT_EQ(form.Edit1->text(), c.copied);
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(WiringTest, ClipboardFailureGoesToTheErrorReport) {
  TForm1& form = StartWithTranslation();
  form.setClipboardText = [](const QString&) { throw IoError("Het klembord is bezet."); };
  PressCtrlC(form.ListBox1);
  EXPECT_EQ(form.Edit1->text(), "huis");
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], Message(MessageKind::ErrorReport, "Het klembord is bezet."));
}

TEST_F(WiringTest, InfoCountsTheForms) {
  TForm1& form = Start();
  form.Button4->click();
  EXPECT_EQ(form.store().aantalwoorden, 5);  // four headwords and one form
}

}  // namespace
}  // namespace zizu
