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

class InnerRhymeMarks;
class KeptText;
class MetreMenus;
class OwnCountsMenu;
class OwnStressesMenu;
class PadMetre;
class PadLook;
class PadPrinting;
class PadStatusLine;
class PadTools;
class PadToolBar;
class PadEdit;
class RhymePanel;
class SoundRhymeWarmUp;
class SpellingHighlighter;
class SpellingMenu;

// The writing pad ("Werkblad"): a window of its own beside the main window, with the text on the
// left (PadEdit, its margin showing syllables and rhyme letters), the rhyme panel on the right
// (RhymePanel, for the word at the cursor), a splitter between them, and a tool bar (PadToolBar).
// Ctrl+F and Ctrl+H open a find bar below the text (FindBar); F1 shows the pad's help page; the
// title carries the unsaved mark while the text differs from its saved state.
//
// The text's file is the document's (PadDocument), its kept copy the KeptText's: nothing typed is
// lost, and what they have to say is said in the status line. The window's size and the splitter
// are remembered with QSettings (zizuzazaduravid/werkblad); the language and the spelling check
// are the tool bar's LanguageChoice.
//
// The rhyme panel follows the cursor or a pinned line (RhymeFollower).
//
// The tool bar's "Beeld" menu holds "Hoog contrast" and the zoom of text, margin and panel
// together (also Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel; remembered), "Klemtoon" with the
// comparisons with a model stanza (PadMetre, MetreMenus), and "Binnenrijm en stafrijm"
// (InnerRhymeMarks; remembered, off at first). The pad opens beside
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

  // The text's file and the questions before changes are lost.
  PadDocument& document() { return *document_; }
  const PadDocument& document() const { return *document_; }
  // The kept copy of the text and the recovered texts.
  KeptText& kept() { return *kept_; }
  // What the rhyme panel rhymes on: the cursor's word or the pinned line's, and the chosen rhyme.
  RhymeFollower& follower() { return *follower_; }
  const RhymeFollower& follower() const { return *follower_; }
  // The caption: ":: Werkblad — " and the file's name, or "naamloos" ("Hersteld — naamloos" for
  // a recovered text).
  static QString Caption(const QString& fileName, bool recovered = false);
  // What the status line says (PadStatusLine): a message of the pad while it is shown, else
  // nothing.
  QString StatusText() const;

  // The zoom, the "Beeld" menu, the place on the screen and the remembered size (PadLook).
  PadLook& look() { return *look_; }
  const PadLook& look() const { return *look_; }
  // Shows the pad again as the last run left it, beside the main window, without taking the
  // focus from it; the status line says that the text is the kept one.
  void Reopen();

  PadEdit* text = nullptr;
  RhymePanel* rhymes = nullptr;
  // The language choice's controls and its spelling check (null until the kept text is shown).
  QComboBox* language = nullptr;     // "Brimmels Dialect", "Nederlands", "Automatisch"
  QCheckBox* spellingBox = nullptr;  // "Spelling"
  SpellingHighlighter* spelling = nullptr;
  SpellingMenu* spellingMenu = nullptr;  // the text's context menu with the spelling's entries
  OwnCountsMenu* ownCounts = nullptr;    // the writer's own syllable counts and their menu entries
  PadMetre* metre = nullptr;             // "Klemtoon": stresses, beats, metre and the model stanza
  MetreMenus* metreMenus = nullptr;      // its entries in "Beeld" and the margin's menu
  OwnStressesMenu* ownStresses = nullptr;  // the writer's own stress patterns and their entries
  QSplitter* splitter = nullptr;
  // The file commands (PadFileActions).
  QAction* newAction = nullptr;
  QAction* openAction = nullptr;
  QAction* saveAction = nullptr;
  QAction* saveAsAction = nullptr;
  QMenu* recoveredMenu = nullptr;  // "Herstelde teksten", shown when there are any
  QAction* recoveredAction = nullptr;
  // The status line's controls (PadStatusLine).
  QLabel* lineSplit = nullptr;          // the cursor's line in syllables, with its rhyme part
  QPushButton* reloadButton = nullptr;  // "Opnieuw laden", while the file changed elsewhere
  // "Binnenrijm en stafrijm" of the "Beeld" menu, and what the status line says of the cursor's
  // word then ("Binnenrijm: maan, baan"; hidden while it names none).
  InnerRhymeMarks* innerRhymes = nullptr;
  QLabel* innerPartners = nullptr;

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
  // The one place where the parts (document, follower, panel, spelling check …) are wired.
  void WireParts();
  // The spelling check and its menu, made after the kept text is shown, and the own counts'
  // entries in the menu.
  void BuildSpelling(const WordStore& store);
  void ShowCaption();
  // The remembered look, language and spelling check.
  void Remember() const;
  void OnTextChanged();

  PadDocument* document_ = nullptr;
  KeptText* kept_ = nullptr;
  PadToolBar* toolBar_ = nullptr;
  RhymeFollower* follower_ = nullptr;
  PadPrinting* printing_ = nullptr;
  PadStatusLine* statusLine_ = nullptr;
  PadLook* look_ = nullptr;
  PadTools* tools_ = nullptr;
  bool ending_ = false;  // ProgramEnds was called
};

}  // namespace zizu::ui
