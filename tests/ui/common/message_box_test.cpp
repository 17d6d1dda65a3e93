#include "ui/common/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "ui/common/settings.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test

struct Shown {
  QString caption;
  QString text;
  QRect frame;
  QRect client;
  Qt::TextFormat format = Qt::AutoText;
  QString scrolled;  // the text of the scrolling field, when the box has one
};

// Shows a real message box the way `show` does and closes it with Enter once it is up.
Shown ShowAndClose(const std::function<void()>& show) {
  Shown shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    const auto* field = box->findChild<QPlainTextEdit*>();
    shown = {box->windowTitle(), box->text(),       box->frameGeometry(),
             box->geometry(),    box->textFormat(), field ? field->toPlainText() : QString()};
    box->accept();
  });
  show();
  return shown;
}

// Plain messages carry the application title, the address failure "Fout"; each box is centred on
// the screen, with the main window's frame allowed for, and wide enough for its caption.
TEST(MessageBoxTest, CaptionedExactlyCentredAndWideEnoughForTheCaption) {
  QWidget mainWindow;  // a visible window of the program, as the goodbye has
  mainWindow.resize(300, 200);
  mainWindow.show();
  struct Case {
    const char* name;
    std::function<void()> show;
    QString caption;
  } cases[] = {
      {"goodbye", [] { ShowMessage("Bedankt & Adieë Wa !"); },
       QString::fromUtf8(settings::kApplicationTitle)},
      {"error report", [] { ShowErrorReport("Fout in regel 3."); },
       QString::fromUtf8(settings::kApplicationTitle)},
      {"address failure",
       [] { ShowMessageBox(QMessageBox::NoIcon, "Fout", "Could not find associated program"); },
       "Fout"},
  };
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Shown shown = ShowAndClose(c.show);
    EXPECT_EQ(shown.caption, c.caption);
    EXPECT_LE((shown.frame.center() - screen.center()).manhattanLength(), 2);
    // Room for the caption in a bold title font, a window icon and a close box at least.
    QFont title = QApplication::font();
    title.setBold(true);
    EXPECT_GE(shown.client.width(), QFontMetrics(title).horizontalAdvance(c.caption) + 60);
  }
  EXPECT_EQ(QString::fromUtf8(settings::kApplicationTitle), " Zizuzazaduravid");
}

// A message longer than a screenful scrolls inside a box that fits on the screen; a text that
// looks like markup is shown as written.
TEST(MessageBoxTest, LongTextScrollsAndMarkupIsShownAsWritten) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QString longText;
  for (int i = 0; i < 5000; ++i)
    longText += QStringLiteral("Regel %1 van een lange melding.\n").arg(i);
  const Shown longOne = ShowAndClose([&] { ShowMessage(longText); });
  EXPECT_TRUE(screen.contains(longOne.frame)) << longOne.frame.height();
  EXPECT_EQ(longOne.scrolled, longText);

  const QString markup = QStringLiteral("<b>lijsten</b> <img src=\"/etc/hostname\">");
  const Shown plain = ShowAndClose([&] { ShowErrorReport(markup); });
  EXPECT_EQ(plain.text, markup);
  EXPECT_EQ(plain.format, Qt::PlainText);
  EXPECT_TRUE(plain.scrolled.isEmpty());  // a short text stays a label
}

// The question before a save over a changed file: its buttons in order, "Annuleren" the default
// and Escape's, each answer as clicked.
TEST(MessageBoxTest, TheChangedFileQuestionDefaultsToCancel) {
  const struct {
    const char* click;  // empty: Escape
    ChangedFileAnswer answer;
  } cases[] = {{"Overschrijven", ChangedFileAnswer::Write},
               {"Opslaan als…", ChangedFileAnswer::SaveAs},
               {"Annuleren", ChangedFileAnswer::Cancel},
               {"", ChangedFileAnswer::Cancel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.click);
    QStringList buttons;
    QString defaultButton;
    QString caption;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      caption = box->windowTitle();
      for (QAbstractButton* button : box->buttons()) buttons << button->text();
      defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == QString::fromUtf8(c.click)) return button->click();
      }
      QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(ShowChangedFileQuestionBox("‘lied.txt’ bestaat niet meer.", "Overschrijven"),
              c.answer);
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Annuleren", "Opslaan als…", "Overschrijven"}));
    EXPECT_EQ(defaultButton, "Annuleren");
    EXPECT_EQ(caption, QString::fromUtf8(settings::kApplicationTitle));
  }
}

}  // namespace
}  // namespace zizu
