#include "search/rhyme_kinds.h"

#include <algorithm>
#include <cstddef>

namespace zizu {

namespace {

constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kRhymeKinds.size(); ++i) {
    if (kRhymeKinds[i].kind != static_cast<RhymeKind>(i)) return false;
  }
  return true;
}
// RowOf indexes the table by the kind.
static_assert(InEnumOrder(), "kRhymeKinds lists every kind once, in the enum's order");

// The member pointer picks the column to compare. An empty text, as a selector without a selection
// gives, matches no row.
template <typename Field, typename Value>
std::optional<RhymeKind> Find(Field RhymeKindRow::*field, Value value) {
  const auto row = std::find_if(kRhymeKinds.begin(), kRhymeKinds.end(),
                                [&](const RhymeKindRow& r) { return r.*field == value; });
  if (row == kRhymeKinds.end()) return std::nullopt;
  return row->kind;
}

}  // namespace

// A value cast from outside the table's range makes at() throw std::out_of_range.
const RhymeKindRow& RowOf(RhymeKind kind) { return kRhymeKinds.at(static_cast<std::size_t>(kind)); }

std::optional<RhymeKind> RhymeKindLabelled(std::u16string_view label) {
  return Find(&RhymeKindRow::label, label);
}

std::optional<RhymeKind> RhymeKindNamed(std::string_view word) {
  return Find(&RhymeKindRow::word, word);
}

bool ByEar(RhymeKind kind) {
  const RhymeKindRow& row = RowOf(kind);
  return row.earKey != nullptr || row.nearKeys != nullptr;
}

std::u16string KindLabelsText() {
  std::u16string text;
  for (std::size_t i = 0; i < kRhymeKinds.size(); ++i) {
    std::u16string label(kRhymeKinds[i].label);
    if (i > 0) {
      text += i + 1 == kRhymeKinds.size() ? u" of " : u", ";
      // The labels begin with an ASCII capital; inside the sentence they are written small.
      if (!label.empty() && label[0] >= u'A' && label[0] <= u'Z') label[0] += u'a' - u'A';
    }
    text += label;
  }
  return text;
}

}  // namespace zizu
