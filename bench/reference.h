#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/rhyme_kinds.h"
#include "store/language.h"
#include "store/word_store.h"

// The plain reference of the benchmarks: the word lookup, the rhyme search, the
// translation lines and the list operations done step by step as the program's
// behaviour is described, with a list box that is a plain vector. Membership is
// a scan over every item, a sorted add finds its place by binary search and
// moves the items behind it, every store text is turned into UTF-16 before it
// is compared. It is slow on purpose: the benchmarks check that the core gives
// the same lines in the same order, and time both.
namespace zizu::reference {

// A list box: items numbered from 0, a sorted mode and one selected item.
class PlainList {
 public:
  explicit PlainList(bool sorted) : sorted_(sorted) {}

  int Count() const { return static_cast<int>(items_.size()); }
  const std::u16string& Get(int i) const { return items_[i]; }
  const std::vector<std::u16string>& Items() const { return items_; }
  bool Sorted() const { return sorted_; }

  // Replaces item i in place; it keeps its index even in sorted mode.
  void Put(int i, std::u16string text);
  // Removes item i; the items behind it move up by one.
  void Delete(int i);
  // In sorted mode inserts the text at its place in DutchCollation order (after
  // equal texts), otherwise appends it.
  void Add(std::u16string text);
  void Clear();
  // Switching on sorts the present items; switching off keeps their order.
  void SetSorted(bool on);

  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int i) { itemIndex_ = i; }
  bool Selected(int i) const { return i == itemIndex_; }

 private:
  std::vector<std::u16string> items_;
  bool sorted_;
  int itemIndex_ = -1;
};

// The main window's controls as the searches see them; the selectors are held
// as the text they show.
struct PlainState {
  explicit PlainState(const WordStore& store) : store(store) {}

  const WordStore& store;
  PlainList listBox1{true};
  PlainList listBox2{false};
  std::u16string edit3;
  std::u16string edit4;
  std::u16string edit6;
  std::u16string comboBox1{kDutchLabel};
  std::u16string comboBox2{kDialectLabel};
  std::u16string comboBox3{kRhymeKinds[0].label};
};

// The list steps of the described program, each a literal walk over the items.
// The core no longer has them: its queries give the same lines in their own way
// (reference_test.cpp pins these).
bool NotInLeftList(const PlainState& s, std::u16string_view text);
bool NotInRightList(const PlainState& s, std::u16string_view text);
// Switches the left list's sorted mode on, then removes every item equal to the
// one before it.
void DedupeLeftList(PlainState& s);
// Removes every item of the right list equal to the one before it; no sorting.
void DedupeRightList(PlainState& s);
// Reverses the characters of every item of the left list; each keeps its index.
void omkeren(PlainState& s);
// Writes "[n]" into edit6, n the number of items of the left list.
void ShowResultCount(PlainState& s);

// The ordering by ending of the left list in its six steps: sorted on, omkeren
// (every item's characters reversed), sorted off, sorted on, omkeren, sorted
// off.
void SortByEnding(PlainState& s);

// The word lookup on edit3.
void LookUp(PlainState& s);
// The rhyme search on edit4. An empty typed text is looked up in no sound
// group, as in the core.
void SearchRhymes(PlainState& s);
// The translation lines of the selected line of the left list.
void ShowTranslation(PlainState& s);

}  // namespace zizu::reference
