/*
 * Models the main window's selectors and key handling as plain state, without touching a widget. A
 * selector's choice is an index into its public item vector, but the language and the rhyme kind
 * are read back from the text at that index, not from the number. FormCreate has to run first,
 * since empty selectors yield no language and no kind.
 */
#include "search/main_state.h"

#include <algorithm>

#include "search/rhyme_kinds.h"
#include "search/text_match.h"

namespace zizu {

namespace {

// Rebuilds `other` so that it shows the language that `changed` does not show. The two tests are
// separate: a text holding both names would take the second.
void PairWith(const ComboBox& changed, ComboBox& other) {
  // A selector that shows neither name leaves the other one as it was.
  if (SelectorShows(changed, kDutchLabel)) other.Fill({kDialectLabel, kDutchLabel});
  if (SelectorShows(changed, kDialectLabel)) other.Fill({kDutchLabel, kDialectLabel});
}

}  // namespace

bool SelectorShows(const ComboBox& box, std::u16string_view piece) {
  return ContainsPiece(box.Text(), piece);
}

std::u16string ComboBox::Text() const {
  // Callers can change items directly, so the index may point past the end, as it does after a
  // clear.
  if (itemIndex_ < 0 || itemIndex_ >= static_cast<int>(items.size())) return {};
  return items[itemIndex_];
}

void ComboBox::Fill(std::initializer_list<std::u16string_view> texts) {
  items.assign(texts.begin(), texts.end());
  itemIndex_ = items.empty() ? -1 : 0;
}

void ComboBox::SetItemIndex(int i) {
  itemIndex_ = (i >= 0 && i < static_cast<int>(items.size())) ? i : -1;
}

bool ComboBox::Select(std::u16string_view text) {
  const auto at = std::find(items.begin(), items.end(), text);
  if (at == items.end()) return false;
  itemIndex_ = static_cast<int>(at - items.begin());
  return true;
}

bool TakeSearchKey(char16_t& key) {
  // The lower-cased key goes back to the caller even when the result is false: 'Q' becomes 'q'.
  key = LowerAsciiKey(key);
  if (key != kEnterKey) return false;
  key = 0;
  return true;
}

std::optional<Language> SourceLanguage(const MainState& s) {
  if (SelectorShows(s.comboBox1, kDialectPiece)) return Language::Dialect;
  if (SelectorShows(s.comboBox1, kDutchPiece)) return Language::Dutch;
  return std::nullopt;
}

std::optional<RhymeKind> SelectedRhymeKind(const MainState& s) {
  return RhymeKindLabelled(s.comboBox3.Text());
}

void FormCreate(MainState& s) {
  s.comboBox1.Fill({kDutchLabel, kDialectLabel});
  s.comboBox2.Fill({kDialectLabel, kDutchLabel});
  s.comboBox3.items.clear();
  for (const RhymeKindRow& row : kRhymeKinds) s.comboBox3.items.emplace_back(row.label);
  // Has to follow the filling, because index 0 of an empty list would select none.
  s.comboBox3.SetItemIndex(0);
}

void ComboBox1Change(MainState& s) {
  s.listBox1.Clear();
  s.listBox2.Clear();
  PairWith(s.comboBox1, s.comboBox2);
}

void ComboBox2Change(MainState& s) {
  s.listBox1.Clear();
  s.listBox2.Clear();
  PairWith(s.comboBox2, s.comboBox1);
}

}  // namespace zizu
