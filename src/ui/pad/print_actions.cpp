// The writing pad's print commands on its tool bar and in its "Beeld" menu.

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "ui/common/guarded.h"
#include "ui/pad/look.h"
#include "ui/pad/printing.h"
#include "ui/pad/status_line.h"
#include "ui/pad/window.h"

namespace zizu::ui {

void Werkblad::BuildPrintActions() {
  printing_ = new PadPrinting(text, *document_, this);
  connect(printing_, &PadPrinting::message, statusLine_,
          GuardedSlot(statusLine_, &PadStatusLine::Show));
  printAction = printing_->printAction;
  pdfAction = printing_->pdfAction;
  marginPrintAction = printing_->marginPrintAction;
  look_->ViewMenu()->addAction(marginPrintAction);
  // On the tool bar after the file commands: "Afdrukken…", its menu holding the PDF export and
  // the margin box again.
  printAction->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
  auto* bar = findChild<QToolBar*>(QStringLiteral("werkbalk"));
  bar->insertAction(recoveredAction, printAction);
  if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(printAction))) {
    auto* menu = new QMenu(QStringLiteral("Afdrukken"), this);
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
