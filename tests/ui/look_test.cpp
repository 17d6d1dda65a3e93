// The look for tired eyes: the zoom of the main window (with the info and help windows) and of
// the pad, high contrast, and the pad's place and return at the next start.

#include "ui/pad/look.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <utility>
#include <vector>

#include "ui/common/contrast.h"
#include "ui/common/focus_frame.h"
#include "ui/common/zoom.h"
#include "ui/main_window/help_window.h"
#include "ui/main_window/info_window.h"
#include "ui/pad/editor.h"
#include "ui/pad/pad_fixture.h"
#include "ui/pad/rhyme_panel.h"
#include "ui/pad/spelling_highlighter.h"
#include "ui/pad/verse_margin.h"
#include "ui/pad/window.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::SampleWindowTest;

// The sample dictionary; settings and kept copies in the test's own folder; the look set back to
// the default afterwards.
class LookTest : public test::PadFoldersTest<SampleWindowTest> {
 protected:
  // The look is set through free functions and not through a window, so it would carry over into
  // the next test. It is reset first, while form_ still exists; the base class then destroys the
  // window and puts the environment back.
  void TearDown() override {
    SetHighContrast(false);
    SetWindowZoom(100);
    PadFoldersTest::TearDown();
  }

  // Paints the window into an image, so that two looks can be compared pixel by pixel with ==. A
  // window that was never shown can be taken this way too.
  static QImage Shot(QWidget& window) { return window.grab().toImage(); }
};

// Each row gives one current zoom to both step functions; direction 0 means back to 100. At the
// ends of a range the zoom stays put: 200 by 1 remains 200 for the window, 80 by -1 remains 80 for
// the pad.
TEST(ZoomStepsTest, StepsStayInTheirRanges) {
  const struct {
    int current, direction, window, pad;
  } cases[] = {
      {100, 1, 125, 110}, {125, 1, 150, 150}, {200, 1, 200, 250}, {100, -1, 100, 90},
      {80, -1, 100, 80},  {300, 1, 200, 300}, {175, 0, 100, 100}, {150, -1, 125, 125},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " by " << c.direction);
    // The pad's range is wider than the window's, so a row such as 300 has a meaning for the pad
    // alone and its window column is not checked.
    if (c.current >= kWindowZoomMin && c.current <= kWindowZoomMax) {
      EXPECT_EQ(NextWindowZoom(c.current, c.direction), c.window);
    }
    EXPECT_EQ(NextPadZoom(c.current, c.direction), c.pad);
  }
}

// The wanted zoom is lowered until the window fits the room. For 200 on 1280x990, 175 % would be
// 1412 pixels wide, while 150 % is 1211x687 and fits. The result stays within 100 and 200: a room
// 800 wide gives 100 although the window needs 807.
TEST(ZoomStepsTest, TheWindowNeverGrowsBeyondTheScreen) {
  const QSize window(807, 458);
  const struct {
    int wanted;
    QSize room;
    int zoom;
  } cases[] = {
      {200, QSize(2560, 1380), 200}, {200, QSize(1920, 1000), 200}, {200, QSize(1280, 990), 150},
      {175, QSize(1280, 700), 150},  {125, QSize(1024, 740), 125},  {150, QSize(1024, 740), 125},
      {125, QSize(800, 570), 100},   {100, QSize(640, 450), 100},   {300, QSize(4000, 3000), 200},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FittingWindowZoom(c.wanted, window, c.room), c.zoom)
        << c.wanted << "% on " << c.room.width() << "x" << c.room.height();
  }
}

TEST_F(LookTest, TheMainWindowScalesAsAWholeAndComesBackExactlyAtHundred) {
  MainWindow& form = Start();
  LookUp(form, "hoes");
  Settle();
  const QImage before = Shot(form);
  const QRect button = form.lookupButton->geometry();
  const int titlePixels = form.titleLabel->font().pixelSize();
  const int listPixels = form.resultList->font().pixelSize();
  // The zooms go up and down without a return to 100 in between, so sizes worked out from the
  // previous zoom instead of the built ones would drift and fail here.
  for (int zoom : {150, 200, 125}) {
    SCOPED_TRACE(zoom);
    ScaleWindow(form, zoom);
    // Sizes round to the nearest pixel, halves upwards: at 125 % the height is 458 * 1.25 = 572.5,
    // so 573.
    EXPECT_EQ(form.size(), QSize((807 * zoom + 50) / 100, (458 * zoom + 50) / 100));
    // The expected values drop the fraction, so a control that rounds differently may be one pixel
    // off.
    EXPECT_NEAR(form.lookupButton->x(), button.x() * zoom / 100, 1);
    EXPECT_NEAR(form.lookupButton->width(), button.width() * zoom / 100, 1);
    EXPECT_NEAR(form.titleLabel->font().pixelSize(), titlePixels * zoom / 100, 1);
    EXPECT_NEAR(form.resultList->font().pixelSize(), listPixels * zoom / 100, 1);
    EXPECT_TRUE(form.rect().contains(form.endButton->geometry()));
  }
  ScaleWindow(form, 100);
  Settle();
  EXPECT_EQ(Shot(form), before) << "at 100 % the window is pixel for pixel as built";
}

TEST_F(LookTest, TheZoomKeysStopWhereTheScreenEnds) {
  MainWindow& form = Start();
  const QSize room = form.screen()->availableGeometry().size();
  // How far the zoom goes depends on the screen the test runs on, so the expected end is computed
  // from that screen.
  const int fits = FittingWindowZoom(kWindowZoomMax, QSize(807, 458), room);
  // Six presses are more than the steps from 100 to the largest zoom, so the last ones must change
  // nothing.
  for (int i = 0; i < 6; ++i) QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(WindowZoom(), fits);
  EXPECT_EQ(form.width(), (807 * fits + 50) / 100);
  QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(WindowZoom(), 100);
  EXPECT_EQ(form.size(), QSize(807, 458));
}

TEST_F(LookTest, TheSideWindowsScaleAsTheMainWindowDoes) {
  MainWindow& form = Start();
  InfoWindow info(form.Store());
  HelpWindow help;
  const QImage before = Shot(help);
  const QRect ok = info.okButton->geometry();
  // The list needs its type spelled out: &info and &help point to different classes, and a bare
  // braced list would have no common type.
  for (QWidget* window : std::initializer_list<QWidget*>{&info, &help}) ScaleWindow(*window, 150);
  info.show();
  const auto* background = info.findChild<QLabel*>(QStringLiteral("background"));
  const QSize picture = background->pixmap().size();
  // One matching side is enough, because a picture that keeps its proportions may leave room in
  // the other direction.
  EXPECT_TRUE(picture.width() == background->width() || picture.height() == background->height())
      << "the picture grows with it";
  // 297x393 at 150 % is 445.5x589.5, and both halves round up.
  EXPECT_EQ(info.size(), QSize(446, 590));
  EXPECT_NEAR(info.okButton->x(), ok.x() * 3 / 2, 1);
  EXPECT_NEAR(info.okButton->height(), ok.height() * 3 / 2, 1);
  EXPECT_EQ(help.size(), QSize(723, 818));
  EXPECT_TRUE(help.rect().contains(help.okButton->geometry()));
  for (QWidget* window : std::initializer_list<QWidget*>{&info, &help}) ScaleWindow(*window, 100);
  EXPECT_EQ(info.size(), QSize(297, 393));
  EXPECT_EQ(Shot(help), before);
}

TEST_F(LookTest, EveryTextOfTheHighContrastLookReads) {
  MainWindow& form = Start();
  LookUp(form, "hoes");
  InfoWindow info(form.Store());
  HelpWindow help;
  Werkblad& pad = *form.Pad();
  pad.ShowPad();
  Settle();
  const QImage normal = Shot(form);

  form.contrastMenuAction->trigger();
  ASSERT_TRUE(HighContrast());
  EXPECT_TRUE(pad.look().ViewMenu()->actions().front()->isChecked()) << "both menus show the look";
  // Every text colour against its background, in each window's controls as they are shown.
  for (QWidget* window : std::initializer_list<QWidget*>{&form, &info, &help, &pad}) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(window) || QString(w->metaObject()->className()) == "QFrame") continue;
      const QPalette& p = w->palette();
      // A disabled control (the help text) is drawn in its disabled text colour on its base.
      const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
      std::vector<std::pair<QPalette::ColorRole, QPalette::ColorRole>> pairs = {
          {QPalette::Text, QPalette::Base}};
      if (w->isEnabled()) {
        pairs.insert(pairs.end(), {{QPalette::WindowText, QPalette::Window},
                                   {QPalette::ButtonText, QPalette::Button}});
      }
      for (auto [text, back] : pairs) {
        EXPECT_GE(ContrastRatio(p.color(group, text), p.color(group, back)), kReadableRatio)
            << w->metaObject()->className() << " " << w->accessibleName().toStdString() << " role "
            << text;
      }
    }
  }
  EXPECT_GE(ContrastRatio(ShownGrey(), Qt::white), kReadableRatio) << "the rhymes' translations";
  const QColor marginBack(244, 244, 244);
  for (const char16_t* letter :
       {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"", u"?"}) {
    EXPECT_GE(ContrastRatio(Readable(VerseMargin::LetterColour(letter), marginBack), marginBack),
              kReadableRatio);
  }
  EXPECT_EQ(form.resultList->lineWidth(), 2 * ListView::kFrameWidth) << "thicker focus frames";
  EXPECT_EQ(FocusFrameWidth(), 2 * kFocusFrameWidth);

  // Remembered, and the grey look back as it was.
  EXPECT_TRUE(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                        QStringLiteral("zizuzazaduravid"), QStringLiteral("weergave"))
                  .value("hoogContrast")
                  .toBool());
  pad.look().ViewMenu()->actions().front()->trigger();
  EXPECT_FALSE(form.contrastMenuAction->isChecked());
  Settle();
  EXPECT_EQ(Shot(form), normal);
}

// The pad's own grey (the panel's translations, the margin's counts and stanza tags, the panel's
// notice) follows the look at once, not at the panel's next word.
TEST_F(LookTest, ThePadsGreyFollowsTheLookAtOnce) {
  Werkblad& pad = *Start().Pad();
  pad.ShowPad();
  QTest::keyClicks(pad.text, "Det boa");
  pad.text->appendPlainText(QStringLiteral("[Refrein]"));  // a label, drawn in grey
  pad.text->moveCursor(QTextCursor::Start);
  Settle();
  QTRY_VERIFY_WITH_TIMEOUT(!pad.rhymes->Lines().isEmpty(), 10000);
  QTRY_VERIFY_WITH_TIMEOUT(
      !pad.text->entries().MarginTag(pad.text->document()->firstBlock()).isEmpty(), 10000);
  struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      paints += event->type() == QEvent::Paint;
      return false;
    }
  } panel, margin;
  pad.rhymes->list->viewport()->installEventFilter(&panel);
  pad.text->margin()->installEventFilter(&margin);
  // The label coloured by a check that is done, not by one still to come.
  QTRY_VERIFY_WITH_TIMEOUT(pad.spelling->ready() && !pad.spelling->Busy(), 30000);
  SetHighContrast(true);
  Settle();
  EXPECT_GT(panel.paints, 0) << "the translations drawn again";
  EXPECT_GT(margin.paints, 0);
  const QImage shown = pad.text->margin()->grab().toImage();
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      ASSERT_NE(shown.pixelColor(x, y), QColor(120, 120, 120)) << "grey left at " << x << "," << y;
    }
  }
  const QTextBlock label = pad.text->document()->lastBlock();
  ASSERT_FALSE(label.layout()->formats().isEmpty());
  EXPECT_EQ(label.layout()->formats().front().format.foreground().color(), QColor(Qt::black))
      << "the label's grey left as it was";
  const QPalette notice = pad.rhymes->nothingFound->palette();
  EXPECT_GE(ContrastRatio(notice.color(QPalette::WindowText), notice.color(QPalette::Window)),
            kReadableRatio);
}

// White has luminance 1 and black 0, so their ratio is (1 + 0.05) / (0 + 0.05) = 21, the largest
// there is; equal colours give 1.
TEST(ContrastRatioTest, AsWcagComputesIt) {
  const struct {
    QColor a, b;
    double ratio;
  } cases[] = {
      {Qt::black, Qt::white, 21.0},
      {Qt::white, Qt::white, 1.0},
      {QColor(0x8B, 0x8B, 0x8B), Qt::white, 3.41},  // the grey that was too faint
      {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
    // The lighter colour counts as the numerator whichever argument it is, so swapping the two
    // changes nothing.
    EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.01);
  }
}

TEST_F(LookTest, ThePadZoomsTextMarginAndPanelTogether) {
  MainWindow& form = Start();
  Werkblad& pad = *form.Pad();
  pad.ShowPad();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&pad));  // the shortcuts work in the active window
  const int text = pad.text->font().pixelSize();
  const int panel = pad.rhymes->font().pixelSize();
  const int margin = pad.text->margin()->width();
  QTest::keyClick(pad.text, Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(pad.text, Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(pad.look().Zoom(), 125);
  // A wheel notch with Ctrl held over the text, and one over the panel.
  for (QWidget* over : {pad.text->viewport(), pad.rhymes->list->viewport()}) {
    QWheelEvent wheel(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &wheel);
  }
  EXPECT_EQ(pad.look().Zoom(), 175);
  EXPECT_EQ(pad.text->font().pixelSize(), text * 175 / 100);
  EXPECT_EQ(pad.rhymes->font().pixelSize(), (panel * 175 + 50) / 100);
  EXPECT_GT(pad.text->margin()->width(), margin);
  for (int i = 0; i < 12; ++i) QTest::keyClick(pad.text, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(pad.look().Zoom(), 80);
  pad.look().SetZoom(150);
  form_.reset();  // the pad with it

  MainWindow& again = Start();
  again.Pad()->ShowPad();
  ASSERT_TRUE(QTest::qWaitForWindowActive(again.Pad()));
  EXPECT_EQ(again.Pad()->look().Zoom(), 150) << "remembered";
  QTest::keyClick(again.Pad()->text, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(again.Pad()->text->font().pixelSize(), text);
}

TEST_F(LookTest, ThePadComesBackWithoutTakingTheFocus) {
  EXPECT_FALSE(PadLook::WasOpen());
  {
    Werkblad& pad = *Start().Pad();
    pad.ShowPad();
    QTest::keyClicks(pad.text, "Det jaor");
    pad.kept().KeepNow();
    EXPECT_TRUE(PadLook::WasOpen());
    form_.reset();  // the program ends with the pad open
  }
  ASSERT_TRUE(PadLook::WasOpen());
  MainWindow& form = Start();
  Werkblad& pad = *form.Pad();
  pad.Reopen();
  QApplication::processEvents();
  EXPECT_TRUE(pad.isVisible());
  EXPECT_EQ(pad.document().PadText(), "Det jaor");
  EXPECT_EQ(pad.focusWidget(), pad.text) << "where the keys go once the pad is activated";
  EXPECT_TRUE(pad.StatusText().startsWith("Het werkblad toont de bewaarde tekst"))
      << pad.StatusText().toStdString();
  // That the main window keeps the focus is seen under X (the offscreen platform activates every
  // window shown): the end-to-end test.
  // Closed by the user: the next start leaves it closed.
  pad.close();
  EXPECT_FALSE(PadLook::WasOpen());

  // "Einde" with the pad open (its file saved): the program closes every window as it ends, and
  // the next start brings the pad back as after a kill.
  pad.ShowPad();
  ASSERT_TRUE(pad.document().SaveTo(Path("lied.txt")));
  form.endButton->click();
  pad.close();
  EXPECT_TRUE(PadLook::WasOpen());
}

TEST_F(LookTest, ThePadOpensWholeOnTheScreenAndKeepsItsTextInView) {
  MainWindow& form = Start();
  Werkblad& pad = *form.Pad();
  pad.ShowPad();
  const QRect available = pad.screen()->availableGeometry();
  EXPECT_TRUE(available.contains(pad.frameGeometry())) << "never off the screen";
  for (QSize size : {QSize(900, 600), QSize(640, 480), QSize(420, 600)}) {
    pad.resize(size);
    QApplication::processEvents();
    EXPECT_EQ(pad.size(), size) << "no larger than asked";
    // Narrow, as beside the main window on a smaller screen, the rhymes go below the text.
    EXPECT_EQ(pad.splitter->orientation(), size.width() < 640 ? Qt::Vertical : Qt::Horizontal);
    const QRect textArea(pad.text->mapTo(&pad, QPoint()), pad.text->size());
    EXPECT_TRUE(pad.rect().contains(textArea)) << size.width() << "x" << size.height();
    EXPECT_LE(textArea.bottom(), pad.statusBar()->geometry().top());
    EXPECT_GT(pad.text->viewport()->height(), 5 * pad.text->fontMetrics().lineSpacing());
  }
}

}  // namespace
}  // namespace zizu
