#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "store/language.h"
#include "store/load_ahead.h"
#include "store/word_store.h"
#include "ui/common/sound_rhyme_warm_up.h"
#include "ui/main_window/list_model.h"

// The main window, one of the program's three windows beside InfoWindow and HelpWindow.

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QListView;
class QMenu;
class QPoint;
class QPushButton;

namespace zizu::ui {

class LineEdit;
class ListView;
class SuggestionOverlay;
class Werkblad;

// The main window: the search panel (source language, results, lookup and rhyme
// edits, kind of rhyme), the result panel (target language, translation lines)
// and the commands "Info", "?" and "Einde". It owns the word store. Each
// handler reads its controls, calls the core's queries (LookUpWords,
// FindRhymes, TranslationLines, the suggestions, the copy text of a line) and
// shows what they return; the list models keep the lines with what each is and
// its entry. An error that ends a handler is shown in the error report and
// never leaves the handler.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  zizu::WordStore& Store() { return store_; }
  // The start-up loading, already running on a thread of its own: FinishLoading
  // waits for it instead of loading. Without it FinishLoading loads the working
  // folder itself.
  void LoadFrom(std::unique_ptr<zizu::LoadAhead> loading) { loading_ = std::move(loading); }

  // The handlers, named after their control and event.
  void FillSelectors();
  void FinishLoading();
  void SayGoodbye();
  void SourceLanguageChosen();
  void TargetLanguageChosen();
  void LookUp();
  void LookupKeyPress(char16_t& key);
  void SearchRhymes();
  void RhymeKeyPress(char16_t& key);
  void ShowTranslation();
  void CopySelectedWord();
  void End();
  void ShowInfo();
  void ShowHelp();
  // The lists' context menu, asked for at `pos` of `list` (viewport
  // coordinates): selects the line there and opens the menu for it. No menu
  // when `pos` is on no line.
  void ShowListMenu(ListView* list, const QPoint& pos);
  // "Kopiëren": Ctrl+C on the menu's line.
  void CopyFromMenu();
  // "Rijmwoorden zoeken": the rhyme search on the rhyme part (RhymePart) of the
  // dialect word of the menu's line, with the dialect picked as source language
  // first (as the user picks it) where it is not already.
  void SearchRhymesOfLine();
  // "Werkblad": shows the writing pad, made on first use.
  void OpenPad();
  // "Naar werkblad": inserts the bare word of the menu's line at the pad's
  // cursor and shows it.
  void LineToPad();
  // The writing pad, made on first use (it then brings back the text it kept).
  Werkblad* Pad();
  // Writes the pad's kept copy now, when there is a pad (the program is being ended for the
  // session: nothing is asked).
  void KeepPad();
  // Brings the pad back, without taking the focus, when the program ended with it open.
  void ReopenPad();
  // Starts working out the index of the rhyme kinds by ear off this thread, once the store is
  // loaded (soundRhymeWarmUp_).
  void WarmUpSoundRhymes();
  // Waits until that work, when started, is done.
  void WaitForSoundRhymes() { soundRhymeWarmUp_.Wait(); }

  // The controls, under the names the handlers use.
  QFrame* topRule = nullptr;               // the thin rule across the top edge
  QLabel* titleLabel = nullptr;            // the title "Brimmels Zizuzazaduravid"
  QFrame* searchPanel = nullptr;           // the search panel, on the left
  QLabel* searchHeading = nullptr;         // "Zoekscherm", the search panel's heading
  LineEdit* countDisplay = nullptr;        // the count display "[n]", read-only
  QComboBox* sourceLanguageBox = nullptr;  // the source language
  ListView* resultList = nullptr;          // the left list: the results of a search
  QLabel* lookupLabel = nullptr;           // " U zoekt het woord ..."
  LineEdit* lookupEdit = nullptr;          // the lookup edit
  QPushButton* lookupButton = nullptr;     // "Zoek": the word lookup
  QLabel* rhymeLabel = nullptr;            // " U zoekt een woord rijmend op ..."
  LineEdit* rhymeEdit = nullptr;           // the rhyme edit
  QPushButton* rhymeButton = nullptr;      // "Zoek": the rhyme search
  QLabel* rhymeKindLabel = nullptr;        // "Soort rijm"
  QComboBox* rhymeKindBox = nullptr;       // the kind of rhyme: "Exact rijm", "Klank rijm"
  QFrame* resultPanel = nullptr;           // the result panel, on the right
  QLabel* resultHeading = nullptr;         // "Resultaten", the result panel's heading
  QComboBox* targetLanguageBox = nullptr;  // the target language
  ListView* translationList = nullptr;     // the right list: the translation lines
  LineEdit* copyBuffer = nullptr;          // hidden; receives the copied text
  QPushButton* infoButton = nullptr;       // "Info": counts the forms, opens the info window
  QPushButton* endButton = nullptr;        // "Einde": closes the window, which ends the program
  QPushButton* helpButton = nullptr;       // "?": opens the help window; not in the Tab chain
  QPushButton* padButton = nullptr;        // "Werkblad" (Alt+W): the writing pad; last in the chain
  QPushButton* translationBureauButton = nullptr;  // "Vertaalbureau"; hidden and disabled
  QPushButton* spellingCheckButton = nullptr;      // "Spelling Check"; hidden and disabled
  QPushButton* spellingRulesButton = nullptr;      // "Spellingregels"; hidden
  QPushButton* pronunciationButton = nullptr;      // "Uitspraak"; hidden and disabled
  QPushButton* sortButton = nullptr;               // "sort2"; hidden
  QMenu* hiddenMenu = nullptr;                     // never shown; holds copyAction
  QAction* copyAction = nullptr;        // "CTRLC": Ctrl+C, whichever control has the focus
  QAction* helpAction = nullptr;        // F1: the help window, from any of the three windows
  QMenu* listMenu = nullptr;            // the context menu of both lists
  QAction* copyMenuAction = nullptr;    // "Kopiëren"
  QAction* rhymesMenuAction = nullptr;  // "Rijmwoorden zoeken"; only on a dialect word's line
  // "Niets gevonden." and "Bedoelt u:" with links, over resultList while a search
  // left it empty.
  SuggestionOverlay* suggestionOverlay = nullptr;
  QAction* toPadMenuAction = nullptr;     // "Naar werkblad"; on every line that holds a word
  QAction* contrastMenuAction = nullptr;  // "Hoog contrast", checkable; last, after a separator

 signals:
  // The window has closed; the program ends.
  void Closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class Host;

  void BuildControls();
  void BuildSearchPanel();
  void BuildResultPanel();
  void BuildCommands();
  void BuildCopyCommand();
  void BuildPopupMenu();
  void BuildTabOrder();
  void BuildPadCommands();
  void BuildLook();
  void DescribeControls();
  void Connect();

  // The source language sourceLanguageBox shows, and the target language targetLanguageBox
  // shows; none when a selector shows no language.
  std::optional<zizu::Language> SourceLanguage() const;
  std::optional<zizu::Language> TargetLanguage() const;
  // Fills `box` with both languages, `first` first and selected, unless it
  // holds them so already.
  static void FillLanguages(QComboBox* box, zizu::Language first);
  // A language selector was picked: both lists are cleared and the other
  // selector is rebuilt with the other language first and selected. Nothing
  // else changes.
  void PairLanguages(const QComboBox* changed, QComboBox* other);
  // The steps both searches start with: empties the other search's edit and
  // repaints it, so that it shows empty while the scan runs; lower-cases (A–Z)
  // the search's own edit and returns its text; clears both lists.
  std::u16string StartSearch(LineEdit* own, LineEdit* other);
  // Shows "[n]" in the count display, n the number of lines in the left list.
  void ShowCount();
  // The selected line of `view`, -1 for none.
  static int SelectedRow(const QListView* view);
  // The bare dialect word of the selected line of the list whose context menu
  // is open; empty when that line holds no dialect word (see
  // SearchRhymesOfLine).
  std::u16string RhymeWord() const;
  // The bare word of the selected line of the list whose context menu is open,
  // in either language.
  std::u16string PopupWord() const;
  // Sizes the count display to its text: right-aligned at its place, growing to
  // the left.
  void FitCountDisplay();
  // Ctrl+C in a search edit with text selected: the edit's own copy of its
  // selection, copyBuffer left as it is. False when the focus is elsewhere or
  // nothing is selected there.
  bool CopyEditSelection();
  // After the lookup (`rhyme` false) or the rhyme search: when the left list is
  // empty, "Niets gevonden." and the suggestions for what was searched;
  // otherwise nothing over the list.
  void OfferSuggestions(bool rhyme);
  // Runs `handler` and shows any error it raises in the error report.
  void Guarded(const std::function<void()>& handler);
  // A close request made while loading: runs the close handling now, ends the
  // program later.
  void RequestClose();

  zizu::WordStore store_;
  std::unique_ptr<zizu::LoadAhead> loading_;  // taken by FinishLoading
  bool loaded_ = false;  // FinishLoading has returned: the store no longer changes
  // The index of the rhyme kinds by ear, worked out off this thread once a by-ear kind is chosen
  // or the pad (which starts on one) is made; waits for its thread before store_ goes.
  SoundRhymeWarmUp soundRhymeWarmUp_{store_};
  ResultListModel* resultModel_ = nullptr;            // the lines of resultList
  TranslationListModel* translationModel_ = nullptr;  // the lines of translationList
  ListView* popupList_ = nullptr;                     // the list whose context menu is open
  Werkblad* pad_ = nullptr;                           // owned; made on first use
  bool shown_ = false;
  bool closeHandled_ = false;
  bool closeRequested_ = false;
  bool filling_ = false;  // the lists are being filled: their selections are not the user's
};

extern MainWindow* mainWindow;

}  // namespace zizu::ui
