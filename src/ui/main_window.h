#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "search/language.h"
#include "store/load_ahead.h"
#include "store/word_store.h"
#include "ui/list_model.h"

// Unit1: the main window. The program has three windows, each in a unit of its
// own: unit1 (this one), unit2 (the info window) and unit4 (the help window);
// there is no unit3.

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
}  // namespace zizu::ui

// The main window: the search panel (source language, results, lookup and rhyme
// edits, kind of rhyme), the result panel (target language, translation lines)
// and the commands "Info", "?" and "Einde". It owns the word store. Each
// handler reads its controls, calls the core's queries (LookUpWords,
// FindRhymes, TranslationLines, the suggestions, the copy text of a line) and
// shows what they return; the list models keep the lines with what each is and
// its entry. An error that ends a handler is shown in the error report and
// never leaves the handler.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  zizu::WordStore& Store() { return store_; }
  // The start-up loading, already running on a thread of its own: FormShow
  // waits for it instead of loading. Without it FormShow loads the working
  // folder itself.
  void LoadFrom(std::unique_ptr<zizu::LoadAhead> loading) { loading_ = std::move(loading); }

  // The handlers, named after their control and event.
  void FormCreate();
  void FormShow();
  void FormClose();
  void ComboBox1Change();
  void ComboBox2Change();
  void Button9Click();
  void Edit3KeyPress(char16_t& key);
  void Button2Click();
  void Edit4KeyPress(char16_t& key);
  void ListBox1Click();
  void Rechts1Click();
  void Button3Click();
  void Button4Click();
  void Button11Click();
  // The lists' context menu, asked for at `pos` of `list` (viewport
  // coordinates): selects the line there and opens the menu for it. No menu
  // when `pos` is on no line.
  void PopupMenu1Popup(zizu::ui::ListView* list, const QPoint& pos);
  // "Kopiëren": Ctrl+C on the menu's line.
  void Kopieren1Click();
  // "Rijmwoorden zoeken": the rhyme search on the rhyme part (RhymePart) of the
  // dialect word of the menu's line, with the dialect picked as source language
  // first (as the user picks it) where it is not already.
  void Rijmwoorden1Click();
  // "Werkblad": shows the writing pad, made on first use.
  void Button12Click();
  // "Naar werkblad": inserts the bare word of the menu's line at the pad's
  // cursor and shows it.
  void NaarWerkblad1Click();
  // The writing pad, made on first use (it then brings back the text it kept).
  zizu::ui::Werkblad* Pad();

  // The controls, under the names the handlers use.
  QFrame* Panel2 = nullptr;                // the thin rule across the top edge
  QLabel* Label2 = nullptr;                // the title "Brimmels Zizuzazaduravid"
  QFrame* Panel4 = nullptr;                // the search panel, on the left
  QLabel* Label6 = nullptr;                // "Zoekscherm", the search panel's heading
  zizu::ui::LineEdit* Edit6 = nullptr;     // the count display "[n]", read-only
  QComboBox* ComboBox1 = nullptr;          // the source language
  zizu::ui::ListView* ListBox1 = nullptr;  // the left list: the results of a search
  QLabel* Label1 = nullptr;                // " U zoekt het woord ..."
  zizu::ui::LineEdit* Edit3 = nullptr;     // the lookup edit
  QPushButton* Button9 = nullptr;          // "Zoek": the word lookup
  QLabel* Label8 = nullptr;                // " U zoekt een woord rijmend op ..."
  zizu::ui::LineEdit* Edit4 = nullptr;     // the rhyme edit
  QPushButton* Button2 = nullptr;          // "Zoek": the rhyme search
  QLabel* Label11 = nullptr;               // "Soort rijm"
  QComboBox* ComboBox3 = nullptr;          // the kind of rhyme: "Exact rijm", "Klank rijm"
  QFrame* Panel1 = nullptr;                // the result panel, on the right
  QLabel* Label10 = nullptr;               // "Resultaten", the result panel's heading
  QComboBox* ComboBox2 = nullptr;          // the target language
  zizu::ui::ListView* ListBox2 = nullptr;  // the right list: the translation lines
  zizu::ui::LineEdit* Edit1 = nullptr;     // hidden; receives the copied text
  QPushButton* Button4 = nullptr;          // "Info": counts the forms, opens the info window
  QPushButton* Button3 = nullptr;          // "Einde": closes the window, which ends the program
  QPushButton* Button11 = nullptr;         // "?": opens the help window; not in the Tab chain
  QPushButton* Button12 = nullptr;         // "Werkblad" (Alt+W): the writing pad; last in the chain
  QPushButton* Button5 = nullptr;          // "Vertaalbureau"; hidden and disabled
  QPushButton* Button6 = nullptr;          // "Spelling Check"; hidden and disabled
  QPushButton* Button7 = nullptr;          // "Spellingregels"; hidden
  QPushButton* Button8 = nullptr;          // "Uitspraak"; hidden and disabled
  QPushButton* Button10 = nullptr;         // "sort2"; hidden
  QMenu* MainMenu1 = nullptr;              // never shown; holds Rechts1
  QAction* Rechts1 = nullptr;              // "CTRLC": Ctrl+C, whichever control has the focus
  QAction* Help1 = nullptr;                // F1: the help window, from any of the three windows
  QMenu* PopupMenu1 = nullptr;             // the context menu of both lists
  QAction* Kopieren1 = nullptr;            // "Kopiëren"
  QAction* Rijmwoorden1 = nullptr;         // "Rijmwoorden zoeken"; only on a dialect word's line
  // "Niets gevonden." and "Bedoelt u:" with links, over ListBox1 while a search
  // left it empty.
  zizu::ui::SuggestionOverlay* Suggestions1 = nullptr;
  QAction* NaarWerkblad1 = nullptr;  // "Naar werkblad"; on every line that holds a word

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
  void DescribeControls();
  void Connect();

  // The source language ComboBox1 shows, and the target language ComboBox2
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
  std::u16string StartSearch(zizu::ui::LineEdit* own, zizu::ui::LineEdit* other);
  // Shows "[n]" in the count display, n the number of lines in the left list.
  void ShowCount();
  // The selected line of `view`, -1 for none.
  static int SelectedRow(const QListView* view);
  // The bare dialect word of the selected line of the list whose context menu
  // is open; empty when that line holds no dialect word (see
  // Rijmwoorden1Click).
  std::u16string RhymeWord() const;
  // The bare word of the selected line of the list whose context menu is open,
  // in either language.
  std::u16string PopupWord() const;
  // Sizes the count display to its text: right-aligned at its place, growing to
  // the left.
  void FitCountDisplay();
  // Ctrl+C in a search edit with text selected: the edit's own copy of its
  // selection, Edit1 left as it is. False when the focus is elsewhere or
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
  std::unique_ptr<zizu::LoadAhead> loading_;          // taken by FormShow
  zizu::ui::ResultListModel* model1_ = nullptr;       // the lines of ListBox1
  zizu::ui::TranslationListModel* model2_ = nullptr;  // the lines of ListBox2
  zizu::ui::ListView* popupList_ = nullptr;           // the list whose context menu is open
  zizu::ui::Werkblad* pad_ = nullptr;                 // owned; made on first use
  bool shown_ = false;
  bool closeHandled_ = false;
  bool closeRequested_ = false;
  bool filling_ = false;  // the lists are being filled: their selections are not the user's
};

extern TForm1* Form1;
