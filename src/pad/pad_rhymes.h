#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/query.h"
#include "search/wide_rhymes.h"
#include "search/word_frequencies.h"
#include "store/language.h"
#include "store/word_store.h"
#include "verse/verse.h"

namespace zizu {

// One rhyme of the pad's rhyme panel: the found text, its syllables and its meaning at a glance.
struct PadRhyme {
  ResultLine line;             // as FindRhymes gives it; line.text is the word shown
  std::u16string translation;  // FirstTranslation of the line, empty when it has none
  // The dictionary's (the only source that has a translation), the writer's own, or the list's.
  RhymeSource source = RhymeSource::Dictionary;
};

// A group of the list under its heading: the rhymes of one number of syllables ("2
// lettergrepen"), the compounds of the word ("Samenstellingen"), each in the order FindRhymes
// found them. A group without rhymes is a notice of its own ("Geen volrijm gevonden.").
struct PadRhymeGroup {
  int syllables = 0;  // 0 for the compounds and a notice
  std::vector<PadRhyme> rhymes;
  std::u16string heading;
  // The last `folded` rhymes are the rare ones, folded away until the writer opens them; 0 when
  // none are (a fold is never of one word).
  std::size_t folded = 0;
};

// What the rhyme panel shows for a word.
struct PadRhymes {
  std::u16string word;                // the rhyme word
  std::u16string rhymePart;           // RhymePart of it: what FindRhymes searched for
  int wordSyllables = 0;              // WordSyllables of it
  std::vector<PadRhymeGroup> groups;  // see FindPadRhymes
};

// The syllable filter's "all" value.
inline constexpr int kAllSyllables = 0;
// A word of the list counted fewer times than this in the lexicon is rare.
inline constexpr std::uint32_t kRareBelow = 5;
// When "Volrijm" finds fewer words than this, the near rhymes follow.
inline constexpr std::size_t kFewFullRhymes = 5;

// How the panel searches a word.
struct PadRhymeQuery {
  Language language = Language::Dialect;
  RhymeKind kind = RhymeKind::Full;
  int syllables = kAllSyllables;  // only the texts of so many syllables; kAllSyllables for all
  bool translate = true;          // false leaves the translations to a caller that shows few
  const SyllableCounts* own = nullptr;  // the writer's own syllable counts, before the rules
  // Besides the store: the word list (searched for Dutch only) and the writer's own words.
  RhymeCandidates candidates;
  // The counts that put the common words first; null (or empty) keeps the list's order with the
  // dictionary's and the writer's own words first, and folds nothing.
  const WordFrequencies* frequencies = nullptr;
};

// The rhyme panel's list for `word`: FindWideRhymes on its rhyme part in the query's language
// with its kind (the kinds by ear on the word itself) over the store and the query's candidates,
// without `word` itself and, in the dialect, the forms of its own entries (OwnTexts; compared
// without case), for every kind, grouped by WordSyllables of each text, fewest first, and the
// compounds of the word (IsCompoundOf) in a last group "Samenstellingen"; each with its first
// translation (a dictionary's line only). With a syllable filter only the texts of that many
// syllables are kept. A word without a rhyme part (no vowel) finds nothing.
// Within a group the closest near rhymes come first ("Bijna-rijm"), then, with frequencies, the
// most common words; the list's words counted fewer than kRareBelow times stand last, folded
// (PadRhymeGroup::folded); without frequencies the dictionary's and own words come first, then
// the list's, each in the list's order by ending.
// When "Volrijm" (RhymeKind::Full) finds nothing, the list is the notice "Geen volrijm gevonden."
// followed by the "Klinkerrijm" words, their headings led by "Klinkerrijm: "; when it finds fewer
// than kFewFullRhymes, the near rhymes not shown yet follow under headings led by "Bijna-rijm: "
// (nothing at all when none of them finds anything).
PadRhymes FindPadRhymes(const WordStore& store, std::u16string_view word,
                        const PadRhymeQuery& query);
// The same over the store alone, in the list's order.
PadRhymes FindPadRhymes(const WordStore& store, std::u16string_view word, Language language,
                        RhymeKind kind, int syllables = kAllSyllables, bool translate = true,
                        const SyllableCounts* own = nullptr);

// The heading of a group: "1 lettergreep", "2 lettergrepen" …
std::u16string SyllableHeading(int syllables);

}  // namespace zizu
