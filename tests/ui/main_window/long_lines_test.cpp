#include <QFontMetricsF>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <string>

#include "ui/main_window/list_model.h"
#include "ui/main_window/main_window_fixture.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::SampleWindowTest;
using test::WriteBytes;

// Lines as long as the fields allow: a headword of 50 characters with a qualifier of 20, and a
// place name of 100.
class LongLinesTest : public SampleWindowTest {
 protected:
  void SetUp() override {
    SampleWindowTest::SetUp();
    const std::string headword = "langgerekte-samengestelde-dialectwoorden-met-veel-";
    const std::string qualifier = "bijvoeglijk naamwoord";
    const std::string place = std::string(90, 'o') + "-plaatsnaam";
    ASSERT_EQ(headword.size(), 50u);
    WriteBytes("woordenboek.csv", "kop\r\n" + headword + ";;" + qualifier.substr(0, 20) +
                                      ";;;;;;;lang;\r\n" + "kort;;zn;;;;;;;kort;\r\n");
    std::string places = "L";
    places.append(place, 0, 99).append(";Laank\r\n");
    WriteBytes("plaatsnamen.csv", places);
  }

  // The width the list's delegate draws `line` in, its tabs at the delegate's stops.
  static qreal DrawnWidth(const QListView* list, const QString& line) {
    const auto* delegate = qobject_cast<const TabStopDelegate*>(list->itemDelegate());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(delegate->TabStopDistance(list->font()));
    QTextLayout layout(line, list->font());
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine textLine = layout.createLine();
    layout.endLayout();
    return textLine.naturalTextWidth();
  }

  // True when the list scrolls far enough to its right to show the whole of every line.
  static bool EveryLineCanBeRead(QListView* list) {
    Settle();
    const int margins =
        2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const int reach = list->viewport()->width() + list->horizontalScrollBar()->maximum();
    for (const QString& line : Rows(list)) {
      if (DrawnWidth(list, line) + margins > reach) return false;
    }
    return true;
  }
};

TEST_F(LongLinesTest, ListsScrollSidewaysToTheEndOfTheirLongestLine) {
  MainWindow& form = Start();
  LookUp(form, "l");  // the long place name
  Settle();
  EXPECT_TRUE(form.resultList->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(EveryLineCanBeRead(form.resultList));

  LookUp(form, "lang");
  form.resultList->setFocus();
  QTest::keyClick(form.resultList, Qt::Key_Down);
  ASSERT_EQ(Rows(form.translationList).size(), 2);
  Settle();
  EXPECT_TRUE(form.translationList->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(EveryLineCanBeRead(form.translationList));
  EXPECT_FALSE(form.resultList->horizontalScrollBar()->isVisible());

  LookUp(form, "kort");
  form.resultList->setFocus();
  QTest::keyClick(form.resultList, Qt::Key_Down);
  Settle();
  EXPECT_FALSE(form.translationList->horizontalScrollBar()->isVisible());
}

// The tag column of the right list stays at 200 dialog units, a quarter of the font's average
// character width each.
TEST_F(LongLinesTest, RightListTabStopStaysAt200DialogUnits) {
  MainWindow form;
  const auto* delegate = qobject_cast<const TabStopDelegate*>(form.translationList->itemDelegate());
  ASSERT_NE(delegate, nullptr);
  EXPECT_DOUBLE_EQ(delegate->TabStopDistance(form.translationList->font()),
                   50 * QFontMetricsF(form.translationList->font()).averageCharWidth());
}

}  // namespace
}  // namespace zizu
