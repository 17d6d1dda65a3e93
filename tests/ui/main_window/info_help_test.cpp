#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <memory>

#include "store/word_store.h"
#include "ui/common/fake_desktop.h"
#include "ui/common/settings.h"
#include "ui/main_window/help_window.h"
#include "ui/main_window/info_window.h"

namespace zizu {
namespace {

using namespace ui;  // the windows under test

// An info window over a store of our own, on a fake desktop.
class InfoWindowTest : public ::testing::Test {
 protected:
  InfoWindowTest() { form_ = std::make_unique<InfoWindow>(store_); }

  void AddWord(const char* headword, const char* form1, const char* form2) {
    zizu::WordEntry& entry = store_.words[++store_.wordCount];
    entry.headword.Assign(headword);
    entry.form1.Assign(form1);
    entry.form2.Assign(form2);
    entry.dutch.Assign("niet geteld");
  }

  test::FakeDesktop desktop_;
  zizu::WordStore store_;
  std::unique_ptr<InfoWindow> form_;
};

TEST_F(InfoWindowTest, ShowsTheCountedFormsAndPlaceNames) {
  AddWord("hoes", "hoezer", "hoeze");
  AddWord("boek", "", "");
  AddWord(" ", "", "kaan");  // a blank counts as a form
  store_.placeCount = 12345;
  store_.formCount = zizu::CountForms(store_);
  form_->show();
  EXPECT_EQ(form_->wordCountLabel->text(), "- 6 Brimmelse woorden");
  EXPECT_EQ(form_->placeCountLabel->text(), "- 12345 Limburgse namen van steden, dorpen en wijken");
}

TEST_F(InfoWindowTest, EmptyStoreShowsZeros) {
  form_->show();
  EXPECT_EQ(form_->wordCountLabel->text(), "- 0 Brimmelse woorden");
  EXPECT_EQ(form_->placeCountLabel->text(), "- 0 Limburgse namen van steden, dorpen en wijken");
}

TEST_F(InfoWindowTest, EveryTextLineStaysInsideTheWindow) {
  store_.formCount = 1234567;
  store_.placeCount = 25000;
  form_->show();
  for (const QLabel* label : form_->findChildren<QLabel*>()) {
    if (label->objectName() == "background") continue;  // the picture's box may reach past the edge
    const int textWidth =
        label->wordWrap() ? label->width() : label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_LE(label->x() + textWidth, form_->width()) << label->text().toStdString();
  }
}

TEST_F(InfoWindowTest, CountsAreRewrittenOnlyWhenShownFromHidden) {
  store_.formCount = 5;
  form_->show();
  store_.formCount = 7;
  form_->show();  // already open: only brought to the front
  EXPECT_EQ(form_->wordCountLabel->text(), "- 5 Brimmelse woorden");

  form_->okButton->click();
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(form_->wordCountLabel->text(), "- 5 Brimmelse woorden");
  form_->show();
  EXPECT_EQ(form_->wordCountLabel->text(), "- 7 Brimmelse woorden");

  // The close box hides the window as well; it is kept for the next show.
  QPointer<InfoWindow> alive(form_.get());
  store_.formCount = 9;
  form_->close();
  QCoreApplication::processEvents();
  ASSERT_TRUE(alive);
  EXPECT_FALSE(form_->isVisible());
  form_->show();
  EXPECT_EQ(form_->wordCountLabel->text(), "- 9 Brimmelse woorden");
}

TEST_F(InfoWindowTest, AddressButtonOpensTheAddressAndReportsFailure) {
  EXPECT_EQ(form_->addressButton->text(), QString("Ga naar: ") + zizu::settings::webadres);
  form_->show();

  form_->addressButton->click();
  ASSERT_EQ(desktop_.openedUrls.size(), 1u);
  EXPECT_EQ(desktop_.openedUrls[0], QUrl(zizu::settings::webadres));
  EXPECT_TRUE(desktop_.messages.empty());

  desktop_.urlOpens = false;
  form_->addressButton->click();
  ASSERT_EQ(desktop_.messages.size(), 1u);
  const test::FakeDesktop::Message failure = {ui::MessageKind::Message, "Fout",
                                              "Could not find associated program"};
  EXPECT_EQ(desktop_.messages[0], failure);
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(InfoWindowTest, WindowShowsThePictureAtItsScaledSize) {
  EXPECT_EQ(form_->windowTitle(), ":: Info");
  EXPECT_EQ(form_->size(), QSize(297, 393));
  const auto* image = form_->findChild<QLabel*>("background");
  ASSERT_NE(image, nullptr);
  form_->show();
  EXPECT_EQ(image->pixmap().size(), QSize(281, 376));
  EXPECT_FALSE(form_->testAttribute(Qt::WA_DeleteOnClose));
}

TEST(HelpWindowTest, HelpTextHasFourSectionsInThirtyFourLines) {
  HelpWindow form;
  const QStringList lines = form.helpText->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), 34);
  EXPECT_EQ(lines.front(), "ALGEMEEN");
  for (const char* heading : {"GEBRUIK", "RIJMWOORDENBOEK", "HANDIGE TIP"}) {
    const auto at = lines.indexOf(heading);
    ASSERT_GT(at, 0) << heading;
    EXPECT_EQ(lines[at - 1], "") << heading;
  }
  EXPECT_EQ(lines.count(""), 3);
  for (const char* quoted : {"- selecteer de taal waarin u woorden of rijmwoorden wenst te zoeken",
                             "- voer het zoekargument in"})
    EXPECT_TRUE(lines.contains(quoted)) << quoted;
  EXPECT_TRUE(lines.back().startsWith("Werkblad (Alt+W)"));
  const QString text = form.helpText->toPlainText();
  for (const char* piece :
       {"\"oe\"", "\"klinken als ...\"", "EXACT", "KLANK", "\"oa\"",
        "Stap 1: selecteer de regel met het betreffende woord, in het zoekscherm (links)\n ",
        "Stap 2: druk <CTRL - C> en copieer het geselecteerde woord naar het clipboard\n",
        "Stap 3: ga naar uw tekst en druk <CTRL - V> op de plaats waar het woord ingevoegd\n "})
    EXPECT_TRUE(text.contains(piece)) << piece;
  const auto step1 = lines.indexOf(
      "Stap 1: selecteer de regel met het betreffende woord, in het zoekscherm (links)");
  ASSERT_GE(step1, 0);
  EXPECT_EQ(lines[step1 + 1].trimmed(), "of het resultaat scherm (rechts)");
}

TEST(HelpWindowTest, TextCannotBeReachedAndFitsWithoutScrolling) {
  HelpWindow form;
  form.show();
  EXPECT_EQ(form.windowTitle(), ":: Toelichting");
  EXPECT_EQ(form.size(), QSize(482, 545));
  EXPECT_FALSE(form.helpText->isEnabled());
  EXPECT_TRUE(form.helpText->isReadOnly());
  EXPECT_EQ(form.helpText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // The user cannot scroll, so every line, wrapped or not, must fit in the field.
  EXPECT_EQ(form.helpText->verticalScrollBar()->maximum(), 0);
  int shownLines = 0;
  for (QTextBlock block = form.helpText->document()->begin(); block.isValid(); block = block.next())
    shownLines += block.layout()->lineCount();
  EXPECT_EQ(shownLines, 34) << "a help line is wrapped";
  EXPECT_EQ(form.helpText->palette().color(QPalette::Disabled, QPalette::Text),
            form.helpText->palette().color(QPalette::Active, QPalette::Text));

  form.okButton->click();
  EXPECT_FALSE(form.isVisible());
  form.show();
  EXPECT_TRUE(form.isVisible());
}

// Escape hides either window as its "Ok" does, from whichever control has the focus; Enter and
// Space press the focused button.
TEST(InfoAndHelpTest, KeyboardHidesTheWindowsAndPressesTheirButtons) {
  zizu::WordStore store;
  InfoWindow info(store);
  HelpWindow help;
  struct Case {
    const char* name;
    QWidget* window;
    QPushButton* focus;
    Qt::Key key;
  } cases[] = {
      {"info, Escape", &info, info.addressButton, Qt::Key_Escape},
      {"info, Enter on Ok", &info, info.okButton, Qt::Key_Return},
      {"info, Space on Ok", &info, info.okButton, Qt::Key_Space},
      {"help, Escape", &help, help.okButton, Qt::Key_Escape},
      {"help, Enter on Ok", &help, help.okButton, Qt::Key_Enter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.window->show();
    c.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
    c.focus->setFocus();
    QTest::keyClick(c.focus, c.key);
    EXPECT_FALSE(c.window->isVisible());
  }
  test::FakeDesktop desktop;
  info.show();
  info.addressButton->setFocus();
  QTest::keyClick(info.addressButton, Qt::Key_Return);
  EXPECT_EQ(desktop.openedUrls.size(), 1u);
}

TEST(InfoAndHelpTest, BothWindowsCanBeOpenAtOnce) {
  zizu::WordStore store;
  InfoWindow info(store);
  HelpWindow help;
  info.show();
  help.show();
  EXPECT_TRUE(info.isVisible());
  EXPECT_TRUE(help.isVisible());
  EXPECT_FALSE(info.isModal());
  EXPECT_FALSE(help.isModal());
  help.okButton->click();
  EXPECT_TRUE(info.isVisible());
}

}  // namespace
}  // namespace zizu
