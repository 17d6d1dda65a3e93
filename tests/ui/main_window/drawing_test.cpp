// The main window as drawn at the scale factor of the run, in device pixels: the Qt tests run at
// 1, and these again at 1.25, 1.5 and 2 (QT_SCALE_FACTOR), where the device pixels of a one-pixel
// border may fall under a neighbour's rounded edge. The window is grabbed through the same
// drawing of widgets and their children that paints the screen.

#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <cmath>

#include "ui/common/focus_frame.h"
#include "ui/main_window/list_model.h"
#include "ui/main_window/main_window_fixture.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::SampleWindowTest;

bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue()) <=
         24;
}

// Text in the lists is grey on white: a pixel clearly darker than the background.
bool Ink(QColor c) { return c.lightness() < 200; }

class DrawingTest : public SampleWindowTest {
 protected:
  // Looks up "huis", selects it with the focus in the left list, and grabs the window.
  QImage Draw(MainWindow& form) {
    LookUp(form, "hu");
    form.resultList->setFocus();
    QTest::keyClick(form.resultList, Qt::Key_Down);
    Settle();
    scale_ = form.devicePixelRatio();
    return form.grab().toImage();
  }

  // The device pixels `widget` covers, rounded outwards.
  QRect DeviceRect(const MainWindow& form, const QWidget* widget) const {
    const QRectF place(widget->mapTo(&form, QPoint(0, 0)), widget->size());
    return QRectF(place.topLeft() * scale_, place.size() * scale_).toAlignedRect();
  }

  // True when, within `depth` device pixels inside an edge of `area`, some line along that edge is
  // `color` over nine tenths of its middle.
  static bool EdgeDrawn(const QImage& image, QRect area, Qt::Edge edge, QColor color, int depth) {
    const bool vertical = edge == Qt::LeftEdge || edge == Qt::RightEdge;
    const int length = vertical ? area.height() : area.width();
    for (int d = 0; d < depth; ++d) {
      int hits = 0, total = 0;
      for (int i = length / 10; i < length - length / 10; ++i, ++total) {
        const int x = edge == Qt::LeftEdge    ? area.left() + d
                      : edge == Qt::RightEdge ? area.right() - d
                                              : area.left() + i;
        const int y = edge == Qt::TopEdge      ? area.top() + d
                      : edge == Qt::BottomEdge ? area.bottom() - d
                                               : area.top() + i;
        if (image.valid(x, y) && Near(image.pixelColor(x, y), color)) ++hits;
      }
      if (hits * 10 >= total * 9) return true;
    }
    return false;
  }

  qreal scale_ = 1;
};

TEST_F(DrawingTest, ListsShowEveryBorderAndTheFocusFrame) {
  MainWindow& form = Start();
  const QImage image = Draw(form);
  ASSERT_FALSE(image.isNull());
  const int depth = static_cast<int>(std::ceil(scale_)) + 1;
  for (ListView* list : {form.resultList, form.translationList}) {
    SCOPED_TRACE(list->accessibleName().toStdString() + " at " + std::to_string(scale_));
    for (Qt::Edge edge : {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge}) {
      EXPECT_TRUE(EdgeDrawn(image, DeviceRect(form, list), edge, list->FrameColor(), depth))
          << "edge " << edge;
    }
  }
  EXPECT_NE(form.resultList->FrameColor(), form.translationList->FrameColor());
}

// The right list's tags start in one column, at the tab stop, and end inside the list; the words
// before them are drawn.
TEST_F(DrawingTest, TagColumnAndTextStayWhole) {
  MainWindow& form = Start();
  const QImage image = Draw(form);
  const QListView* list = form.translationList;
  const auto* delegate = qobject_cast<const TabStopDelegate*>(list->itemDelegate());
  const QRect viewport = DeviceRect(form, list->viewport()).intersected(image.rect());
  // The text starts a focus-frame margin and a pixel into the line.
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  const int tabStop = static_cast<int>((list->viewport()->mapTo(&form, QPoint(0, 0)).x() + margin +
                                        delegate->TabStopDistance(list->font())) *
                                       scale_);
  std::vector<int> tagStarts;
  for (int row : {1, 3}) {  // the main line and the plural line of "hoes"
    SCOPED_TRACE(row);
    const QRect rowRect = list->visualRect(list->model()->index(row, 0));
    const int top = viewport.top() + static_cast<int>(rowRect.top() * scale_);
    const int bottom = viewport.top() + static_cast<int>(rowRect.bottom() * scale_);
    auto inkInColumn = [&](int x) {
      for (int y = top; y <= bottom; ++y) {
        if (Ink(image.pixelColor(x, y))) return true;
      }
      return false;
    };
    int first = -1, last = -1, beforeTab = 0;
    for (int x = viewport.left(); x <= viewport.right(); ++x) {
      if (!inkInColumn(x)) continue;
      if (x < tabStop) {
        ++beforeTab;
      } else {
        if (first < 0) first = x;
        last = x;
      }
    }
    EXPECT_GT(beforeTab, 0);
    ASSERT_GE(first, 0);
    EXPECT_GE(first, tabStop - 1);
    EXPECT_LE(first - tabStop, static_cast<int>(2 * scale_) + 1);
    EXPECT_LT(last, viewport.right() - 1);
    tagStarts.push_back(first);
  }
  ASSERT_EQ(tagStarts.size(), 2u);
  EXPECT_LE(std::abs(tagStarts[0] - tagStarts[1]), 1);
}

// Buttons and selectors show the focus as the lists do: every edge carries a frame at least two
// layout pixels deep in the focus colour while the control has the focus, and none without it.
TEST_F(DrawingTest, ButtonsAndSelectorsShowTheFocusFrame) {
  MainWindow& form = Start();
  Draw(form);
  const int deep = static_cast<int>(2 * scale_);  // whole device pixels in two layout pixels
  for (QWidget* control : std::initializer_list<QWidget*>{
           form.lookupButton, form.rhymeButton, form.infoButton, form.endButton,
           form.sourceLanguageBox, form.targetLanguageBox, form.rhymeKindBox}) {
    SCOPED_TRACE(control->accessibleName().toStdString() + " at " + std::to_string(scale_));
    const QColor focus = FocusColor(control);
    const QRect area = DeviceRect(form, control);
    EXPECT_FALSE(EdgeDrawn(form.grab().toImage(), area, Qt::LeftEdge, focus, deep + 1));
    control->setFocus();
    Settle();
    const QImage image = form.grab().toImage();
    for (Qt::Edge edge : {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge}) {
      // Inset by up to a device pixel where the control's place is not whole device pixels.
      int lines = 0;
      for (int inset = 0; inset <= deep + 1; ++inset) {
        const QRect inner = area.adjusted(inset, inset, -inset, -inset);
        if (EdgeDrawn(image, inner, edge, focus, 1)) ++lines;
      }
      EXPECT_GE(lines, deep) << "edge " << edge;
    }
  }
}

}  // namespace
}  // namespace zizu
