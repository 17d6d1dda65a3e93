#include "search/wide_rhymes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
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

// The lower-cased texts already among the rhymes. A list word is looked up in the set only when
// a mark of its length and three of its letters is set: most of the list's thousands of rhymes
// are in no set, and telling them so costs less than hashing them.
class TakenTexts {
 public:
  // False when `text` was there already.
  bool Insert(std::u16string text) {
    marks_[MarkOf(text)] = true;
    return texts_.insert(std::move(text)).second;
  }
  bool Contains(std::u16string_view text) const {
    return marks_[MarkOf(text)] && texts_.contains(text);
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view text) const {
      return std::hash<std::u16string_view>{}(text);
    }
  };
  static std::size_t MarkOf(std::u16string_view text) {
    if (text.empty()) return 0;
    std::size_t mark = text.size();
    for (const char16_t c : {text.front(), text[text.size() / 2], text.back()})
      mark = mark * 31 + c;
    return mark % kMarks;
  }

  static constexpr std::size_t kMarks = std::size_t{1} << 16;
  std::unordered_set<std::u16string, Hash, std::equal_to<>> texts_;
  std::vector<bool> marks_ = std::vector<bool>(kMarks);
};

bool ByEnding(const WideRhyme& a, const WideRhyme& b) {
  return DutchCollation::Instance().CompareBackwards(a.line.text, b.line.text) < 0;
}

// Adds the list's entries that `test` keeps to `out`, in the list's order; an entry whose
// lower-cased text is in `taken` is left out.
void AddListRhymes(const WordList& list, const RhymeTest& test, const TakenTexts& taken,
                   std::vector<WideRhyme>& out) {
  std::u16string lowerName;
  const auto offer = [&](std::uint32_t i) {
    const std::u16string_view text = list.Text(i);
    const bool name = list.IsName(i);
    // A word of the list holds no capital: only a name needs lower-casing to compare.
    if (name) lowerName = LowerCased(text);
    const std::u16string_view lower = name ? std::u16string_view(lowerName) : text;
    if (taken.Contains(lower) || test.IsTyped(lower)) return;
    out.push_back({{std::u16string(text), LineKind::DutchWord, 0},
                   name ? RhymeSource::ListName : RhymeSource::ListWord});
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
    out.reserve(found.size());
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
                                 Language language, TakenTexts& taken) {
  std::vector<WideRhyme> own;
  for (const std::u16string& word : ownWords) {
    if (word.empty() || !test.Matches(word) || !taken.Insert(LowerCased(word))) continue;
    own.push_back(
        {{word, language == Language::Dutch ? LineKind::DutchWord : LineKind::Headword, 0},
         RhymeSource::OwnWord});
  }
  std::stable_sort(own.begin(), own.end(), ByEnding);
  return own;
}

// Merges `run` into `rhymes`, both in the order by ending, a line of `rhymes` before an equal one
// of `run`. The stretches taken from either side are found by binary search, so that a short run
// costs few comparisons however long the other.
void MergeRun(std::vector<WideRhyme>& rhymes, std::vector<WideRhyme> run) {
  if (run.empty()) return;
  if (rhymes.empty()) {
    rhymes = std::move(run);
    return;
  }
  std::vector<WideRhyme> merged;
  merged.reserve(rhymes.size() + run.size());
  auto a = rhymes.begin();
  auto b = run.begin();
  const auto take = [&merged](auto from, auto to) {
    merged.insert(merged.end(), std::make_move_iterator(from), std::make_move_iterator(to));
  };
  while (a != rhymes.end() && b != run.end()) {
    const auto aEnd = std::upper_bound(a, rhymes.end(), *b, ByEnding);
    take(a, aEnd);
    a = aEnd;
    if (a == rhymes.end()) break;
    const auto bEnd = std::lower_bound(b, run.end(), *a, ByEnding);
    take(b, bEnd);
    b = bEnd;
  }
  take(a, rhymes.end());
  take(b, run.end());
  rhymes = std::move(merged);
}

}  // namespace

std::vector<WideRhyme> FindWideRhymes(const WordStore& store, const RhymeCandidates& candidates,
                                      std::u16string_view typed, Language language,
                                      RhymeKind kind) {
  std::vector<WideRhyme> rhymes;
  TakenTexts taken;
  for (ResultLine& line : FindRhymes(store, typed, language, kind)) {
    taken.Insert(LowerCased(line.text));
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
