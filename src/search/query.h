#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/language.h"
#include "store/word_store.h"

namespace zizu {

// What a result line of a lookup or a rhyme search is, and so which table `entry` numbers.
enum class LineKind {
  DutchWord,         // words[entry].dutch
  Headword,          // words[entry].headword
  Form,              // words[entry].form1 or form2 (found by the rhyme search)
  DutchPlaceName,    // places[entry].dutchName
  DialectPlaceName,  // places[entry].dialectName
};

// One line of a list as the queries give it: its text as the list shows it, what it is (`Kind`),
// and the 1-based store entry it came from.
template <typename Kind>
struct KindedLine {
  std::u16string text;
  Kind kind{};
  std::int32_t entry = 0;

  bool operator==(const KindedLine&) const = default;
};

// A line of the left list. A text that several entries hold names the first entry that gave it.
using ResultLine = KindedLine<LineKind>;

// The word lookup: every text of `language` (Dutch words and both names of places for Dutch,
// headwords and the places' dialect names for the dialect) that begins with `text` (A–Z
// lower-cased first; place names compare without ASCII case), in the left list's spelling order,
// each once, except that a place's dialect name equal to another line stands beside it.
// An empty text finds nothing.
std::vector<ResultLine> LookUpWords(const WordStore& store, std::u16string_view text,
                                    Language language);

// The rhyme search on `ending` (A–Z lower-cased first): every distinct text of `language` that
// ends in it (sound: through its sound group, or with up to two characters after it) and that the
// vowel rule keeps, ordered by ending. An empty ending finds nothing. The kinds by ear (Full,
// Assonance and the rest, ByEar) are FindSoundRhymes (sound_rhymes.h).
std::vector<ResultLine> FindRhymes(const WordStore& store, std::u16string_view ending,
                                   Language language, RhymeKind kind);

// The texts of the lines, in their order.
std::vector<std::u16string> Texts(std::vector<ResultLine> lines);

}  // namespace zizu
