#include "search/word_lookup.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "search/collation.h"
#include "search/result_order.h"
#include "search/text_match.h"

namespace zizu {

namespace {

using text_match::BeginsWith;
using text_match::BeginsWithUpperAscii;

// The Dutch words that begin with the typed text, each text once (the first
// entry that has it).
void AddDutchWords(const WordStore& store, std::u16string_view typed,
                   std::vector<ResultLine>& lines) {
  std::unordered_set<std::u16string> listed;
  for (int k = 1; k <= store.wordCount; ++k) {
    const ShortString<50>& dutch = store.words[k].dutch;
    if (!BeginsWith(dutch.View(), typed)) continue;
    std::u16string text = dutch.ToU16();
    if (listed.insert(text).second) lines.push_back({std::move(text), LineKind::DutchWord, k});
  }
}

void AddHeadwords(const WordStore& store, std::u16string_view typed,
                  std::vector<ResultLine>& lines) {
  for (int k = 1; k <= store.wordCount; ++k) {
    const ShortString<50>& headword = store.words[k].headword;
    if (BeginsWith(headword.View(), typed))
      lines.push_back({headword.ToU16(), LineKind::Headword, k});
  }
}

// Place names match with the ASCII letters folded to upper case on both sides;
// they are listed as stored.
void AddPlaceNames(const WordStore& store, std::u16string_view upperTyped,
                   ShortString<100> PlaceEntry::*name, LineKind kind,
                   std::vector<ResultLine>& lines) {
  for (int k = 1; k <= store.placeCount; ++k) {
    const ShortString<100>& text = store.places[k].*name;
    if (BeginsWithUpperAscii(text.View(), upperTyped)) lines.push_back({text.ToU16(), kind, k});
  }
}

// Merges the sorted lines[from..] into the sorted lines before them; of
// identical texts the earlier ones stay first.
void MergeSorted(std::vector<ResultLine>& lines, std::size_t from) {
  const DutchCollation& order = DutchCollation::Instance();
  std::inplace_merge(
      lines.begin(), lines.begin() + from, lines.end(),
      [&](const ResultLine& a, const ResultLine& b) { return order.Compare(a.text, b.text) < 0; });
}

}  // namespace

std::vector<ResultLine> LookUpWords(const WordStore& store, std::u16string_view text,
                                    Language language) {
  const std::u16string typed = LowerAscii(text);
  const std::u16string upperTyped = UpperAscii(typed);
  std::vector<ResultLine> lines;
  switch (language) {
    case Language::Dutch:
      AddDutchWords(store, typed, lines);
      AddPlaceNames(store, upperTyped, &PlaceEntry::dutchName, LineKind::DutchPlaceName, lines);
      break;
    case Language::Dialect:
      AddHeadwords(store, typed, lines);
      break;
  }
  SortLines(lines, /*backwards=*/false);
  DropRepeats(lines);
  // The places' dialect names join after the repeats are gone, in both
  // languages: a dialect name equal to a listed line stands twice and is
  // counted twice.
  const std::size_t found = lines.size();
  AddPlaceNames(store, upperTyped, &PlaceEntry::dialectName, LineKind::DialectPlaceName, lines);
  SortLines(lines, /*backwards=*/false, found);
  MergeSorted(lines, found);
  return lines;
}

}  // namespace zizu
