#pragma once

#include <QObject>
#include <initializer_list>

class QAction;
class QMainWindow;
class QToolBar;

namespace zizu::ui {

class KeptText;
class LanguageChoice;
class PadDocument;
class PadEdit;
class PadFileActions;

// The pad's tool bar ("Werkbalk", the name a screen reader gives it): "Nieuw", "Openen…" (its
// menu: "Recente bestanden"), "Opslaan", "Opslaan als…", "Afdrukken…" (its menu: "Exporteren als
// PDF…"), the language of the syllable tables and rhyme search, and "Beeld". It starts with the
// file commands (PadFileActions) and the language choice (LanguageChoice); printing, "Beeld" and
// the recent files are added by their parts. After its commands the keys go back to the text.
class PadToolBar : public QObject {
  Q_OBJECT

 public:
  // Adds the bar to `window`; `text` must outlive it.
  PadToolBar(QMainWindow* window, PadEdit* text);

  // The file commands act on `document`, "Herstelde teksten" lists the recovered texts of `kept`;
  // both must outlive the bar.
  void Serve(PadDocument& document, KeptText& kept);

  // Once every part has added its commands: after the file commands, `more` and a command of any
  // of the window's menus (and the dialogs they show) the keys go back to the text, and every
  // control of the window that the keyboard reaches shows when it has the focus.
  void KeepFocusInText(std::initializer_list<QAction*> more);

  QToolBar* bar = nullptr;
  PadFileActions* files = nullptr;
  LanguageChoice* language = nullptr;

 private:
  QMainWindow* window_;
  PadEdit* text_;
};

}  // namespace zizu::ui
