// The pad's ways to keep a writer's text intact: pasting whatever the clipboard holds, saving
// over a file changed elsewhere, characters a text file cannot hold.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include "ui/find_bar.h"
#include "ui/line_edit.h"
#include "ui/pad_fixture.h"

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
  pad.findAction->trigger();
  MainWindow& form = *form_;
  const struct {
    const char* name;
    QWidget* edit;
    std::function<QString()> text;
  } editors[] = {
      {"pad", pad.text, [&] { return pad.text->toPlainText(); }},
      {"find", pad.findBar->findEdit, [&] { return pad.findBar->findEdit->text(); }},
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

}  // namespace
}  // namespace zizu
