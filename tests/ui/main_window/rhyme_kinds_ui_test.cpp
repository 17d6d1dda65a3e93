// The main window's "Soort rijm" selector with the kinds by ear: their lines and count.

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "search/sound_rhymes.h"
#include "ui/main_window/main_window_fixture.h"

namespace zizu {
namespace {

using namespace ui;  // the windows under test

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
  for (const Language language : {Language::Dialect, Language::Dutch})
    EXPECT_FALSE(SoundRhymesReady(form.Store(), language)) << "nothing by ear at start";
  form.rhymeKindBox->setCurrentText("Volrijm");
  // Choosing a kind by ear works out its index off the interface thread, for both languages.
  form.WaitForSoundRhymes();
  for (const Language language : {Language::Dialect, Language::Dutch})
    EXPECT_TRUE(SoundRhymesReady(form.Store(), language));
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
