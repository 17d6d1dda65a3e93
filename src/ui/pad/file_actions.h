#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

namespace zizu::ui {

// The pad's file commands: "Nieuw" (Ctrl+N), "Openen…" (Ctrl+O), "Opslaan" (Ctrl+S) and "Opslaan
// als…" (Ctrl+Shift+S), each with its icon and description, and "Herstelde teksten", a menu of
// the recovered texts, on the tool bar only while there are any.
class PadFileActions : public QObject {
  Q_OBJECT

 public:
  // The commands, their shortcuts working anywhere in `window`.
  explicit PadFileActions(QWidget* window);

  // Puts the commands on `bar`, then "Herstelde teksten".
  void AddTo(QToolBar* bar);
  // "Herstelde teksten" lists `texts`; hidden when there are none.
  void ListRecovered(const QStringList& texts);

  QAction* newAction = nullptr;
  QAction* openAction = nullptr;
  QAction* saveAction = nullptr;
  QAction* saveAsAction = nullptr;
  QMenu* recoveredMenu = nullptr;  // "Herstelde teksten"
  QAction* recoveredAction = nullptr;

 signals:
  // A recovered text was chosen in the menu, by its place in the list.
  void recoveredChosen(int index);

 private:
  QWidget* window_;
};

}  // namespace zizu::ui
