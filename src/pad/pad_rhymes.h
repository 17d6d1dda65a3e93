#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/query.h"
#include "store/language.h"
#include "store/word_store.h"
#include "verse/verse.h"

namespace zizu {

// One rhyme of the pad's rhyme panel: the found text, its syllables and its meaning at a glance.
struct PadRhyme {
  ResultLine line;             // as FindRhymes gives it; line.text is the word shown
  std::u16string translation;  // FirstTranslation of the line, empty when it has none
};

// A group of the list under its heading: the rhymes of one number of syllables ("2
// lettergrepen"), the compounds of the word ("Samenstellingen"), each in the order FindRhymes
// found them. A group without rhymes is a notice of its own ("Geen volrijm gevonden.").
struct PadRhymeGroup {
  int syllables = 0;  // 0 for the compounds and a notice
  std::vector<PadRhyme> rhymes;
  std::u16string heading;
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

// The rhyme panel's list for `word`: FindRhymes on its rhyme part in `language` with `kind`
// (the kinds by ear on the word itself), without `word` itself and, in the dialect, the forms of
// its own entries (OwnTexts; compared without case), for every kind, grouped by WordSyllables of
// each text, fewest first, and the compounds of the word (IsCompoundOf) in a last group
// "Samenstellingen"; each with its first translation (left empty without `translate`, for a caller
// that translates only the lines it shows). With `syllables` other than kAllSyllables only the
// texts of that many syllables are kept. A word without a rhyme part (no vowel) finds nothing. When
// "Volrijm" (RhymeKind::Full) finds nothing, the list is the notice "Geen volrijm gevonden."
// followed by the "Klinkerrijm" words, their headings led by "Klinkerrijm: " (nothing at all when
// they find nothing either). Syllables are counted with the counts of `own` (the writer's own)
// first.
PadRhymes FindPadRhymes(const WordStore& store, std::u16string_view word, Language language,
                        RhymeKind kind, int syllables = kAllSyllables, bool translate = true,
                        const SyllableCounts* own = nullptr);

// The heading of a group: "1 lettergreep", "2 lettergrepen" …
std::u16string SyllableHeading(int syllables);

}  // namespace zizu
