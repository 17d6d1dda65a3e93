// "Niets gevonden. Bedoelt u: …" over the empty left list, and its links.

#include "ui/main_window/suggestion_overlay.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include "ui/main_window/main_window_fixture.h"

namespace zizu {
namespace {

using namespace ui;  // the windows under test

using test::SampleWindowTest;

class SuggestionOverlayTest : public SampleWindowTest {
 protected:
  // The texts the overlay shows, top to bottom; empty while it is hidden.
  static QStringList Shown(const MainWindow& form) {
    QStringList texts;
    for (const QLabel* label : form.resultList->viewport()->findChildren<QLabel*>()) {
      if (!label->isHidden()) texts << label->text();
    }
    texts << form.suggestionOverlay->ShownLinks();
    return texts;
  }

  static QPushButton* FirstLink(const MainWindow& form) {
    return form.suggestionOverlay->Links().front();
  }
};

// A lookup without results: the texts and a link; the list stays empty, the count [0]. A click on
// the link puts it into the lookup edit and searches it; the texts go.
TEST_F(SuggestionOverlayTest, ClickOnALinkSearchesIt) {
  MainWindow& form = Start();
  PickDialectAsSource(form);
  LookUp(form, "hoezer");
  EXPECT_EQ(Shown(form), (QStringList{"Niets gevonden.", "Bedoelt u:", "hoes"}));
  EXPECT_EQ(form.resultList->model()->rowCount(), 0);
  EXPECT_EQ(form.countDisplay->text(), "[0]");

  QTest::mouseClick(FirstLink(form), Qt::LeftButton);
  EXPECT_EQ(form.lookupEdit->text(), "hoes");
  EXPECT_EQ(Rows(form.resultList), QStringList{"hoes"});
  EXPECT_EQ(form.countDisplay->text(), "[1]");
  EXPECT_EQ(Shown(form), QStringList());
}

// The links follow the left list in the Tab chain only while they are shown; Enter on one runs
// the rhyme search on it.
TEST_F(SuggestionOverlayTest, TabReachesTheLinksAndEnterSearches) {
  MainWindow& form = Start();
  PickDialectAsSource(form);
  form.resultList->setFocus();
  QTest::keyClick(form.resultList, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form.lookupEdit);

  form.rhymeEdit->setFocus();
  form.rhymeEdit->setText(QStringLiteral("oä"));
  QTest::keyClick(form.rhymeEdit, Qt::Key_Return);
  EXPECT_EQ(Shown(form), (QStringList{"Niets gevonden.", "Bedoelt u:", "oa", "boa", "loa"}));
  form.resultList->setFocus();
  QTest::keyClick(form.resultList, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), FirstLink(form));
  for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form.lookupEdit);
  QTest::keyClick(form.lookupEdit, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form.suggestionOverlay->Links()[2]);

  FirstLink(form)->setFocus();
  QTest::keyClick(FirstLink(form), Qt::Key_Return);
  EXPECT_EQ(form.rhymeEdit->text(), "oa");
  EXPECT_EQ(Rows(form.resultList), (QStringList{"boa", "kloa"}));
  EXPECT_EQ(QApplication::focusWidget(), form.resultList);
}

// A screen reader finds the shown links in the window, as links named by their words, over the
// list where they are drawn; pressing one searches it.
TEST_F(SuggestionOverlayTest, TheLinksAreInTheAccessibilityTreeAsLinks) {
  MainWindow& form = Start();
  PickDialectAsSource(form);
  form.rhymeEdit->setFocus();
  form.rhymeEdit->setText(QStringLiteral("oä"));
  QTest::keyClick(form.rhymeEdit, Qt::Key_Return);
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
  QStringList links;
  QAccessibleInterface* first = nullptr;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    if (child->role() != QAccessible::Link) continue;
    links << child->text(QAccessible::Name);
    if (first == nullptr) first = child;
  }
  EXPECT_EQ(links, (QStringList{"oa", "boa", "loa"}));
  EXPECT_TRUE(form.resultList->geometry().contains(FirstLink(form)->geometry()));
  ASSERT_NE(first, nullptr);
  first->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(form.rhymeEdit->text(), "oa");
}

// Without suggestions only "Niets gevonden." shows; a change of language takes it away, and so
// does a search that finds something. Ctrl+C on the empty list leaves the clipboard as it was.
TEST_F(SuggestionOverlayTest, TextGoesWithTheLanguageOrAResult) {
  MainWindow& form = Start();
  desktop_.clipboard = "onveranderd";
  LookUp(form, "xyz");
  EXPECT_EQ(Shown(form), QStringList{"Niets gevonden."});
  form.resultList->setFocus();
  QTest::keyClick(form.resultList, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(desktop_.clipboard, "onveranderd");
  EXPECT_EQ(form.resultList->model()->rowCount(), 0);

  PickDialectAsSource(form);
  EXPECT_EQ(Shown(form), QStringList());
  LookUp(form, "xyz");
  EXPECT_EQ(Shown(form), QStringList{"Niets gevonden."});
  LookUp(form, "ho");
  EXPECT_EQ(Shown(form), QStringList());
}

}  // namespace
}  // namespace zizu
