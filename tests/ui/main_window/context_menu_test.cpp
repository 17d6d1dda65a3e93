#include <QContextMenuEvent>
#include <QMenu>

#include "ui/main_window/main_window_fixture.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::SampleWindowTest;

class ContextMenuTest : public SampleWindowTest {
 protected:
  // Right-clicks line `row` of `list`: the context menu opens for that line.
  static void OpenMenu(ListView* list, int row) {
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
  }

  // Picks the menu's `n`th visible item with the keyboard.
  static void Pick(MainWindow& form, int n) {
    for (int i = 0; i < n; ++i) QTest::keyClick(form.listMenu, Qt::Key_Down);
    QTest::keyClick(form.listMenu, Qt::Key_Return);
  }

  // Looks `lookup` up and selects the first result, which shows its translation.
  static void LookUpAndSelect(MainWindow& form, const char* lookup) {
    LookUp(form, lookup);
    form.resultList->setFocus();
    QTest::keyClick(form.resultList, Qt::Key_Down);
  }
};

TEST_F(ContextMenuTest, CopyCopiesTheLineAsCtrlCDoes) {
  MainWindow& form = Start();
  LookUpAndSelect(form, "hu");
  struct Case {
    ListView* list;
    int row;
    QString copied;
  } cases[] = {{form.translationList, 3, "hoezer, x"}, {form.resultList, 0, "huis"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copied.toStdString());
    OpenMenu(c.list, c.row);
    ASSERT_TRUE(form.listMenu->isVisible());
    EXPECT_EQ(form.copyMenuAction->text(), "Kopiëren");
    Pick(form, 1);
    EXPECT_FALSE(form.listMenu->isVisible());
    EXPECT_EQ(desktop_.clipboard, c.copied);
    EXPECT_EQ(SelectedRow(c.list), c.row);
  }
  const QPoint below =
      form.resultList->visualRect(form.resultList->model()->index(0, 0)).bottomLeft() +
      QPoint(5, 10);
  QContextMenuEvent event(QContextMenuEvent::Mouse, below, form.resultList->mapToGlobal(below));
  QApplication::sendEvent(form.resultList->viewport(), &event);
  EXPECT_FALSE(form.listMenu->isVisible());  // below the last line: no menu
}

// "Rijmwoorden zoeken" is offered on a line that holds a dialect word, and gives what the rhyme
// search on that bare word's rhyme part gives, with the dialect picked as source language.
TEST_F(ContextMenuTest, RhymeSearchOnTheDialectWordOfALine) {
  struct Case {
    const char* name;
    bool dialectSource;
    const char* lookup;
    bool rightList;
    int row;
    QString word;  // the rhyme part of the line's word; empty: not offered
  } cases[] = {
      {"headword", false, "hu", true, 1, "oes"},
      {"plural without its article", false, "hu", true, 3, "oezer"},
      {"headword without its article", false, "kaa", true, 1, "aes"},
      {"empty line", false, "hu", true, 0, ""},
      {"place name", false, "heer", true, 1, ""},
      {"Dutch line", true, "hoe", true, 1, ""},
      {"dialect result", true, "kl", false, 0, "oa"},
      {"Dutch result", false, "kl", false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainWindow& form = Start();
    if (c.dialectSource) PickDialectAsSource(form);
    LookUpAndSelect(form, c.lookup);
    ListView* list = c.rightList ? form.translationList : form.resultList;
    OpenMenu(list, c.row);
    ASSERT_TRUE(form.listMenu->isVisible());
    EXPECT_EQ(form.rhymesMenuAction->isVisible(), !c.word.isEmpty());
    if (c.word.isEmpty()) {
      form.listMenu->close();
      continue;
    }
    EXPECT_EQ(form.rhymesMenuAction->text(), "Rijmwoorden zoeken");
    Pick(form, 2);
    EXPECT_EQ(form.sourceLanguageBox->currentText(), "Brimmels Dialect");
    EXPECT_EQ(form.targetLanguageBox->currentText(), "Nederlands");
    EXPECT_EQ(form.rhymeEdit->text(), c.word);
    EXPECT_TRUE(form.lookupEdit->text().isEmpty());
    const QStringList found = Rows(form.resultList);
    const QString count = form.countDisplay->text();
    EXPECT_FALSE(found.isEmpty());

    form.rhymeEdit->setText(c.word);
    form.rhymeButton->click();
    EXPECT_EQ(found, Rows(form.resultList));
    EXPECT_EQ(count, form.countDisplay->text());
  }
}

}  // namespace
}  // namespace zizu
