#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include "ui/main_window/help_window.h"
#include "ui/main_window/info_window.h"
#include "ui/main_window/main_window_fixture.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::SampleWindowTest;

using KeyboardTest = SampleWindowTest;

// Right after Shift+Tab into a list nothing is selected there: the first Down or Home selects the
// first line, Up or End the last, also in a list of one line; the next Down moves on from there.
TEST_F(KeyboardTest, FirstArrowKeySelectsTheFirstOrTheLastLine) {
  struct Case {
    const char* name;
    const char* lookup;
    Qt::Key key;
    int row;
    int afterDown;
  } cases[] = {
      {"Down, two lines", "k", Qt::Key_Down, 0, 1}, {"Home, two lines", "k", Qt::Key_Home, 0, 1},
      {"Up, two lines", "k", Qt::Key_Up, 1, 1},     {"End, two lines", "k", Qt::Key_End, 1, 1},
      {"Down, one line", "hu", Qt::Key_Down, 0, 0}, {"Home, one line", "hu", Qt::Key_Home, 0, 0},
      {"Up, one line", "hu", Qt::Key_Up, 0, 0},     {"End, one line", "hu", Qt::Key_End, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainWindow& form = Start();
    LookUp(form, c.lookup);
    QTest::keyClick(form.lookupEdit, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), form.resultList);
    ASSERT_EQ(SelectedRow(form.resultList), -1);
    QTest::keyClick(form.resultList, c.key);
    EXPECT_EQ(SelectedRow(form.resultList), c.row);
    EXPECT_GT(form.translationList->model()->rowCount(), 0);  // the line's translation is shown
    QTest::keyClick(form.resultList, Qt::Key_Down);
    EXPECT_EQ(SelectedRow(form.resultList), c.afterDown);
  }
}

TEST_F(KeyboardTest, RightListSelectsItsFirstLineWithTheFirstDown) {
  MainWindow& form = Start();
  LookUp(form, "hu");
  form.resultList->setFocus();
  QTest::keyClick(form.resultList, Qt::Key_Down);
  form.translationList->setFocus();
  QTest::keyClick(form.translationList, Qt::Key_Down);
  EXPECT_EQ(SelectedRow(form.translationList), 0);
}

// The focused list draws its frame in the focus colour; the other one does not.
TEST_F(KeyboardTest, FocusedListShowsItsFocusFrame) {
  MainWindow& form = Start();
  const QColor focus = form.resultList->palette().color(QPalette::Active, QPalette::Highlight);
  for (ListView* list : {form.resultList, form.translationList}) {
    list->setFocus();
    ListView* other = list == form.resultList ? form.translationList : form.resultList;
    EXPECT_EQ(list->FrameColor(), focus);
    EXPECT_NE(other->FrameColor(), focus);
    const QImage image = list->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, image.height() / 2), focus);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 1), focus);
  }
}

// Enter, Return and Space press the focused push button.
TEST_F(KeyboardTest, EnterAndSpacePressTheFocusedButton) {
  MainWindow& form = Start();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    for (QPushButton* button : {form.lookupButton, form.rhymeButton, form.infoButton}) {
      SCOPED_TRACE(button->accessibleName().toStdString() + ", key " + std::to_string(key));
      QSignalSpy clicked(button, &QPushButton::clicked);
      button->setFocus();
      QTest::keyClick(button, key);
      EXPECT_EQ(clicked.count(), 1);
    }
  }
  form.endButton->setFocus();
  QTest::keyClick(form.endButton, Qt::Key_Return);  // "Einde"
  EXPECT_FALSE(form.isVisible());
}

// At start the focus is on the empty left list: what the user types goes to the lookup edit,
// through its filter (capitals become small), and the focus with it. A list with lines keeps its
// keys.
TEST_F(KeyboardTest, TypingIntoTheEmptyLeftListGoesToTheLookupEdit) {
  MainWindow& form = Start();
  ASSERT_EQ(QApplication::focusWidget(), form.resultList);
  QTest::keyClicks(form.resultList, "HU");
  EXPECT_EQ(QApplication::focusWidget(), form.lookupEdit);
  EXPECT_EQ(form.lookupEdit->text(), "hu");
  QTest::keyClick(form.lookupEdit, Qt::Key_Return);
  ASSERT_EQ(Rows(form.resultList), QStringList({"huis"}));
  form.resultList->setFocus();
  QTest::keyClick(form.resultList, Qt::Key_X);
  EXPECT_EQ(QApplication::focusWidget(), form.resultList);
  EXPECT_EQ(form.lookupEdit->text(), "hu");
}

// Down in either search edit goes into the left list with its first line selected (and its
// translation shown); with no results it stays in the edit.
TEST_F(KeyboardTest, DownInASearchEditEntersTheResults) {
  struct Case {
    const char* name;
    bool lookup;
    const char* typed;
    bool found;
  } cases[] = {
      {"lookup edit", true, "k", true},
      {"rhyme edit", false, "aas", true},
      {"lookup edit, nothing found", true, "zzz", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainWindow& form = Start();
    LineEdit* edit = c.lookup ? form.lookupEdit : form.rhymeEdit;
    edit->setFocus();
    QTest::keyClicks(edit, c.typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Down);
    if (!c.found) {
      EXPECT_EQ(QApplication::focusWidget(), edit);
      continue;
    }
    EXPECT_EQ(QApplication::focusWidget(), form.resultList);
    EXPECT_EQ(SelectedRow(form.resultList), 0);
    EXPECT_GT(form.translationList->model()->rowCount(), 0);
  }
}

// F1 opens the help window from the main window and from the info and help windows.
TEST_F(KeyboardTest, F1OpensTheHelpFromEveryWindow) {
  MainWindow& form = Start();
  InfoWindow info(form.Store());
  HelpWindow help;
  helpWindow = &help;
  for (QWidget* window :
       {static_cast<QWidget*>(&form), static_cast<QWidget*>(&info), static_cast<QWidget*>(&help)}) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    help.hide();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
  }
  helpWindow = nullptr;
}

// "Rijmwoorden zoeken" leaves the focus in the left list, on its new results.
TEST_F(KeyboardTest, RhymeSearchFromTheMenuFocusesTheResults) {
  MainWindow& form = Start();
  LookUp(form, "huis");
  form.resultList->setFocus();
  QTest::keyClick(form.resultList, Qt::Key_Down);
  const QPoint at =
      form.translationList->visualRect(form.translationList->model()->index(1, 0)).center();
  form.ShowListMenu(form.translationList, at);
  ASSERT_TRUE(form.rhymesMenuAction->isVisible());
  form.listMenu->close();
  form.rhymesMenuAction->trigger();
  EXPECT_EQ(form.rhymeEdit->text(), "oes");  // the rhyme part of hoes
  EXPECT_EQ(QApplication::focusWidget(), form.resultList);
}

}  // namespace
}  // namespace zizu
