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
void Rhyme(MainWindow& form, const char* text) {
  form.rhymeEdit->setFocus();
  form.rhymeEdit->clear();
  QTest::keyClicks(form.rhymeEdit, text);
  QTest::keyClick(form.rhymeEdit, Qt::Key_Return);
}

TEST_F(SampleWindowTest, KindsByEarFillTheListAndTheCount) {
  MainWindow& form = Start();
  PickDialectAsSource(form);
  form.rhymeKindBox->setCurrentText("Volrijm");
  Rhyme(form, "boa");
  EXPECT_EQ(Rows(form.resultList), QStringList({"kloa"}));  // "boa" itself is left out
  EXPECT_EQ(form.countDisplay->text(), "[1]");

  form.sourceLanguageBox->setCurrentText("Nederlands");
  form.rhymeKindBox->setCurrentText("Klinkerrijm");
  Rhyme(form, "kaas");
  EXPECT_EQ(Rows(form.resultList), QStringList({"klaar"}));
  EXPECT_EQ(form.countDisplay->text(), "[1]");
}

}  // namespace
}  // namespace zizu
