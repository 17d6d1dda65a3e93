// A word list with a character that the store cannot hold, opened by the main window: one
// message about it, and every word found, the typographic characters of the list included.

#include <QClipboard>
#include <QPushButton>

#include "ui/line_edit.h"
#include "ui/main_window_fixture.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::MainWindowTest;
using test::WriteBytes;

TEST_F(MainWindowTest, StrayCharacterIsShownOnceAndEveryWordIsFound) {
  WriteBytes("woordenboek.csv",
             "kop\r\n"
             "lach \xF0\x9F\x98\x80;;;;;;;;;lachen;\r\n"
             "d\xE2\x80\x99r huus;;\xE2\x82\xAC 5;;;;;;;het huis;\r\n"
             "hoes;;zn;;;;;;;huis;\r\n");
  WriteBytes("rijmwoorden.txt", "**\r\noa\r\n");
  WriteBytes("plaatsnamen.csv", "Heerlen;Heale\r\n");
  TForm1& form = Start();

  ASSERT_EQ(desktop_.messages.size(), 1u);
  EXPECT_EQ(desktop_.messages[0].kind, MessageKind::Message);
  for (const char* piece : {"woordenboek.csv", "regel 2", "U+1F600"}) {
    EXPECT_TRUE(desktop_.messages[0].text.contains(piece)) << piece;
  }

  const struct {
    bool dialect;
    QString typed;
    QStringList rows;
  } lookups[] = {
      {false, "la", {"lachen"}},
      {false, "het", {"het huis"}},
      {false, "hu", {"huis"}},
      {true, "la", {"lach ?"}},
      {true, QStringLiteral("d’"), {QStringLiteral("d’r huus")}},
      {true, "ho", {"hoes"}},
  };
  for (const auto& lookup : lookups) {
    SCOPED_TRACE(lookup.typed.toStdString());
    if (lookup.dialect && form.ComboBox1->currentIndex() == 0) {
      form.ComboBox1->setFocus();
      QTest::keyClick(form.ComboBox1, Qt::Key_Down);
      ASSERT_EQ(form.ComboBox1->currentText(), "Brimmels Dialect");
    }
    form.Edit3->setText(lookup.typed);
    form.Button9->click();
    EXPECT_EQ(Rows(form.ListBox1), lookup.rows);
  }

  // The last lookup found "hoes"; "d’r huus" shows its translation with the € kept, and copies
  // with its ’.
  form.Edit3->setText(QStringLiteral("d’"));
  form.Button9->click();
  ASSERT_EQ(Rows(form.ListBox1), QStringList({QStringLiteral("d’r huus")}));
  const QRect line = form.ListBox1->visualRect(form.ListBox1->model()->index(0, 0));
  QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, line.center());
  EXPECT_TRUE(Rows(form.ListBox2).contains(QStringLiteral("    het huis   (€ 5)\t(Nederlands)")))
      << Rows(form.ListBox2).join('|').toStdString();
  form.ListBox1->setFocus();
  QTest::keyClick(form.ListBox1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(desktop_.clipboard, QStringLiteral("d’r huus"));
  EXPECT_EQ(desktop_.messages.size(), 1u);
}

}  // namespace
}  // namespace zizu
