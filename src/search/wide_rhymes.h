#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search/query.h"
#include "search/word_frequencies.h"
#include "search/word_list.h"
#include "store/language.h"
#include "store/word_store.h"

namespace zizu {

// Where a rhyme of the wide search came from.
enum class RhymeSource {
  Dictionary,  // the store: `line` is FindRhymes's line, with its kind and entry
  OwnWord,     // the writer's own words
  ListWord,    // the word list
  ListName,    // the word list, an entry with a capital
};

struct WideRhyme {
  ResultLine line;  // for every source but Dictionary: the text, entry 0
  RhymeSource source = RhymeSource::Dictionary;

  bool operator==(const WideRhyme&) const = default;
};

// What the wide search looks through besides the store.
struct RhymeCandidates {
  const WordList* list = nullptr;            // Dutch only; none searches no list
  std::span<const std::u16string> ownWords;  // keyed by the rules of the searched language
};

// The rhyme search of FindRhymes (the kinds by ear: FindSoundRhymes) over the store and over
// `candidates` too: each text once, compared without case, the store's line before an own word
// before a list word before a name; in the list's order by ending. The list's entries and the own
// words are matched as the Dutch words are for the described kinds (the ending with up to the
// kind's characters after it, the vowel rule) and by their rhyme keys for the kinds by ear; a
// search by ear leaves out the typed word itself. The list is searched only for Dutch.
std::vector<WideRhyme> FindWideRhymes(const WordStore& store, const RhymeCandidates& candidates,
                                      std::u16string_view typed, Language language, RhymeKind kind);

// Orders `rhymes` most common first by `frequencies` (stable, so equal counts keep their order);
// the words the table does not know follow in their order. With an empty table, the store's
// lines come first and the rest after them, each in their order.
void OrderByFrequency(std::vector<WideRhyme>& rhymes, const WordFrequencies& frequencies);

}  // namespace zizu
