#include "pad/pad_rhymes.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "present/translation_view.h"
#include "search/rhyme_kinds.h"
#include "search/sound_rhymes.h"
#include "verse/verse.h"

namespace zizu {

namespace {

bool SameWithoutCase(std::u16string_view a, std::u16string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
    return x == y || u_foldCase(x, U_FOLD_CASE_DEFAULT) == u_foldCase(y, U_FOLD_CASE_DEFAULT);
  });
}

std::u16string Number(int n) {
  std::u16string digits;
  const std::string ascii = std::to_string(n);
  digits.assign(ascii.begin(), ascii.end());
  return digits;
}

std::u16string_view Trimmed(std::u16string_view text) {
  while (text.starts_with(u' ')) text.remove_prefix(1);
  while (text.ends_with(u' ')) text.remove_suffix(1);
  return text;
}

bool FromList(RhymeSource source) {
  return source == RhymeSource::ListWord || source == RhymeSource::ListName;
}

// How close a near rhyme is (1 the closest); 0 for every rhyme of the other kinds.
class NearRanks {
 public:
  NearRanks(const WordStore& store, std::u16string_view word, Language language, RhymeKind kind)
      : near_(kind == RhymeKind::Near), language_(language) {
    if (!near_) return;
    lookup_ = EarLookupOf(word, language, kind);
    for (const RankedLine& ranked : FindRankedSoundRhymes(store, word, language, kind))
      dictionary_.emplace(LowerCased(ranked.line.text), ranked.rank);
  }

  int RankOf(const PadRhyme& rhyme) const {
    if (!near_) return 0;
    int rank = -1;
    if (rhyme.source == RhymeSource::Dictionary) {
      const auto found = dictionary_.find(LowerCased(rhyme.line.text));
      if (found != dictionary_.end()) rank = found->second;
    } else {
      rank = RankIn(lookup_, rhyme.line.text, language_);
    }
    return rank < 0 ? std::numeric_limits<int>::max() : rank;
  }

 private:
  bool near_;
  Language language_;
  EarLookup lookup_;
  std::unordered_map<std::u16string, int> dictionary_;
};

// Puts a group's rhymes in the panel's order and folds its rare ones (FindPadRhymes).
void Order(PadRhymeGroup& group, const NearRanks& ranks, const WordFrequencies* frequencies) {
  const bool counted = frequencies != nullptr && !frequencies->empty();
  // (rare, rank, then fewer counts or the list's words later): the smallest first.
  using Standing = std::tuple<bool, int, std::int64_t>;
  std::vector<std::pair<Standing, std::size_t>> order;
  order.reserve(group.rhymes.size());
  std::size_t rare = 0;
  for (std::size_t i = 0; i < group.rhymes.size(); ++i) {
    const PadRhyme& rhyme = group.rhymes[i];
    const bool listed = FromList(rhyme.source);
    const std::uint32_t count = counted ? frequencies->CountOf(rhyme.line.text) : 0;
    const bool isRare = counted && listed && count < kRareBelow;
    rare += isRare ? 1 : 0;
    order.push_back({{isRare, ranks.RankOf(rhyme), counted ? -std::int64_t{count} : listed}, i});
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<PadRhyme> sorted;
  sorted.reserve(order.size());
  for (const auto& [standing, i] : order) sorted.push_back(std::move(group.rhymes[i]));
  group.rhymes = std::move(sorted);
  group.folded = rare > 1 ? rare : 0;
}

// What Groups searches with, besides the query.
struct GroupSearch {
  std::u16string_view word;
  std::u16string_view rhymePart;
  RhymeKind kind;
  std::u16string_view lead;  // leads every heading
  // The lower-cased texts already shown, left out; null for none.
  const std::unordered_set<std::u16string>* shown = nullptr;
};

// The groups of FindPadRhymes for one kind.
std::vector<PadRhymeGroup> Groups(const WordStore& store, const PadRhymeQuery& query,
                                  const GroupSearch& search) {
  const Language language = query.language;
  // The described kinds search the rhyme part as an ending; the kinds by ear take the word, so
  // that they know its own entry.
  const std::u16string_view typed = ByEar(search.kind) ? search.word : search.rhymePart;
  // Few distinct counts: a small ordered map keeps the groups sorted and each group in order.
  std::map<int, PadRhymeGroup> bySyllables;
  PadRhymeGroup compounds;
  // The kinds by ear leave the word's own forms out themselves; the described ones list them, but
  // a form of the word itself is no rhyme a writer can use.
  const std::vector<std::u16string> ownForms =
      ByEar(search.kind) ? std::vector<std::u16string>{std::u16string(search.word)}
                         : OwnTexts(store, search.word, language);
  for (WideRhyme& rhyme : FindWideRhymes(store, query.candidates, typed, language, search.kind)) {
    const std::u16string_view text = Trimmed(rhyme.line.text);
    if (std::any_of(ownForms.begin(), ownForms.end(),
                    [text](const std::u16string& form) { return SameWithoutCase(text, form); }))
      continue;
    if (search.shown != nullptr && search.shown->contains(LowerCased(text))) continue;
    const int count = WordSyllables(rhyme.line.text, language, query.own);
    if (query.syllables != kAllSyllables && count != query.syllables) continue;
    std::u16string translation = query.translate && rhyme.source == RhymeSource::Dictionary
                                     ? FirstTranslation(store, rhyme.line)
                                     : std::u16string();
    (IsCompoundOf(rhyme.line.text, search.word, language) ? compounds : bySyllables[count])
        .rhymes.push_back({std::move(rhyme.line), std::move(translation), rhyme.source});
  }
  const NearRanks ranks(store, search.word, language, search.kind);
  std::vector<PadRhymeGroup> groups;
  groups.reserve(bySyllables.size() + 1);
  for (auto& [count, group] : bySyllables) {
    group.syllables = count;
    group.heading = std::u16string(search.lead) + SyllableHeading(count);
    groups.push_back(std::move(group));
  }
  if (!compounds.rhymes.empty()) {
    compounds.heading = std::u16string(search.lead) + u"Samenstellingen";
    groups.push_back(std::move(compounds));
  }
  for (PadRhymeGroup& group : groups) Order(group, ranks, query.frequencies);
  return groups;
}

std::size_t RhymeCount(const std::vector<PadRhymeGroup>& groups) {
  std::size_t count = 0;
  for (const PadRhymeGroup& group : groups) count += group.rhymes.size();
  return count;
}

}  // namespace

PadRhymes FindPadRhymes(const WordStore& store, std::u16string_view word,
                        const PadRhymeQuery& query) {
  PadRhymes result;
  result.word = std::u16string(word);
  result.rhymePart = RhymePart(word, query.language);
  result.wordSyllables = WordSyllables(word, query.language, query.own);
  if (result.rhymePart.empty()) return result;
  result.groups = Groups(store, query, {word, result.rhymePart, query.kind, u""});
  if (query.kind != RhymeKind::Full) return result;
  const std::size_t full = RhymeCount(result.groups);
  // Without a full rhyme the same vowels are the next best thing a writer can use.
  if (full == 0)
    result.groups =
        Groups(store, query, {word, result.rhymePart, RhymeKind::Assonance, u"Klinkerrijm: "});
  if (full >= kFewFullRhymes) return result;
  // With few full rhymes, the words one step away from them.
  std::unordered_set<std::u16string> shown;
  for (const PadRhymeGroup& group : result.groups) {
    for (const PadRhyme& rhyme : group.rhymes) shown.insert(LowerCased(Trimmed(rhyme.line.text)));
  }
  std::vector<PadRhymeGroup> near =
      Groups(store, query, {word, result.rhymePart, RhymeKind::Near, u"Bijna-rijm: ", &shown});
  result.groups.insert(result.groups.end(), std::make_move_iterator(near.begin()),
                       std::make_move_iterator(near.end()));
  if (full == 0 && !result.groups.empty())
    result.groups.insert(result.groups.begin(), {0, {}, u"Geen volrijm gevonden."});
  return result;
}

PadRhymes FindPadRhymes(const WordStore& store, std::u16string_view word, Language language,
                        RhymeKind kind, int syllables, bool translate, const SyllableCounts* own) {
  return FindPadRhymes(store, word,
                       {.language = language,
                        .kind = kind,
                        .syllables = syllables,
                        .translate = translate,
                        .own = own,
                        .candidates = {},
                        .frequencies = nullptr});
}

std::u16string SyllableHeading(int syllables) {
  return Number(syllables) + (syllables == 1 ? u" lettergreep" : u" lettergrepen");
}

}  // namespace zizu
