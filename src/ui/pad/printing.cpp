// The writing pad on paper: printing and the PDF export.

#include "ui/pad/printing.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>

#include "store/safe_write.h"
#include "ui/common/desktop_services.h"
#include "ui/common/file_path.h"
#include "ui/common/guarded.h"
#include "ui/common/message_box.h"
#include "ui/common/window_action.h"
#include "ui/pad/document.h"
#include "ui/pad/editor.h"
#include "ui/pad/pad_settings.h"
#include "ui/pad/print_pages.h"
#include "ui/pad/recent_files.h"

namespace zizu::ui {

namespace {

const QString kMarginKey = QStringLiteral("afdrukken/marge");

}  // namespace

PadPrinting::PadPrinting(PadEdit* text, const PadDocument& document, QWidget* window)
    : QObject(window), text_(text), document_(document), window_(window) {
  const struct {
    QAction** action;
    const char* text;
    QKeySequence keys;
    const char* tip;
    bool (PadPrinting::*run)();
  } actions[] = {
      {&printAction, "Afdrukken…", QKeySequence(Qt::CTRL | Qt::Key_P), "Drukt de tekst af",
       &PadPrinting::Print},
      {&pdfAction, "Exporteren als PDF…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
       "Slaat de tekst op als PDF-bestand", &PadPrinting::ExportPdf},
  };
  for (const auto& a : actions) {
    *a.action = WindowAction(window, QString::fromUtf8(a.text), a.keys, QString::fromUtf8(a.tip));
    connect(*a.action, &QAction::triggered, this, GuardedSlot(this, a.run));
  }
  marginPrintAction = new QAction(QStringLiteral("Met lettergrepen en rijmletters"), window);
  marginPrintAction->setCheckable(true);
  marginPrintAction->setChecked(PadSettings().value(kMarginKey, false).toBool());
  marginPrintAction->setToolTip(
      QStringLiteral("Drukt het aantal lettergrepen en de rijmletter naast elke regel af"));
  connect(marginPrintAction, &QAction::toggled, this,
          GuardedSlot([](bool on) { PadSettings().setValue(kMarginKey, on); }));
}

QString PadPrinting::Heading() const {
  return document_.fileName().isEmpty() ? QStringLiteral("naamloos")
                                        : QFileInfo(document_.fileName()).completeBaseName();
}

bool PadPrinting::Print() {
  const QString heading = Heading();
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(heading);
  if (!Desktop().AskPrint(window_, printer)) return false;
  if (PaintPad(printer, PadOnPaper(*text_, heading, marginPrintAction->isChecked())) == 0) {
    ShowErrorReport(
        QStringLiteral("Het werkblad kan niet worden afgedrukt: de printer neemt "
                       "het niet aan."));
    return false;
  }
  emit message(QStringLiteral("Afgedrukt."));
  return true;
}

bool PadPrinting::ExportPdf() {
  const QString base = Heading();
  QString path = Desktop().AskSaveFileName(
      window_, QStringLiteral("Exporteren als PDF"),
      RecentFiles::LastFolder() + QLatin1Char('/') + base + QStringLiteral(".pdf"),
      QStringLiteral("PDF-bestanden (*.pdf);;Alle bestanden (*)"));
  if (path.isEmpty()) return false;
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  return ExportPdfTo(path);
}

bool PadPrinting::ExportPdfTo(const QString& path) {
  const QString heading = Heading();
  const QByteArray pdf = PadPdf(PadOnPaper(*text_, heading, marginPrintAction->isChecked()));
  WriteFailure failure;
  if (pdf.isEmpty()) failure.reason = "het PDF-bestand kon niet worden opgemaakt";
  if (pdf.isEmpty() ||
      !SafeWrite(std::filesystem::path(QFile::encodeName(path).toStdString()),
                 std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                 failure)) {
    const QString reason = QString::fromStdString(failure.reason);
    emit message(QStringLiteral("Niet geëxporteerd: %1.").arg(reason));
    ShowErrorReport(
        QStringLiteral("Het werkblad kan niet worden geëxporteerd als %1: %2.").arg(path, reason));
    return false;
  }
  RecentFiles::SetLastFolder(FsPath(QFileInfo(path).path()));
  emit message(QStringLiteral("Geëxporteerd als %1.").arg(QFileInfo(path).fileName()));
  return true;
}

}  // namespace zizu::ui
