#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

#include "ui/main_window/main_window_fixture.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::SampleWindowTest;

using PasteTest = SampleWindowTest;

enum class Way { CtrlV, ShiftInsert, ContextMenu };

// An edit whose drop handler a test can call: a drop reaches a widget only from a real drag.
struct DropTarget : LineEdit {
  using LineEdit::dropEvent;
};

void Paste(LineEdit* edit, Way way, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  switch (way) {
    case Way::CtrlV:
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
      break;
    case Way::ShiftInsert:
      QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Way::ContextMenu: {
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                              edit->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(edit, &event);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      QAction* paste = nullptr;
      for (QAction* action : menu->actions()) {
        if (action->text().startsWith("&Paste")) paste = action;
      }
      ASSERT_NE(paste, nullptr);
      paste->trigger();
      menu->close();
      break;
    }
  }
}

// A search edit keeps of a pasted text what stands before its first line break, at the cursor;
// nothing else is trimmed and nothing passes the key filter.
TEST_F(PasteTest, PastedTextKeepsWhatStandsBeforeItsFirstLineBreak) {
  struct Case {
    const char* name;
    QString before;
    int cursor;
    QString pasted;
    QString after;
  } cases[] = {
      {"two lines", "", 0, "vogel\nkaas", "vogel"},
      {"final line break", "", 0, "kaas\n", "kaas"},
      {"CR LF", "", 0, "kaas\r\nvogel", "kaas"},
      {"line separator", "", 0, QString("kaas") + QChar(0x2028) + "vogel", "kaas"},
      {"into the middle", "ks", 1, "aa\nvogel", "kaas"},
      {"blanks kept", "", 0, " kaas \n", " kaas "},
      {"one line, capitals kept", "", 0, "Kaas", "Kaas"},
  };
  MainWindow& form = Start();
  for (Way way : {Way::CtrlV, Way::ShiftInsert, Way::ContextMenu}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", way " + std::to_string(static_cast<int>(way)));
      form.lookupEdit->setText(c.before);
      form.lookupEdit->setCursorPosition(c.cursor);
      form.lookupEdit->setFocus();
      Paste(form.lookupEdit, way, c.pasted);
      EXPECT_EQ(form.lookupEdit->text(), c.after);
    }
  }
  DropTarget edit;
  QMimeData data;
  data.setText("vogel\nkaas");
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  edit.dropEvent(&drop);
  EXPECT_EQ(edit.text(), "vogel");
}

TEST_F(PasteTest, EnterFindsThePastedFirstLine) {
  MainWindow& form = Start();
  form.lookupEdit->setFocus();
  Paste(form.lookupEdit, Way::CtrlV, "kaas\nvogel");
  QTest::keyClick(form.lookupEdit, Qt::Key_Return);
  EXPECT_EQ(Rows(form.resultList), QStringList({"kaas"}));
  EXPECT_EQ(form.countDisplay->text(), "[1]");
}

TEST_F(PasteTest, TypedBlanksStayAndCapitalsBecomeSmall) {
  MainWindow& form = Start();
  QTest::keyClicks(form.rhymeEdit, " OA ");
  EXPECT_EQ(form.rhymeEdit->text(), " oa ");
}

}  // namespace
}  // namespace zizu
