#include "search/wide_rhymes.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include "search/collation.h"
#include "search/rhyme_kinds.h"
#include "search/rhyme_search.h"
#include "search/sound_rhymes.h"
#include "search/text_match.h"
#include "verse/verse.h"

namespace zizu {

namespace {

// The test of one candidate against the typed text, for the kind searched.
class RhymeTest {
 public:
  RhymeTest(std::u16string_view typed, Language language, RhymeKind kind)
      : typed_(LowerAscii(typed)), language_(language), kind_(kind) {
    if (ByEar(kind)) {
      lookup_ = EarLookupOf(typed_, language, kind);
      bare_ = LowerCased(typed_);
    }
  }

  bool ByEarKind() const { return ByEar(kind_); }
  RhymeKind Kind() const { return kind_; }
  const EarLookup& Lookup() const { return lookup_; }
  Language TestLanguage() const { return language_; }
  // True when the text is the typed word itself, which a search by ear leaves out.
  bool IsTyped(std::u16string_view lower) const { return ByEar(kind_) && lower == bare_; }

  bool Matches(std::u16string_view text) const {
    if (ByEar(kind_)) {
      if (lookup_.keys.empty() || IsTyped(LowerCased(text))) return false;
      return RankIn(lookup_, text, language_) >= 0 && KeptApart(lookup_, text, language_, kind_);
    }
    for (int n = RuleOf(kind_).charactersAfterEnding; n >= 0; --n) {
      if (EndsAtShift(text, typed_, n)) return VowelRuleKeeps(text, typed_);
    }
    return false;
  }

 private:
  std::u16string typed_;
  Language language_;
  RhymeKind kind_;
  EarLookup lookup_;
  std::u16string bare_;
};

bool ByEnding(const WideRhyme& a, const WideRhyme& b) {
  return DutchCollation::Instance().CompareBackwards(a.line.text, b.line.text) < 0;
}

// Adds the list's entries that `test` keeps to `out`, in the list's order; an entry whose
// lower-cased text is in `taken` is left out.
void AddListRhymes(const WordList& list, const RhymeTest& test,
                   const std::unordered_set<std::u16string>& taken, std::vector<WideRhyme>& out) {
  const auto offer = [&](std::uint32_t i) {
    const std::u16string_view text = list.Text(i);
    // A word of the list holds no capital: only a name needs lower-casing to compare.
    const std::u16string lower = list.IsName(i) ? LowerCased(text) : std::u16string(text);
    if (taken.contains(lower) || test.IsTyped(lower)) return;
    out.push_back({{std::u16string(text), LineKind::DutchWord, 0},
                   list.IsName(i) ? RhymeSource::ListName : RhymeSource::ListWord});
  };
  if (test.ByEarKind()) {
    const EarLookup& lookup = test.Lookup();
    std::vector<std::uint32_t> found;
    for (const NearKey& key : lookup.keys) {
      for (const std::uint32_t i : list.WithKey(key.key, lookup.table)) {
        if (KeptApart(lookup, list.Text(i), test.TestLanguage(), test.Kind())) found.push_back(i);
      }
    }
    if (lookup.keys.size() > 1) std::sort(found.begin(), found.end());
    for (const std::uint32_t i : found) offer(i);
    return;
  }
  for (std::uint32_t i = 0; i < list.size(); ++i) {
    if (test.Matches(list.Text(i))) offer(i);
  }
}

// The own words that `test` keeps and `taken` does not hold, in the order by ending; each one's
// lower-cased text is added to `taken`.
std::vector<WideRhyme> OwnRhymes(std::span<const std::u16string> ownWords, const RhymeTest& test,
                                 Language language, std::unordered_set<std::u16string>& taken) {
  std::vector<WideRhyme> own;
  for (const std::u16string& word : ownWords) {
    if (word.empty() || !test.Matches(word) || !taken.insert(LowerCased(word)).second) continue;
    own.push_back(
        {{word, language == Language::Dutch ? LineKind::DutchWord : LineKind::Headword, 0},
         RhymeSource::OwnWord});
  }
  std::stable_sort(own.begin(), own.end(), ByEnding);
  return own;
}

void MergeRun(std::vector<WideRhyme>& rhymes, std::vector<WideRhyme> run) {
  const auto middle = static_cast<std::ptrdiff_t>(rhymes.size());
  rhymes.insert(rhymes.end(), std::make_move_iterator(run.begin()),
                std::make_move_iterator(run.end()));
  std::inplace_merge(rhymes.begin(), rhymes.begin() + middle, rhymes.end(), ByEnding);
}

}  // namespace

std::vector<WideRhyme> FindWideRhymes(const WordStore& store, const RhymeCandidates& candidates,
                                      std::u16string_view typed, Language language,
                                      RhymeKind kind) {
  std::vector<WideRhyme> rhymes;
  std::unordered_set<std::u16string> taken;
  for (ResultLine& line : FindRhymes(store, typed, language, kind)) {
    taken.insert(LowerCased(line.text));
    rhymes.push_back({std::move(line), RhymeSource::Dictionary});
  }
  const RhymeTest test(typed, language, kind);
  MergeRun(rhymes, OwnRhymes(candidates.ownWords, test, language, taken));
  if (candidates.list != nullptr && language == Language::Dutch) {
    std::vector<WideRhyme> fromList;
    AddListRhymes(*candidates.list, test, taken, fromList);
    MergeRun(rhymes, std::move(fromList));
  }
  return rhymes;
}

void OrderByFrequency(std::vector<WideRhyme>& rhymes, const WordFrequencies& frequencies) {
  if (frequencies.empty()) {
    std::stable_partition(rhymes.begin(), rhymes.end(), [](const WideRhyme& rhyme) {
      return rhyme.source == RhymeSource::Dictionary;
    });
    return;
  }
  std::vector<std::pair<std::uint32_t, std::size_t>> order;
  order.reserve(rhymes.size());
  for (std::size_t i = 0; i < rhymes.size(); ++i)
    order.emplace_back(frequencies.CountOf(rhymes[i].line.text), i);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<WideRhyme> sorted;
  sorted.reserve(rhymes.size());
  for (const auto& [count, i] : order) sorted.push_back(std::move(rhymes[i]));
  rhymes = std::move(sorted);
}

}  // namespace zizu
