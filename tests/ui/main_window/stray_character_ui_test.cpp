// A word list with a character that the store cannot hold, opened by the main window: one
// message about it, and every word found, the typographic characters of the list included.

#include <QClipboard>
#include <QPushButton>

#include "ui/common/line_edit.h"
#include "ui/main_window/main_window_fixture.h"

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
  MainWindow& form = Start();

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
    if (lookup.dialect && form.sourceLanguageBox->currentIndex() == 0) {
      form.sourceLanguageBox->setFocus();
      QTest::keyClick(form.sourceLanguageBox, Qt::Key_Down);
      ASSERT_EQ(form.sourceLanguageBox->currentText(), "Brimmels Dialect");
    }
    form.lookupEdit->setText(lookup.typed);
    form.lookupButton->click();
    EXPECT_EQ(Rows(form.resultList), lookup.rows);
  }

  // The last lookup found "hoes"; "d’r huus" shows its translation with the € kept, and copies
  // with its ’.
  form.lookupEdit->setText(QStringLiteral("d’"));
  form.lookupButton->click();
  ASSERT_EQ(Rows(form.resultList), QStringList({QStringLiteral("d’r huus")}));
  const QRect line = form.resultList->visualRect(form.resultList->model()->index(0, 0));
  QTest::mouseClick(form.resultList->viewport(), Qt::LeftButton, {}, line.center());
  EXPECT_TRUE(
      Rows(form.translationList).contains(QStringLiteral("    het huis   (€ 5)\t(Nederlands)")))
      << Rows(form.translationList).join('|').toStdString();
  form.resultList->setFocus();
  QTest::keyClick(form.resultList, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(desktop_.clipboard, QStringLiteral("d’r huus"));
  EXPECT_EQ(desktop_.messages.size(), 1u);
}

}  // namespace
}  // namespace zizu
