#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "search/list_control.h"
#include "store/word_store.h"

namespace zizu {

// A choose-only drop-down list: its items and the selected one.
struct ComboBox {
  std::vector<std::u16string> items;
  int itemIndex = -1;

  // The text it shows: the selected item, or the empty text.
  std::u16string Text() const;
  // Replaces the items and selects the first one.
  void Fill(std::initializer_list<std::u16string_view> texts);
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

// Fills the selectors as the main window's creation does: ComboBox1 "Nederlands", "Brimmels
// Dialect"; ComboBox2 "Brimmels Dialect", "Nederlands"; ComboBox3 "Exact rijm", "Klank rijm";
// the first item of each selected.
void FormCreate(MainState& s);
// The user picked an item in ComboBox1 (ComboBox2): both lists are cleared and the other selector
// is rebuilt with the other language first and selected. Nothing else changes.
void ComboBox1Change(MainState& s);
void ComboBox2Change(MainState& s);

}  // namespace zizu
