#include "search/word_lookup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "search/collation.h"
#include "search/list_operations.h"
#include "search/text_match.h"

namespace zizu {

namespace {

using text_match::BeginsWith;
using text_match::BeginsWithUpperAscii;

// The Dutch words that begin with the typed text, each text once (the first entry that has it).
void AddDutchWords(const WordStore& store, std::u16string_view typed,
                   std::vector<ResultLine>& lines) {
  std::unordered_set<std::u16string> listed;
  for (int k = 1; k <= store.index; ++k) {
    const ShortString<50>& dutch = store.lijst[k].dutch;
    if (!BeginsWith(dutch.View(), typed)) continue;
    std::u16string text = dutch.ToU16();
    if (listed.insert(text).second) lines.push_back({std::move(text), LineKind::DutchWord, k});
  }
}

void AddHeadwords(const WordStore& store, std::u16string_view typed,
                  std::vector<ResultLine>& lines) {
  for (int k = 1; k <= store.index; ++k) {
    const ShortString<50>& headword = store.lijst[k].headword;
    if (BeginsWith(headword.View(), typed))
      lines.push_back({headword.ToU16(), LineKind::Headword, k});
  }
}

// Place names match with the ASCII letters folded to upper case on both sides; they are listed
// as stored.
void AddPlaceNames(const WordStore& store, std::u16string_view upperTyped,
                   ShortString<100> PlaceEntry::*name, LineKind kind,
                   std::vector<ResultLine>& lines) {
  for (int k = 1; k <= store.index4; ++k) {
    const ShortString<100>& text = store.lijst4[k].*name;
    if (BeginsWithUpperAscii(text.View(), upperTyped)) lines.push_back({text.ToU16(), kind, k});
  }
}

// Puts lines[from..] in the left list's spelling order. Identical texts stand together in the
// order they were found.
void SortBySpelling(std::vector<ResultLine>& lines, std::size_t from = 0) {
  std::vector<std::u16string> texts;
  texts.reserve(lines.size() - from);
  for (std::size_t i = from; i < lines.size(); ++i) texts.push_back(lines[i].text);
  std::vector<int> order = DutchCollation::Instance().SortOrder(texts);
  // Only identical texts compare equal: within each run of them, restore the finding order.
  for (std::size_t run = 0; run < order.size();) {
    std::size_t end = run + 1;
    while (end < order.size() && texts[order[end]] == texts[order[run]]) ++end;
    std::sort(order.begin() + run, order.begin() + end);
    run = end;
  }
  std::vector<ResultLine> sorted;
  sorted.reserve(order.size());
  for (int i : order) sorted.push_back(std::move(lines[from + i]));
  std::move(sorted.begin(), sorted.end(), lines.begin() + from);
}

// Merges the sorted lines[from..] into the sorted lines before them; of identical texts the
// earlier ones stay first.
void MergeSorted(std::vector<ResultLine>& lines, std::size_t from) {
  const DutchCollation& order = DutchCollation::Instance();
  std::inplace_merge(
      lines.begin(), lines.begin() + from, lines.end(),
      [&](const ResultLine& a, const ResultLine& b) { return order.Compare(a.text, b.text) < 0; });
}

// Keeps the first line of every run of identical texts.
void DropRepeats(std::vector<ResultLine>& lines) {
  lines.erase(
      std::unique(lines.begin(), lines.end(),
                  [](const ResultLine& a, const ResultLine& b) { return a.text == b.text; }),
      lines.end());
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
  SortBySpelling(lines);
  DropRepeats(lines);
  // The places' dialect names join after the repeats are gone, in both languages: a dialect name
  // equal to a listed line stands twice and is counted twice.
  const std::size_t found = lines.size();
  AddPlaceNames(store, upperTyped, &PlaceEntry::dialectName, LineKind::DialectPlaceName, lines);
  SortBySpelling(lines, found);
  MergeSorted(lines, found);
  return lines;
}

void Button9Click(MainState& s) {
  s.edit4.clear();
  if (s.repaintEdit4) s.repaintEdit4();
  s.listBox1.SetSorted(true);
  s.edit3 = LowerAscii(s.edit3);
  s.listBox1.Clear();
  s.listBox2.Clear();
  if (const std::optional<Language> language = SourceLanguage(s)) {
    for (ResultLine& line : LookUpWords(s.store, s.edit3, *language))
      s.listBox1.Add(std::move(line.text));
  }
  ShowResultCount(s);
}

void Edit3KeyPress(MainState& s, char16_t& key) {
  key = LowerAsciiKey(key);
  if (key == kEnterKey) {
    key = 0;
    Button9Click(s);
  }
}

}  // namespace zizu
