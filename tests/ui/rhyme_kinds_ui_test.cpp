// The main window's "Soort rijm" selector with the kinds by ear: their lines and count.

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "ui/main_window_fixture.h"

namespace zizu {
namespace {

using test::SampleWindowTest;

// Types `text` into the rhyme edit and presses Enter.
void Rhyme(TForm1& form, const char* text) {
  form.Edit4->setFocus();
  form.Edit4->clear();
  QTest::keyClicks(form.Edit4, text);
  QTest::keyClick(form.Edit4, Qt::Key_Return);
}

TEST_F(SampleWindowTest, KindsByEarFillTheListAndTheCount) {
  TForm1& form = Start();
  PickDialectAsSource(form);
  form.ComboBox3->setCurrentText("Volrijm");
  Rhyme(form, "boa");
  EXPECT_EQ(Rows(form.ListBox1), QStringList({"kloa"}));  // "boa" itself is left out
  EXPECT_EQ(form.Edit6->text(), "[1]");

  form.ComboBox1->setCurrentText("Nederlands");
  form.ComboBox3->setCurrentText("Klinkerrijm");
  Rhyme(form, "kaas");
  EXPECT_EQ(Rows(form.ListBox1), QStringList({"klaar"}));
  EXPECT_EQ(form.Edit6->text(), "[1]");
}

}  // namespace
}  // namespace zizu
