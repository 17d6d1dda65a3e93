#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

namespace zizu::ui {

class PadDocument;
class PadEdit;

// The pad on paper. "Afdrukken…" (Ctrl+P): the print dialog, then the pages (PaintPad): the
// file's name without its extension, or "naamloos", as heading, the text in the pad's font, page
// numbers, the margin beside each line while "Met lettergrepen en rijmletters" is checked
// (remembered). "Exporteren als PDF…" (Ctrl+Shift+E): the same pages as a PDF file.
class PadPrinting : public QObject {
  Q_OBJECT

 public:
  // `text`, `document` and `window` (the dialogs' parent, the actions' window) must outlive it.
  PadPrinting(PadEdit* text, const PadDocument& document, QWidget* window);

  // "Afdrukken…"; false when cancelled or printing failed (said in a message).
  bool Print();
  // "Exporteren als PDF…": asks for a file (".pdf" added when left out) in the folder last used
  // and writes the pages there (ExportPdfTo).
  bool ExportPdf();
  // Writes the pages as PDF to `path` through SafeWrite; false (with a message naming the file)
  // when that fails.
  bool ExportPdfTo(const QString& path);
  // Puts "Afdrukken…" (with a menu of the PDF export and the margin box) on `bar` before
  // `before`, and the margin box in `viewMenu`.
  void AddTo(QToolBar* bar, QAction* before, QMenu* viewMenu);

  QAction* printAction = nullptr;        // "Afdrukken…"
  QAction* pdfAction = nullptr;          // "Exporteren als PDF…"
  QAction* marginPrintAction = nullptr;  // "Met lettergrepen en rijmletters", remembered

 signals:
  // What the status line is to say.
  void message(const QString& text);

 private:
  // The pages' heading: the file's name without its extension, or "naamloos".
  QString Heading() const;

  PadEdit* text_;
  const PadDocument& document_;
  QWidget* window_;
};

}  // namespace zizu::ui
