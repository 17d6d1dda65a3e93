// The writing pad on paper: printing and the PDF export.

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

#include "store/safe_write.h"
#include "ui/common/desktop_services.h"
#include "ui/common/message_box.h"
#include "ui/common/window_action.h"
#include "ui/pad/editor.h"
#include "ui/pad/pad_settings.h"
#include "ui/pad/print_pages.h"
#include "ui/pad/recent_files.h"
#include "ui/pad/window.h"

namespace zizu::ui {

namespace {

const QString kMarginKey = QStringLiteral("afdrukken/marge");

}  // namespace

void Werkblad::BuildPrintActions() {
  const struct {
    QAction** action;
    const char* text;
    QKeySequence keys;
    const char* tip;
    bool (Werkblad::*run)();
  } actions[] = {
      {&printAction, "Afdrukken…", QKeySequence(Qt::CTRL | Qt::Key_P), "Drukt de tekst af",
       &Werkblad::Print},
      {&pdfAction, "Exporteren als PDF…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
       "Slaat de tekst op als PDF-bestand", &Werkblad::ExportPdf},
  };
  for (const auto& a : actions) {
    *a.action = WindowAction(this, QString::fromUtf8(a.text), a.keys, QString::fromUtf8(a.tip));
    connect(*a.action, &QAction::triggered, this, a.run);
  }
  marginPrintAction = new QAction(QStringLiteral("Met lettergrepen en rijmletters"), this);
  marginPrintAction->setCheckable(true);
  marginPrintAction->setChecked(PadSettings().value(kMarginKey, false).toBool());
  marginPrintAction->setToolTip(
      QStringLiteral("Drukt het aantal lettergrepen en de rijmletter naast elke regel af"));
  connect(marginPrintAction, &QAction::toggled, this,
          [](bool on) { PadSettings().setValue(kMarginKey, on); });
  ViewMenu()->addAction(marginPrintAction);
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

bool Werkblad::Print() {
  const QString heading =
      fileName_.isEmpty() ? QStringLiteral("naamloos") : QFileInfo(fileName_).completeBaseName();
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(heading);
  if (!Desktop().AskPrint(this, printer)) return false;
  if (PaintPad(printer, PadOnPaper(*text, heading, marginPrintAction->isChecked())) == 0) {
    ShowErrorReport(
        QStringLiteral("Het werkblad kan niet worden afgedrukt: de printer neemt "
                       "het niet aan."));
    return false;
  }
  SetStatus(QStringLiteral("Afgedrukt."));
  return true;
}

bool Werkblad::ExportPdf() {
  const QString base =
      fileName_.isEmpty() ? QStringLiteral("naamloos") : QFileInfo(fileName_).completeBaseName();
  QString path = Desktop().AskSaveFileName(
      this, QStringLiteral("Exporteren als PDF"),
      RecentFiles::LastFolder() + QLatin1Char('/') + base + QStringLiteral(".pdf"),
      QStringLiteral("PDF-bestanden (*.pdf);;Alle bestanden (*)"));
  if (path.isEmpty()) return false;
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  return ExportPdfTo(path);
}

bool Werkblad::ExportPdfTo(const QString& path) {
  const QString heading =
      fileName_.isEmpty() ? QStringLiteral("naamloos") : QFileInfo(fileName_).completeBaseName();
  const QByteArray pdf = PadPdf(PadOnPaper(*text, heading, marginPrintAction->isChecked()));
  WriteFailure failure;
  if (pdf.isEmpty()) failure.reason = "het PDF-bestand kon niet worden opgemaakt";
  if (pdf.isEmpty() ||
      !SafeWrite(std::filesystem::path(QFile::encodeName(path).toStdString()),
                 std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                 failure)) {
    const QString reason = QString::fromStdString(failure.reason);
    SetStatus(QStringLiteral("Niet geëxporteerd: %1.").arg(reason));
    ShowErrorReport(
        QStringLiteral("Het werkblad kan niet worden geëxporteerd als %1: %2.").arg(path, reason));
    return false;
  }
  RecentFiles::SetLastFolder(QFileInfo(path).path());
  SetStatus(QStringLiteral("Geëxporteerd als %1.").arg(QFileInfo(path).fileName()));
  return true;
}

}  // namespace zizu::ui
