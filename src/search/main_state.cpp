#include "search/main_state.h"

#include "search/text_match.h"

namespace zizu {

namespace {

constexpr std::u16string_view kDutch = u"Nederlands";
constexpr std::u16string_view kDialect = u"Brimmels Dialect";

// Rebuilds `other` so that it shows the language that `changed` does not show. The two tests are
// separate: a text holding both names would take the second.
void PairWith(const ComboBox& changed, ComboBox& other) {
  if (SelectorShows(changed, kDutch)) other.Fill({kDialect, kDutch});
  if (SelectorShows(changed, kDialect)) other.Fill({kDutch, kDialect});
}

}  // namespace

bool SelectorShows(const ComboBox& box, std::u16string_view piece) {
  return ContainsPiece(box.Text(), piece);
}

std::u16string ComboBox::Text() const {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(items.size())) return {};
  return items[itemIndex];
}

void ComboBox::Fill(std::initializer_list<std::u16string_view> texts) {
  items.assign(texts.begin(), texts.end());
  itemIndex = items.empty() ? -1 : 0;
}

void FormCreate(MainState& s) {
  s.comboBox1.Fill({kDutch, kDialect});
  s.comboBox2.Fill({kDialect, kDutch});
  s.comboBox3.Fill({u"Exact rijm", u"Klank rijm"});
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
