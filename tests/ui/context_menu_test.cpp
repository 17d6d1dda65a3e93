#include <QContextMenuEvent>
#include <QMenu>

#include "ui/main_window_fixture.h"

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
  static void Pick(TForm1& form, int n) {
    for (int i = 0; i < n; ++i) QTest::keyClick(form.PopupMenu1, Qt::Key_Down);
    QTest::keyClick(form.PopupMenu1, Qt::Key_Return);
  }

  // Looks `lookup` up and selects the first result, which shows its translation.
  static void LookUpAndSelect(TForm1& form, const char* lookup) {
    LookUp(form, lookup);
    form.ListBox1->setFocus();
    QTest::keyClick(form.ListBox1, Qt::Key_Down);
  }
};

TEST_F(ContextMenuTest, CopyCopiesTheLineAsCtrlCDoes) {
  TForm1& form = Start();
  LookUpAndSelect(form, "hu");
  struct Case {
    ListView* list;
    int row;
    QString copied;
  } cases[] = {{form.ListBox2, 3, "hoezer, x"}, {form.ListBox1, 0, "huis"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copied.toStdString());
    OpenMenu(c.list, c.row);
    ASSERT_TRUE(form.PopupMenu1->isVisible());
    EXPECT_EQ(form.Kopieren1->text(), "Kopiëren");
    Pick(form, 1);
    EXPECT_FALSE(form.PopupMenu1->isVisible());
    EXPECT_EQ(desktop_.clipboard, c.copied);
    EXPECT_EQ(SelectedRow(c.list), c.row);
  }
  const QPoint below =
      form.ListBox1->visualRect(form.ListBox1->model()->index(0, 0)).bottomLeft() + QPoint(5, 10);
  QContextMenuEvent event(QContextMenuEvent::Mouse, below, form.ListBox1->mapToGlobal(below));
  QApplication::sendEvent(form.ListBox1->viewport(), &event);
  EXPECT_FALSE(form.PopupMenu1->isVisible());  // below the last line: no menu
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
    TForm1& form = Start();
    if (c.dialectSource) PickDialectAsSource(form);
    LookUpAndSelect(form, c.lookup);
    ListView* list = c.rightList ? form.ListBox2 : form.ListBox1;
    OpenMenu(list, c.row);
    ASSERT_TRUE(form.PopupMenu1->isVisible());
    EXPECT_EQ(form.Rijmwoorden1->isVisible(), !c.word.isEmpty());
    if (c.word.isEmpty()) {
      form.PopupMenu1->close();
      continue;
    }
    EXPECT_EQ(form.Rijmwoorden1->text(), "Rijmwoorden zoeken");
    Pick(form, 2);
    EXPECT_EQ(form.ComboBox1->currentText(), "Brimmels Dialect");
    EXPECT_EQ(form.ComboBox2->currentText(), "Nederlands");
    EXPECT_EQ(form.Edit4->text(), c.word);
    EXPECT_TRUE(form.Edit3->text().isEmpty());
    const QStringList found = Rows(form.ListBox1);
    const QString count = form.Edit6->text();
    EXPECT_FALSE(found.isEmpty());

    form.Edit4->setText(c.word);
    form.Button2->click();
    EXPECT_EQ(found, Rows(form.ListBox1));
    EXPECT_EQ(count, form.Edit6->text());
  }
}

}  // namespace
}  // namespace zizu
