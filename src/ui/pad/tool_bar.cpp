// The writing pad's tool bar.

#include "ui/pad/tool_bar.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "ui/common/focus_frame.h"
#include "ui/common/guarded.h"
#include "ui/pad/document.h"
#include "ui/pad/editor.h"
#include "ui/pad/file_actions.h"
#include "ui/pad/kept_text.h"
#include "ui/pad/language_choice.h"

namespace zizu::ui {

PadToolBar::PadToolBar(QMainWindow* window, PadEdit* text)
    : QObject(window), window_(window), text_(text) {
  files = new PadFileActions(window);
  // Its title is what a screen reader names it by.
  bar = window->addToolBar(QStringLiteral("Werkbalk"));
  bar->setObjectName(QStringLiteral("werkbalk"));
  bar->setAccessibleName(QStringLiteral("Werkbalk"));
  bar->setAccessibleDescription(
      QStringLiteral("Nieuw, openen en opslaan, en de taal van de lettergrepen en rijmwoorden"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  files->AddTo(bar);
  language = new LanguageChoice(text, bar, window);
  // When the pad is too narrow for the tool bar, Qt shows a button for the rest; a screen reader
  // must be able to name it too.
  if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
    more->setAccessibleName(QStringLiteral("Meer knoppen"));
    more->setAccessibleDescription(
        QStringLiteral("Toont de knoppen waarvoor de werkbalk te smal is"));
  }
}

void PadToolBar::Serve(PadDocument& document, KeptText& kept) {
  connect(&kept, &KeptText::recoveredChanged, files,
          GuardedSlot([this, &kept] { files->ListRecovered(kept.RecoveredTexts()); }));
  connect(files, &PadFileActions::recoveredChosen, &kept,
          GuardedSlot(&kept, &KeptText::OpenRecovered));
  const auto serve = [&document](QAction* action, auto command) {
    connect(action, &QAction::triggered, &document,
            GuardedSlot([&document, command] { (document.*command)(); }));
  };
  serve(files->newAction, &PadDocument::New);
  serve(files->openAction, &PadDocument::Open);
  serve(files->saveAction, &PadDocument::Save);
  serve(files->saveAsAction, &PadDocument::SaveAs);
}

void PadToolBar::KeepFocusInText(std::initializer_list<QAction*> more) {
  // The window's own focus is the text from the start, so that a pad shown without being
  // activated (Reopen) takes the typing into its text once the writer activates it.
  text_->setFocus(Qt::OtherFocusReason);
  // After a command of the tool bar or its menus (and the dialogs they show) the keys go back to
  // the text; the find commands keep theirs, in the find bar.
  const auto back = [this] { text_->setFocus(Qt::OtherFocusReason); };
  for (QAction* action :
       {files->newAction, files->openAction, files->saveAction, files->saveAsAction}) {
    connect(action, &QAction::triggered, this, GuardedSlot(back));
  }
  for (QAction* action : more) connect(action, &QAction::triggered, this, GuardedSlot(back));
  for (QMenu* menu : window_->findChildren<QMenu*>())
    connect(menu, &QMenu::triggered, this, GuardedSlot(back));
  // Every control of the tool bar and the panel that the keyboard reaches shows it has the focus.
  for (QWidget* control : window_->findChildren<QWidget*>()) {
    const bool selectable = qobject_cast<QComboBox*>(control) != nullptr ||
                            qobject_cast<QAbstractButton*>(control) != nullptr;
    if (selectable && (control->focusPolicy() & Qt::TabFocus) != 0) ShowFocusFrame(control);
  }
}

}  // namespace zizu::ui
