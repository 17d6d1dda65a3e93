#include "search/main_state.h"

#include <algorithm>

#include "search/text_match.h"

namespace zizu {

namespace {

// Rebuilds `other` so that it shows the language that `changed` does not show. The two tests are
// separate: a text holding both names would take the second.
void PairWith(const ComboBox& changed, ComboBox& other) {
  if (SelectorShows(changed, kDutchItem)) other.Fill({kDialectItem, kDutchItem});
  if (SelectorShows(changed, kDialectItem)) other.Fill({kDutchItem, kDialectItem});
}

}  // namespace

bool SelectorShows(const ComboBox& box, std::u16string_view piece) {
  return ContainsPiece(box.Text(), piece);
}

std::u16string ComboBox::Text() const {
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

std::optional<Language> SourceLanguage(const MainState& s) {
  if (SelectorShows(s.comboBox1, kDialectPiece)) return Language::Dialect;
  if (SelectorShows(s.comboBox1, kDutchPiece)) return Language::Dutch;
  return std::nullopt;
}

void FormCreate(MainState& s) {
  s.comboBox1.Fill({kDutchItem, kDialectItem});
  s.comboBox2.Fill({kDialectItem, kDutchItem});
  s.comboBox3.Fill({kExactRhymeItem, kSoundRhymeItem});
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
