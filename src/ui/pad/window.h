#pragma once

#include <QMainWindow>
#include <QString>
#include <vector>

#include "store/language.h"
#include "store/word_store.h"
#include "ui/pad/document.h"
#include "ui/pad/rhyme_follower.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTimer;

namespace zizu::ui {

class MetreMenus;
class OwnCountsMenu;
class OwnStressesMenu;
class PadMetre;
class PadLook;
class PadPrinting;
class PadTools;
class PadEdit;
class RhymePanel;
class SoundRhymeWarmUp;
class SpellingHighlighter;

// The writing pad ("Werkblad"): a window of its own beside the main window, with the text on the
// left (PadEdit, its margin showing syllables and rhyme letters), the rhyme panel on the right
// (RhymePanel, for the word at the cursor), a splitter between them, and a tool bar: "Nieuw",
// "Openen…" (its menu: "Recente bestanden"), "Opslaan", "Opslaan als…", "Afdrukken…" (its menu:
// "Exporteren als PDF…"), the language of the syllable tables and rhyme search, and "Beeld".
// Ctrl+F and Ctrl+H open a find bar below the text (FindBar); F1 shows the pad's help page; the
// title carries the unsaved mark while the text differs from its saved state.
//
// The text's file and its kept copy are the document's (PadDocument): nothing typed is lost, and
// what it has to say is said in the status line. The window's size, the splitter and the language
// are remembered with QSettings (zizuzazaduravid/werkblad). The language is "Brimmels Dialect",
// "Nederlands" or "Automatisch" (the default): each stanza in its own language, as the spelling
// check decides it, for the margin, the rhyme panel and the check itself.
//
// The rhyme panel follows the cursor or a pinned line (RhymeFollower). Words the dictionary does
// not know are underlined (SpellingHighlighter) while the tool bar's "Spelling" is checked
// (remembered).
//
// The tool bar's "Beeld" menu holds "Hoog contrast" and the zoom of text, margin and panel
// together (also Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel; remembered), and "Klemtoon" with
// the comparisons with a model stanza (PadMetre, MetreMenus). The pad opens beside
// the main window, or where it was left, always whole on the screen; when the program ended (or
// was killed) with the pad open, the next start brings it back without taking the focus.
class Werkblad : public QMainWindow {
  Q_OBJECT

 public:
  // `store` must outlive the pad. Restores the kept text and the remembered size.
  // `warmUp` is the program's warm-up of the index by ear (the main window's), which must outlive
  // the pad; without one the pad makes its own.
  explicit Werkblad(const WordStore& store, SoundRhymeWarmUp* warmUp = nullptr,
                    QWidget* parent = nullptr);
  ~Werkblad() override;

  // Shows the pad (raised and active) with the keyboard focus in the text, where its cursor stood.
  void ShowPad();
  // The program ends (the main window closes): the pad's own close that follows is the program's,
  // not the writer's, so that an open pad comes back at the next start as after a kill.
  void ProgramEnds();

  // The text's file, its kept copy and the questions before changes are lost.
  PadDocument& document() { return *document_; }
  const PadDocument& document() const { return *document_; }
  // What the rhyme panel rhymes on: the cursor's word or the pinned line's, and the chosen rhyme.
  RhymeFollower& follower() { return *follower_; }
  const RhymeFollower& follower() const { return *follower_; }
  // The caption: ":: Werkblad — " and the file's name, or "naamloos" ("Hersteld — naamloos" for
  // a recovered text).
  static QString Caption(const QString& fileName, bool recovered = false);
  // What the status line says: a message of the pad, shown for MessageMs (the cursor's line
  // split gives way to it meanwhile), else nothing.
  QString StatusText() const;

  // The zoom, the "Beeld" menu, the place on the screen and the remembered size (PadLook).
  PadLook& look() { return *look_; }
  const PadLook& look() const { return *look_; }
  // Shows the pad again as the last run left it, beside the main window, without taking the
  // focus from it; the status line says that the text is the kept one.
  void Reopen();

  // How long a message keeps the status line before the line split comes back.
  static constexpr int MessageMs = 6000;

  PadEdit* text = nullptr;
  RhymePanel* rhymes = nullptr;
  QComboBox* language = nullptr;     // "Brimmels Dialect", "Nederlands", "Automatisch"
  QCheckBox* spellingBox = nullptr;  // "Spelling"
  SpellingHighlighter* spelling = nullptr;
  OwnCountsMenu* ownCounts = nullptr;  // the writer's own syllable counts and their menu entries
  PadMetre* metre = nullptr;           // "Klemtoon": stresses, beats, metre and the model stanza
  MetreMenus* metreMenus = nullptr;    // its entries in "Beeld" and the margin's menu
  OwnStressesMenu* ownStresses = nullptr;  // the writer's own stress patterns and their entries
  QSplitter* splitter = nullptr;
  QAction* newAction = nullptr;
  QAction* openAction = nullptr;
  QAction* saveAction = nullptr;
  QAction* saveAsAction = nullptr;
  QMenu* recoveredMenu = nullptr;  // "Herstelde teksten", shown when there are any
  QAction* recoveredAction = nullptr;
  QLabel* status = nullptr;             // what happened to the text's file or kept copy
  QLabel* lineSplit = nullptr;          // the cursor's line in syllables, with its rhyme part
  QPushButton* reloadButton = nullptr;  // "Opnieuw laden", while the file changed elsewhere

  // Printing and the PDF export (PadPrinting).
  PadPrinting& printing() { return *printing_; }

  // Find and replace, the recent files and the help page (PadTools).
  PadTools& tools() { return *tools_; }
  const PadTools& tools() const { return *tools_; }

  QAction* printAction = nullptr;        // "Afdrukken…"
  QAction* pdfAction = nullptr;          // "Exporteren als PDF…"
  QAction* marginPrintAction = nullptr;  // "Met lettergrepen en rijmletters", remembered

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The text, the rhyme panel and the splitter between them.
  void BuildPane(const WordStore& store, SoundRhymeWarmUp& warmUp);
  void BuildToolBar();
  // The status line: the pad's messages, "Opnieuw laden" and the cursor's line split.
  void BuildStatusLine();
  // The one place where the parts (document, follower, panel, spelling check …) are wired.
  void WireParts();
  // The spelling check, made after the kept text is shown.
  void BuildSpelling(const WordStore& store);
  void BuildActions();
  // The text as the window's focus, given back to it after the tool bar's commands; the focus
  // frames of the controls.
  void KeepFocusInText();
  void Describe();
  void ListRecovered();
  void SetStatus(const QString& text);
  void ShowCaption();
  // The remembered language and spelling check.
  void RestoreLook();
  void Remember() const;
  void OnTextChanged();
  void ChangeLanguage();
  // The print and PDF actions on the tool bar and in the Beeld menu.
  void BuildPrintActions();

  PadDocument* document_ = nullptr;
  RhymeFollower* follower_ = nullptr;
  PadPrinting* printing_ = nullptr;
  QTimer* messageTimer_ = nullptr;  // ends a message in the status line
  PadLook* look_ = nullptr;
  PadTools* tools_ = nullptr;
  bool ending_ = false;  // ProgramEnds was called
};

}  // namespace zizu::ui
