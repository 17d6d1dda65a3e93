#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <filesystem>

#include "ui/common/line_edit.h"
#include "ui/common/settings.h"
#include "ui/main_window/main_window_fixture.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::MainWindowTest;
using test::WriteBytes;

const QString kGoodbye = QStringLiteral("Bedankt & Adieë Wa !");

TEST_F(MainWindowTest, StartsWithSelectorsFilledAndEverythingEmpty) {
  WriteSampleSources();
  MainWindow& form = Start();

  EXPECT_EQ(Items(form.sourceLanguageBox), QStringList({"Nederlands", "Brimmels Dialect"}));
  EXPECT_EQ(form.sourceLanguageBox->currentText(), "Nederlands");
  EXPECT_EQ(Items(form.targetLanguageBox), QStringList({"Brimmels Dialect", "Nederlands"}));
  EXPECT_EQ(form.targetLanguageBox->currentText(), "Brimmels Dialect");
  EXPECT_EQ(Items(form.rhymeKindBox),
            QStringList({"Exact rijm", "Klank rijm", "Volrijm", "Klinkerrijm", "Medeklinkerrijm",
                         "Beginrijm", "Rijk rijm", "Bijna-rijm"}));
  EXPECT_EQ(form.rhymeKindBox->currentText(), "Exact rijm");
  EXPECT_EQ(form.resultList->model()->rowCount(), 0);
  EXPECT_EQ(form.translationList->model()->rowCount(), 0);
  for (const QLineEdit* edit :
       {form.copyBuffer, form.lookupEdit, form.rhymeEdit, form.countDisplay}) {
    EXPECT_TRUE(edit->text().isEmpty());
  }
  EXPECT_FALSE(form.copyBuffer->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), form.resultList);
  EXPECT_TRUE(desktop_.messages.empty());
  EXPECT_EQ(form.size(), QSize(807, 458));
  EXPECT_TRUE(form.windowTitle().startsWith(":: "));
  EXPECT_EQ(form.Store().wordCount, 4);
}

TEST_F(MainWindowTest, SearchButtonsReachFromAboveTheirEditToItsLowerEdge) {
  MainWindow form;
  for (auto [button, edit] :
       {std::pair{form.lookupButton, form.lookupEdit}, {form.rhymeButton, form.rhymeEdit}}) {
    EXPECT_EQ(button->y(), edit->y() - 1);
    EXPECT_EQ(button->height(), edit->height() + 1);
    EXPECT_EQ(button->geometry().bottom(), edit->geometry().bottom());
  }
}

// The count display shows every count whole up to five digits: where its 42 pixels do not hold it,
// it grows to the left, keeping its right edge and staying clear of the panel's heading.
TEST_F(MainWindowTest, CountDisplayShowsWholeCountsUpToFiveDigits) {
  MainWindow form;
  const int right = form.countDisplay->geometry().right();
  const int heading =
      form.searchHeading->x() + form.searchHeading->fontMetrics().horizontalAdvance("Zoekscherm");
  for (const char* count : {"[7]", "[4164]", "[10246]", "[99999]", "[8]"}) {
    SCOPED_TRACE(count);
    form.countDisplay->setText(count);
    form.countDisplay->grab();  // lays the text out as painted
    const int middle = form.countDisplay->height() / 2;
    EXPECT_EQ(form.countDisplay->cursorPositionAt(QPoint(0, middle)), 0);
    EXPECT_EQ(form.countDisplay->cursorPositionAt(QPoint(form.countDisplay->width() - 1, middle)),
              form.countDisplay->text().size());
    EXPECT_EQ(form.countDisplay->geometry().right(), right);
    EXPECT_GE(form.countDisplay->width(), 42);
    EXPECT_GT(form.countDisplay->x(), heading);
  }
  EXPECT_EQ(form.countDisplay->width(), 42);  // back to its width for a short count
}

// Tab walks the controls in their order ("Werkblad" last), back to the left list; each control,
// those outside the Tab chain included, tells a screen reader its Dutch name and what it is for.
TEST_F(MainWindowTest, TabOrderAndAccessibleNames) {
  WriteSampleSources();
  MainWindow& form = Start();
  const std::vector<QWidget*> order = {
      form.resultList,      form.lookupEdit,   form.lookupButton,      form.rhymeEdit,
      form.rhymeButton,     form.rhymeKindBox, form.sourceLanguageBox, form.targetLanguageBox,
      form.translationList, form.infoButton,   form.endButton,         form.padButton,
      form.resultList};
  std::vector<QWidget*> walked = {QApplication::focusWidget()};
  for (size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(walked, order);
  std::vector<QWidget*> described = order;
  described.insert(described.end(), {form.countDisplay, form.helpButton});
  for (QWidget* control : described) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
        << control->metaObject()->className();
    EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty())
        << accessible->text(QAccessible::Name).toStdString();
  }
}

// The user picks with the keyboard, as with the mouse: the combo box reports the choice.
TEST_F(MainWindowTest, PickingALanguageRebuildsOnlyTheOtherSelector) {
  struct Case {
    const char* name;
    bool source;  // pick in sourceLanguageBox, else in targetLanguageBox
    QStringList items1, items2;
    QString shown1, shown2;
  } cases[] = {
      {"dialect as source",
       true,
       {"Nederlands", "Brimmels Dialect"},
       {"Nederlands", "Brimmels Dialect"},
       "Brimmels Dialect",
       "Nederlands"},
      {"Dutch as target",
       false,
       {"Brimmels Dialect", "Nederlands"},
       {"Brimmels Dialect", "Nederlands"},
       "Brimmels Dialect",
       "Nederlands"},
  };
  WriteSampleSources();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainWindow& form = Start();
    form.lookupEdit->setText("hu");
    form.lookupButton->click();
    ASSERT_EQ(form.resultList->model()->rowCount(), 1);
    QComboBox* picked = c.source ? form.sourceLanguageBox : form.targetLanguageBox;
    QComboBox* other = c.source ? form.targetLanguageBox : form.sourceLanguageBox;
    QSignalSpy otherActivated(other, &QComboBox::activated);
    picked->setFocus();
    QTest::keyClick(picked, Qt::Key_Down);

    EXPECT_EQ(Items(form.sourceLanguageBox), c.items1);
    EXPECT_EQ(Items(form.targetLanguageBox), c.items2);
    EXPECT_EQ(form.sourceLanguageBox->currentText(), c.shown1);
    EXPECT_EQ(form.targetLanguageBox->currentText(), c.shown2);
    EXPECT_EQ(otherActivated.count(), 0);
    EXPECT_EQ(form.resultList->model()->rowCount(), 0);
    EXPECT_EQ(form.translationList->model()->rowCount(), 0);
    EXPECT_EQ(form.countDisplay->text(), "[1]");  // the count display keeps its last value
    EXPECT_EQ(form.lookupEdit->text(), "hu");
  }
}

TEST_F(MainWindowTest, MissingFilesAreReportedAndEndTheProgram) {
  MainWindow form;
  QSignalSpy closed(&form, &MainWindow::Closed);
  form.show();

  ASSERT_EQ(desktop_.messages.size(), 5u);
  const QStringList expected = {"Brimmels woordenboek niet gevonden !", kGoodbye,
                                "Rijmwoorden niet gevonden !",
                                "Plaatsnamen bestand niet gevonden !"};
  for (int i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(desktop_.messages[i], Titled(MessageKind::Message, expected[i]));
  }
  EXPECT_EQ(desktop_.messages[4].kind, MessageKind::ErrorReport);
  EXPECT_TRUE(desktop_.messages[4].text.contains("plaatsnamen.wbx"))
      << desktop_.messages[4].text.toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }));
  EXPECT_EQ(closed.count(), 1);
  EXPECT_EQ(desktop_.Messages(MessageKind::Message).size(), 4u);  // no second goodbye on the close
}

TEST_F(MainWindowTest, ConversionErrorIsReportedAndTheProgramRunsOn) {
  WriteSampleSources();
  QFile::remove("plaatsnamen.csv");
  WriteBytes("plaatsnamen.wbx", "4865\r\n4G\r\n");
  MainWindow& form = Start();

  ASSERT_EQ(desktop_.messages.size(), 1u);
  EXPECT_EQ(desktop_.messages[0].kind, MessageKind::ErrorReport);
  QCoreApplication::sendPostedEvents();  // whatever the report queued has run
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.Store().placeCount, 1);
  EXPECT_EQ(form.Store().wordCount, 0);
}

TEST_F(MainWindowTest, ClosingSaysGoodbyeOnceUnlessTheMarkerFileExists) {
  enum class Marker { None, File, Directory, LinkToFile, DanglingLink };
  struct Case {
    const char* name;
    Marker marker;
    bool viaEinde;
    bool goodbye;
  } cases[] = {
      {"no marker, close box", Marker::None, false, true},
      {"no marker, Einde", Marker::None, true, true},
      {"marker file", Marker::File, true, false},
      {"directory of that name", Marker::Directory, false, true},
      {"link to a file", Marker::LinkToFile, false, false},
      {"dangling link", Marker::DanglingLink, false, true},
  };
  WriteSampleSources();
  namespace fs = std::filesystem;
  const fs::path marker = settings::kDevelopmentMarkerFile;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(marker);
    fs::remove("doel.txt");
    switch (c.marker) {
      case Marker::None:
        break;
      case Marker::File:
        WriteBytes(settings::kDevelopmentMarkerFile, "");
        break;
      case Marker::Directory:
        fs::create_directory(marker);
        break;
      case Marker::LinkToFile:
        WriteBytes("doel.txt", "");
        fs::create_symlink("doel.txt", marker);
        break;
      case Marker::DanglingLink:
        fs::create_symlink("doel.txt", marker);
        break;
    }
    MainWindow& form = Start();
    QSignalSpy closed(&form, &MainWindow::Closed);
    desktop_.messages.clear();
    if (c.viaEinde) {
      form.endButton->click();
    } else {
      form.close();
    }
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(closed.count(), 1);
    std::vector<Message> expected;
    if (c.goodbye) expected.push_back(Titled(MessageKind::Message, kGoodbye));
    EXPECT_EQ(desktop_.messages, expected);
  }
}

}  // namespace
}  // namespace zizu
