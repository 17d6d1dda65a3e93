// The pad's ways to keep a writer's text intact: pasting whatever the clipboard holds, saving
// over a file changed elsewhere, characters a text file cannot hold.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <functional>

#include "ui/common/line_edit.h"
#include "ui/pad/editor_tools.h"
#include "ui/pad/find_bar.h"
#include "ui/pad/pad_fixture.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test

using WerkbladTrustTest = test::PadTest;

enum class Way { CtrlV, ShiftInsert, ContextMenu, MiddleClick };

// Pastes into `edit` the way `way` does, from whatever the clipboard holds.
void Paste(QWidget* edit, Way way) {
  QWidget* target = edit;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(edit)) target = area->viewport();
  switch (way) {
    case Way::CtrlV:
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
      break;
    case Way::ShiftInsert:
      QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Way::MiddleClick:
      QTest::mouseClick(target, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
      break;
    case Way::ContextMenu: {
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                              target->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(target, &event);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      for (QAction* action : menu->actions()) {
        if (action->text().contains("Paste") || action->text().contains("Plakken")) {
          if (action->isEnabled()) action->trigger();
        }
      }
      menu->close();
      break;
    }
  }
}

// An empty clipboard, or one holding no text, pastes nothing into any editor of the program and
// leaves its text as it was.
TEST_F(WerkbladTrustTest, PastingAnEmptyOrTextlessClipboardChangesNothing) {
  Werkblad& pad = PadWith("Det jaor");
  pad.tools().findAction->trigger();
  MainWindow& form = *form_;
  const struct {
    const char* name;
    QWidget* edit;
    std::function<QString()> text;
  } editors[] = {
      {"pad", pad.text, [&] { return pad.text->toPlainText(); }},
      {"find", pad.tools().findBar->findEdit,
       [&] { return pad.tools().findBar->findEdit->text(); }},
      {"lookup", form.lookupEdit, [&] { return form.lookupEdit->text(); }},
  };
  const struct {
    const char* name;
    std::function<void()> fill;
  } clipboards[] = {
      {"cleared", [] { QGuiApplication::clipboard()->clear(); }},
      {"no text",
       [] {
         auto* data = new QMimeData;
         data->setData("application/octet-stream", QByteArray("\x01\x02", 2));
         QGuiApplication::clipboard()->setMimeData(data);
       }},
      {"empty mime data", [] { QGuiApplication::clipboard()->setMimeData(new QMimeData); }},
  };
  for (const auto& editor : editors) {
    const QString before = editor.text();
    for (const auto& clipboard : clipboards) {
      for (Way way : {Way::CtrlV, Way::ShiftInsert, Way::ContextMenu, Way::MiddleClick}) {
        SCOPED_TRACE(std::string(editor.name) + ", " + clipboard.name + ", way " +
                     std::to_string(static_cast<int>(way)));
        clipboard.fill();
        editor.edit->setFocus();
        Paste(editor.edit, way);
        QTest::qWait(20);
        EXPECT_EQ(editor.text(), before);
      }
    }
  }
  // A clipboard with text still pastes it.
  QGuiApplication::clipboard()->setText(" kroa");
  pad.text->setFocus();
  pad.text->moveCursor(QTextCursor::End);
  Paste(pad.text, Way::CtrlV);
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor kroa");
}

// A save over a file that changed, or went, since it was opened asks first; every answer does
// what it says, and a file only touched asks nothing.
TEST_F(WerkbladTrustTest, SavingOverAChangedFileAsksFirst) {
  const QString changed =
      "‘lied.txt’ is gewijzigd door een ander programma sinds het laatst werd geopend of "
      "opgeslagen. | Overschrijven";
  const QString gone = "‘lied.txt’ bestaat niet meer. | Opslaan";
  const struct {
    const char* name;
    std::function<void()> meanwhile;  // what another program does between open and save
    QString question;                 // empty: none
    ChangedFileAnswer answer;
    QByteArray file;  // lied.txt after the save ("<missing>" when gone)
    bool saved;
  } cases[] = {
      {"changed, cancelled", [] { test::WriteBytes("lied.txt", "Det jaor\nen meer"); }, changed,
       ChangedFileAnswer::Cancel, "Det jaor\nen meer", false},
      {"changed, overwritten", [] { test::WriteBytes("lied.txt", "Det jaor\nen meer"); }, changed,
       ChangedFileAnswer::Write, "Det jaor kroa", true},
      {"changed, saved as", [] { test::WriteBytes("lied.txt", "Det jaor\nen meer"); }, changed,
       ChangedFileAnswer::SaveAs, "Det jaor\nen meer", true},
      {"gone, cancelled", [this] { QFile::remove(Path("lied.txt")); }, gone,
       ChangedFileAnswer::Cancel, "<missing>", false},
      {"gone, saved", [this] { QFile::remove(Path("lied.txt")); }, gone, ChangedFileAnswer::Write,
       "Det jaor kroa", true},
      {"touched only",
       [this] {
         QFile file(Path("lied.txt"));
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                          QFileDevice::FileModificationTime);
       },
       "", ChangedFileAnswer::Cancel, "Det jaor kroa", true},
  };
  Werkblad& pad = PadWith("");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteBytes("lied.txt", "Det jaor");
    QFile::remove(Path("kopie.txt"));
    ASSERT_TRUE(pad.document().OpenFile(Path("lied.txt")));
    pad.text->moveCursor(QTextCursor::End);
    pad.text->insertPlainText(" kroa");
    c.meanwhile();
    desktop_.questions.clear();
    desktop_.changedAnswer = c.answer;
    desktop_.chosenFile = Path("kopie.txt");
    EXPECT_EQ(pad.document().Save(), c.saved);
    EXPECT_EQ(desktop_.questions, c.question.isEmpty() ? QStringList() : QStringList{c.question});
    EXPECT_EQ(FileBytes(Path("lied.txt")), c.file);
    EXPECT_EQ(pad.text->document()->isModified(), !c.saved);
    if (c.answer == ChangedFileAnswer::SaveAs) {
      EXPECT_EQ(FileBytes(Path("kopie.txt")), "Det jaor kroa");
      EXPECT_EQ(pad.document().fileName(), Path("kopie.txt"));
    }
    // Saved, the file is the pad's again: the next save asks nothing.
    if (c.saved) {
      desktop_.questions.clear();
      EXPECT_TRUE(pad.document().Save());
      EXPECT_TRUE(desktop_.questions.isEmpty());
    }
    pad.text->document()->setModified(false);
  }
}

// The focus back in the pad after its file changed: the status line says so, once, and
// "Opnieuw laden" brings the file's new text, keeping the pad's own among the recovered texts.
TEST_F(WerkbladTrustTest, AFileChangedElsewhereIsSaidAndReloadedWithoutLosingTheText) {
  Werkblad& pad = PadWith("");
  test::WriteBytes("lied.txt", "Det jaor");
  ASSERT_TRUE(pad.document().OpenFile(Path("lied.txt")));
  pad.document().NoticeFileChange();
  EXPECT_FALSE(pad.reloadButton->isVisibleTo(&pad));  // nothing changed yet
  pad.text->moveCursor(QTextCursor::End);
  pad.text->insertPlainText(" kroa");
  test::WriteBytes("lied.txt", "Det jaor\nen meer");
  // The focus elsewhere and back in the pad.
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  pad.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&pad));
  EXPECT_EQ(pad.StatusText(), "‘lied.txt’ is gewijzigd door een ander programma.");
  EXPECT_TRUE(pad.reloadButton->isVisibleTo(&pad));
  EXPECT_EQ(pad.reloadButton->text(), "Opnieuw laden");

  pad.reloadButton->click();
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor\nen meer");
  EXPECT_FALSE(pad.text->document()->isModified());
  EXPECT_FALSE(pad.reloadButton->isVisibleTo(&pad));
  ASSERT_EQ(pad.kept().RecoveredTexts().size(), 1);
  EXPECT_TRUE(pad.kept().RecoveredTexts()[0].startsWith("lied.txt (bewaard "));
  // Reloaded, the file is the pad's again: saving asks nothing.
  EXPECT_TRUE(pad.document().Save());
  EXPECT_TRUE(desktop_.questions.isEmpty());
  // The kept text comes back whole.
  ASSERT_TRUE(pad.kept().OpenRecovered(0));
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor kroa");
  EXPECT_TRUE(pad.document().recovered());
}

// A NUL pasted or committed by an input method is left out, and said; one that reached the text
// another way goes before a save: the pad never writes a file it would refuse to open.
TEST_F(WerkbladTrustTest, ANulNeverReachesASavedFile) {
  Werkblad& pad = PadWith("Det");
  pad.text->setFocus();
  pad.text->moveCursor(QTextCursor::End);
  QGuiApplication::clipboard()->setText(QString::fromUtf16(u" jaor\0\0", 7));
  Paste(pad.text, Way::CtrlV);
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor");
  EXPECT_EQ(pad.StatusText(),
            "Weggelaten: 2 tekens die een tekstbestand niet kan bevatten (zoals NUL).");

  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf16(u" is\0", 4));
  QApplication::sendEvent(pad.text, &commit);
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor is");
  EXPECT_EQ(pad.StatusText(),
            "Weggelaten: 1 teken dat een tekstbestand niet kan bevatten (zoals NUL).");

  // A NUL typed (Ctrl+@ on some keyboards) never reaches the text.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_At, Qt::ControlModifier, QString(QChar(0)));
  QApplication::sendEvent(pad.text, &press);
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor is");

  pad.text->textCursor().insertText(QString::fromUtf16(u" kroa\0", 6));
  ASSERT_TRUE(pad.document().SaveTo(Path("lied.txt")));
  EXPECT_EQ(FileBytes(Path("lied.txt")), "Det jaor is kroa");
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor is kroa");
  EXPECT_TRUE(pad.StatusText().endsWith(
      "Weggelaten: 1 teken dat een tekstbestand niet kan bevatten (zoals NUL)."));
  ASSERT_TRUE(pad.document().OpenFile(Path("lied.txt")));
}

// A kept copy whose lock cannot be opened for writing (here a folder stands in its place) is
// shown all the same, as a recovered text, and the status line says where it lies and why.
TEST_F(WerkbladTrustTest, AKeptCopyThatCannotBeLockedIsStillShown) {
  const QString folder = Path("state/zizuzazaduravid");
  ASSERT_TRUE(QDir().mkpath(folder + "/werkblad-1.slot"));
  KeptCopy kept;
  kept.name = Path("lied.txt").toStdString();
  kept.edited = true;
  kept.text = u"Det jaor\nis kroa";
  test::WriteBytes("state/zizuzazaduravid/werkblad-1.bewaard", EncodeKeptCopy(kept));
  Werkblad& pad = *Start().Pad();
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor\nis kroa");
  EXPECT_TRUE(pad.document().recovered());
  EXPECT_TRUE(pad.document().fileName().isEmpty());
  EXPECT_EQ(pad.windowTitle(), ":: Werkblad — Hersteld — naamloos[*]");
  EXPECT_EQ(pad.StatusText(), "Een bewaarde tekst staat in " + folder +
                                  "/werkblad-1.bewaard en kan daar niet worden bijgehouden: het "
                                  "is een map.");
  // Kept again where it can be: in a slot of the pad's own.
  EXPECT_NE(pad.kept().KeptCopyPath(), folder + "/werkblad-1.bewaard");
  EXPECT_FALSE(pad.kept().KeptCopyPath().isEmpty());
}

}  // namespace
}  // namespace zizu
