#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace zizu::ui {

// The pad's own help page (":: Toelichting — Werkblad"): what the margin and its letters mean,
// the rhyme panel with Ctrl+R and the pinned line, the four rhyme kinds, the spelling check,
// printing, finding, zoom and the kept copy. In the look of the help window (white, grey text),
// but resizable and scrollable; "Ok", Escape or the close box hide it.
class PadHelp : public QWidget {
  Q_OBJECT

 public:
  explicit PadHelp(QWidget* parent = nullptr);

  // The help text, sections headed by a word in capitals and separated by an empty line.
  static QString HelpText();

  QPlainTextEdit* helpText = nullptr;
  QPushButton* okButton = nullptr;
};

}  // namespace zizu::ui
