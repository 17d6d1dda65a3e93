// The writing pad's print commands on its tool bar and in its "Beeld" menu.

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "ui/pad/printing.h"

namespace zizu::ui {

void PadPrinting::AddTo(QToolBar* bar, QAction* before, QMenu* viewMenu) {
  viewMenu->addAction(marginPrintAction);
  // On the tool bar after the file commands: "Afdrukken…", its menu holding the PDF export and
  // the margin box again.
  printAction->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
  bar->insertAction(before, printAction);
  if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(printAction))) {
    auto* menu = new QMenu(QStringLiteral("Afdrukken"), window_);
    menu->addActions({printAction, pdfAction});
    menu->addSeparator();
    menu->addAction(marginPrintAction);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setAccessibleName(printAction->text());
    button->setAccessibleDescription(
        QStringLiteral("Drukt de tekst af; het menu ernaast maakt "
                       "er ook een PDF-bestand van"));
  }
}

}  // namespace zizu::ui
