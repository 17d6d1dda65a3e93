#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/language.h"
#include "search/query.h"
#include "store/word_store.h"

namespace zizu {

// One rhyme of the pad's rhyme panel: the found text, its syllables and its meaning at a glance.
struct PadRhyme {
  ResultLine line;             // as FindRhymes gives it; line.text is the word shown
  std::u16string translation;  // FirstTranslation of the line, empty when it has none
};

// The rhymes of one number of syllables, in the order FindRhymes found them.
struct PadRhymeGroup {
  int syllables = 0;
  std::vector<PadRhyme> rhymes;
};

// What the rhyme panel shows for a word.
struct PadRhymes {
  std::u16string word;                // the rhyme word
  std::u16string rhymePart;           // RhymePart of it: what FindRhymes searched for
  int wordSyllables = 0;              // WordSyllables of it
  std::vector<PadRhymeGroup> groups;  // by syllables, fewest first; no empty group
};

// The syllable filter's "all" value.
inline constexpr int kAllSyllables = 0;

// The rhyme panel's list for `word`: FindRhymes on its rhyme part in `language` with `kind`,
// without `word` itself (compared without case), grouped by WordSyllables of each text, each
// with its first translation (left empty without `translate`, for a caller that translates only
// the lines it shows). With `syllables` other than kAllSyllables only the texts of that
// many syllables are kept. A word without a rhyme part (no vowel) finds nothing.
PadRhymes FindPadRhymes(const WordStore& store, std::u16string_view word, Language language,
                        RhymeKind kind, int syllables = kAllSyllables, bool translate = true);

// The heading of a group: "1 lettergreep", "2 lettergrepen" …
std::u16string SyllableHeading(int syllables);

}  // namespace zizu
