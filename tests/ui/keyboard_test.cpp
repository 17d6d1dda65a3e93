#include <QPushButton>
#include <QSignalSpy>

#include "ui/main_window_fixture.h"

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
    TForm1& form = Start();
    LookUp(form, c.lookup);
    QTest::keyClick(form.Edit3, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), form.ListBox1);
    ASSERT_EQ(SelectedRow(form.ListBox1), -1);
    QTest::keyClick(form.ListBox1, c.key);
    EXPECT_EQ(SelectedRow(form.ListBox1), c.row);
    EXPECT_GT(form.ListBox2->model()->rowCount(), 0);  // the line's translation is shown
    QTest::keyClick(form.ListBox1, Qt::Key_Down);
    EXPECT_EQ(SelectedRow(form.ListBox1), c.afterDown);
  }
}

TEST_F(KeyboardTest, RightListSelectsItsFirstLineWithTheFirstDown) {
  TForm1& form = Start();
  LookUp(form, "hu");
  form.ListBox1->setFocus();
  QTest::keyClick(form.ListBox1, Qt::Key_Down);
  form.ListBox2->setFocus();
  QTest::keyClick(form.ListBox2, Qt::Key_Down);
  EXPECT_EQ(SelectedRow(form.ListBox2), 0);
}

// The focused list draws its frame in the focus colour; the other one does not.
TEST_F(KeyboardTest, FocusedListShowsItsFocusFrame) {
  TForm1& form = Start();
  const QColor focus = form.ListBox1->palette().color(QPalette::Active, QPalette::Highlight);
  for (ListView* list : {form.ListBox1, form.ListBox2}) {
    list->setFocus();
    ListView* other = list == form.ListBox1 ? form.ListBox2 : form.ListBox1;
    EXPECT_EQ(list->FrameColor(), focus);
    EXPECT_NE(other->FrameColor(), focus);
    const QImage image = list->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, image.height() / 2), focus);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 1), focus);
  }
}

// Enter, Return and Space press the focused push button.
TEST_F(KeyboardTest, EnterAndSpacePressTheFocusedButton) {
  TForm1& form = Start();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    for (QPushButton* button : {form.Button9, form.Button2, form.Button4}) {
      SCOPED_TRACE(button->accessibleName().toStdString() + ", key " + std::to_string(key));
      QSignalSpy clicked(button, &QPushButton::clicked);
      button->setFocus();
      QTest::keyClick(button, key);
      EXPECT_EQ(clicked.count(), 1);
    }
  }
  form.Button3->setFocus();
  QTest::keyClick(form.Button3, Qt::Key_Return);  // "Einde"
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace zizu
