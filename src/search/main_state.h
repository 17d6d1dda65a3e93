#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "search/language.h"
#include "search/list_control.h"
#include "store/word_store.h"

namespace zizu {

// The character a search edit reports for the Enter key: the key filters start their search on it.
inline constexpr char16_t kEnterKey = u'\r';

// The key filter of both search edits: lower-cases a typed A–Z; returns true, with the key made
// 0, for Enter, which starts the edit's search.
bool TakeSearchKey(char16_t& key);

// The pieces the language selectors are tested for (SelectorShows), never their item index.
inline constexpr std::u16string_view kDutchPiece = u"Nederlands";
inline constexpr std::u16string_view kDialectPiece = u"Brimmels";

// A choose-only drop-down list: its items and the selected one. Selecting never raises the
// change event: the caller runs ComboBox1Change and the like where the user's choice would.
class ComboBox {
 public:
  std::vector<std::u16string> items;

  // The text it shows: the selected item, or the empty text.
  std::u16string Text() const;
  // Replaces the items and selects the first one.
  void Fill(std::initializer_list<std::u16string_view> texts);
  // The selected item, -1 for none.
  int ItemIndex() const { return itemIndex_; }
  // Selects item i; an index outside the items selects none.
  void SetItemIndex(int i);
  // Selects the first item whose text is `text`. Returns false, and changes nothing, when no item
  // has that text.
  bool Select(std::u16string_view text);

 private:
  int itemIndex_ = -1;
};

// True when the text the selector shows contains `piece` anywhere; an empty piece occurs nowhere.
bool SelectorShows(const ComboBox& box, std::u16string_view piece);

// Which of the main window's controls has the keyboard focus, as far as the copy command cares.
enum class FocusedControl { Other, ListBox1, ListBox2 };

// The main window's controls that the searches, the translation view and the copy command read
// and write, with the word store it owns. The desktop program mirrors these into its widgets;
// zizu and the tests use them directly.
struct MainState {
  explicit MainState(WordStore& store) : store(store) {}

  WordStore& store;
  ListControl listBox1{true};   // the left list (results); sorted mode on at start
  ListControl listBox2{false};  // the right list (translation lines); never sorted
  std::u16string edit1;         // hidden; receives the copied text
  std::u16string edit3;         // the lookup edit
  std::u16string edit4;         // the rhyme edit
  std::u16string edit6;         // the count display
  ComboBox comboBox1;           // the source language
  ComboBox comboBox2;           // the target language
  ComboBox comboBox3;           // the kind of rhyme
  FocusedControl focus = FocusedControl::ListBox1;
  // Called right after a search has emptied the other search's edit, so that the window can show
  // it empty while the scan runs. May be empty.
  std::function<void()> repaintEdit3;
  std::function<void()> repaintEdit4;
};

// The source language ComboBox1 shows; none when it shows neither.
std::optional<Language> SourceLanguage(const MainState& s);
// The kind of rhyme ComboBox3 shows (through its label in kRhymeKinds); none when it shows none.
std::optional<RhymeKind> SelectedRhymeKind(const MainState& s);

// Fills the selectors as the main window's creation does: ComboBox1 kDutchLabel, kDialectLabel;
// ComboBox2 kDialectLabel, kDutchLabel; ComboBox3 the labels of kRhymeKinds; the first item of
// each selected.
void FormCreate(MainState& s);
// The user picked an item in ComboBox1 (ComboBox2): both lists are cleared and the other selector
// is rebuilt with the other language first and selected. Nothing else changes.
void ComboBox1Change(MainState& s);
void ComboBox2Change(MainState& s);

}  // namespace zizu
