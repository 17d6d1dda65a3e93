// The writing pad's file commands on its tool bar.

#include "ui/pad/file_actions.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <iterator>

#include "ui/common/guarded.h"
#include "ui/common/window_action.h"

namespace zizu::ui {

namespace {

// What each command does, in the order of the tool bar: its tool tip and its description.
constexpr const char* kDescriptions[] = {
    "Begint een nieuwe, lege tekst", "Opent een tekstbestand", "Slaat de tekst op",
    // "Opslaan als…" asks for the file, suggesting the pad's own: the name need not be a new one.
    "Vraagt in welk bestand de tekst komt en slaat hem daar op"};

}  // namespace

PadFileActions::PadFileActions(QWidget* window) : QObject(window), window_(window) {
  const struct {
    QAction** action;
    const char* text;
    QKeySequence keys;
    const char* tip;
    QStyle::StandardPixmap icon;
  } actions[] = {
      {&newAction, "Nieuw", QKeySequence(Qt::CTRL | Qt::Key_N), kDescriptions[0],
       QStyle::SP_FileIcon},
      {&openAction, "Openen…", QKeySequence(Qt::CTRL | Qt::Key_O), kDescriptions[1],
       QStyle::SP_DialogOpenButton},
      {&saveAction, "Opslaan", QKeySequence(Qt::CTRL | Qt::Key_S), kDescriptions[2],
       QStyle::SP_DialogSaveButton},
      {&saveAsAction, "Opslaan als…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
       kDescriptions[3], QStyle::SP_DialogSaveButton},
  };
  for (const auto& a : actions) {
    *a.action = WindowAction(window, QString::fromUtf8(a.text), a.keys, QString::fromUtf8(a.tip));
    (*a.action)->setIcon(window->style()->standardIcon(a.icon));
  }
}

void PadFileActions::AddTo(QToolBar* bar) {
  bar->addActions({newAction, openAction, saveAction, saveAsAction});
  // A screen reader names each button as its command, and describes it without the shortcut.
  QAction* const commands[] = {newAction, openAction, saveAction, saveAsAction};
  for (std::size_t i = 0; i < std::size(commands); ++i) {
    if (QWidget* button = bar->widgetForAction(commands[i])) {
      button->setAccessibleName(commands[i]->text());
      button->setAccessibleDescription(QString::fromUtf8(kDescriptions[i]));
    }
  }
  recoveredMenu = new QMenu(QStringLiteral("Herstelde teksten"), window_);
  auto* recoveredButton = new QToolButton(bar);
  recoveredButton->setText(QStringLiteral("Herstelde teksten"));
  recoveredButton->setMenu(recoveredMenu);
  recoveredButton->setPopupMode(QToolButton::InstantPopup);
  recoveredButton->setAccessibleName(QStringLiteral("Herstelde teksten"));
  recoveredButton->setAccessibleDescription(QStringLiteral(
      "Teksten die bij een eerdere keer bewaard zijn en nog niet terug zijn gehaald"));
  recoveredAction = bar->addWidget(recoveredButton);
  recoveredAction->setVisible(false);
}

void PadFileActions::ListRecovered(const QStringList& texts) {
  recoveredMenu->clear();
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    recoveredMenu->addAction(texts.at(i), this,
                             GuardedSlot([this, i] { emit recoveredChosen(i); }));
  }
  recoveredAction->setVisible(!texts.empty());
}

}  // namespace zizu::ui
