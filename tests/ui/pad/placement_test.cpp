#include "ui/pad/placement.h"

#include <gtest/gtest.h>

namespace zizu {
namespace {

using namespace ui;  // the layer under test

// The main window's frame as the program places it: centred on the screen's available area.
QRect Centred(const QRect& available, QSize main) {
  return QRect(available.center() - QPoint(main.width() / 2, main.height() / 2), main);
}

TEST(PadPlacementTest, BesideTheMainWindowWholeOnEveryScreen) {
  const QSize main(809, 489);  // 807 x 458 with a frame
  const QSize pad(902, 631);   // 900 x 600 with a frame
  // kNarrower, kLeft and kLower: beside it, made to fit (narrower or lower), never over it.
  enum Side { kRight, kBelow, kNarrower, kLeft, kLower, kOver };
  const struct {
    QRect available;
    QRect main;
    Side side;
  } cases[] = {
      {QRect(0, 0, 2880, 1400), Centred(QRect(0, 0, 2880, 1400), main), kRight},
      {QRect(0, 0, 1920, 1040), QRect(QPoint(0, 0), main), kRight},
      {QRect(0, 0, 1920, 1040), Centred(QRect(0, 0, 1920, 1040), main), kNarrower},
      {QRect(0, 0, 1600, 1000), Centred(QRect(0, 0, 1600, 1000), main), kNarrower},
      {QRect(0, 0, 1920, 1040), QRect(QPoint(1100, 0), main), kLeft},
      {QRect(0, 0, 1280, 1300), Centred(QRect(0, 0, 1280, 1300), main), kLower},
      {QRect(0, 0, 1280, 1200), QRect(QPoint(100, 20), main), kBelow},
      {QRect(0, 0, 1280, 1000), Centred(QRect(0, 0, 1280, 1000), main), kOver},
      {QRect(0, 0, 1024, 740), Centred(QRect(0, 0, 1024, 740), main), kOver},
      {QRect(0, 0, 800, 570), QRect(QPoint(0, 0), main), kOver},
      {QRect(0, 0, 640, 450), QRect(QPoint(-100, -10), main), kOver},
      {QRect(1920, 30, 1280, 1400), QRect(QPoint(1930, 40), main), kBelow},  // a second screen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "screen " << c.available.width() << "x" << c.available.height() << " at "
                 << c.available.x() << ", main at " << c.main.x() << "," << c.main.y());
    const QRect place = PadPlaceBeside(c.main, pad, c.available);
    EXPECT_TRUE(c.available.contains(place)) << "never off the screen";
    if (c.side == kRight || c.side == kBelow || c.side == kOver) {
      EXPECT_EQ(place.size(), pad.boundedTo(c.available.size())) << "smaller only where needed";
    } else {
      EXPECT_FALSE(place.intersects(c.main)) << "the main window's lists stay in view";
      EXPECT_GE(place.width(), kLeastPadSize.width());
      EXPECT_GE(place.height(), kLeastPadSize.height());
    }
    switch (c.side) {
      case kRight:
        EXPECT_EQ(place.left(), c.main.right() + 1 + kPadGap);
        EXPECT_EQ(place.top(), c.main.top());
        break;
      case kBelow:
        EXPECT_EQ(place.top(), c.main.bottom() + 1 + kPadGap);
        EXPECT_EQ(place.left(), c.main.left());
        break;
      case kNarrower:
        EXPECT_EQ(place.left(), c.main.right() + 1 + kPadGap);
        EXPECT_EQ(place.right(), c.available.right());
        EXPECT_EQ(place.height(), pad.height());
        break;
      case kLeft:
        EXPECT_EQ(place.right() + 1 + kPadGap, c.main.left());
        EXPECT_EQ(place.size(), pad);
        break;
      case kLower:
        EXPECT_EQ(place.top(), c.main.bottom() + 1 + kPadGap);
        EXPECT_EQ(place.bottom(), c.available.bottom());
        EXPECT_EQ(place.width(), pad.width());
        break;
      case kOver:
        EXPECT_TRUE(place.intersects(c.main));
        EXPECT_EQ(place.right(), c.available.right()) << "as much of the main window in view";
        break;
    }
  }
}

TEST(PadPlacementTest, ARememberedPlaceComesBackOnTheScreen) {
  const QRect available(0, 0, 1024, 740);
  const struct {
    QRect remembered;
    QRect expected;
  } cases[] = {
      {QRect(10, 20, 600, 400), QRect(10, 20, 600, 400)},      // on the screen: as it was
      {QRect(900, 600, 600, 400), QRect(424, 340, 600, 400)},  // a larger screen's corner
      {QRect(-300, -50, 600, 400), QRect(0, 0, 600, 400)},
      {QRect(100, 100, 1600, 1200), QRect(0, 0, 1024, 740)},
  };
  for (const auto& c : cases) EXPECT_EQ(OnScreen(c.remembered, available), c.expected);
}

}  // namespace
}  // namespace zizu
