#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/language.h"
#include "store/word_store.h"

namespace zizu {

// "Bedoelt u …?": what the user most likely meant when a search found nothing. Texts are compared
// in their folded form (FoldText: no case, no accents, one kind of apostrophe); spaces count like
// any other character. Nothing is prepared in advance: a search that finds something pays nothing,
// and one call scans the store once.

// Suggestions for a word lookup of `text` in `language` that finds nothing: at most five distinct
// texts, each of which LookUpWords finds when given it. The candidates are the texts the lookup
// searches in that language (Dutch words and both names of places for Dutch; headwords and the
// places' dialect names for the dialect) and, for the dialect, the forms (form1, form2), each
// standing for its entry's headword. With T the folded typed text, a candidate fits at
//   rank 1 when its folded text begins with T (not a form);
//   rank 2 when it is a form whose folded text begins with T (giving the headword);
//   rank 3 when T has three or more characters and is one edit (insertion, deletion, substitution,
//          swap of two neighbours) from a beginning of its folded text;
//   rank 4 when T has seven or more characters and is two such edits from one.
// Best rank first, then in the order the left list shows texts (DutchCollation). Returns nothing
// for an empty text or when the lookup of `text` finds anything.
std::vector<std::u16string> SuggestWords(const WordStore& store, std::u16string_view text,
                                         Language language);

// Suggestions for a rhyme search on `ending` that finds nothing: endings (the last characters) of
// the texts the rhyme search scans in `language`, as long as the typed ending (A–Z in lower case)
// or one character shorter or longer. First those whose folded form equals the folded typed
// ending, then those one edit away from it; within each, the ending that most of those texts
// rhyme on exactly comes first (then the spelling order). At most five, each one that FindRhymes
// finds at least one line for with `kind`; an ending with a capital A–Z is never offered. Returns
// nothing for an empty ending or when the rhyme search on `ending` finds anything, and nothing
// for the kinds by ear (Full, Assonance).
std::vector<std::u16string> SuggestEndings(const WordStore& store, std::u16string_view ending,
                                           Language language, RhymeKind kind);

// The one line zizu writes on standard error for `suggestions`: "Bedoelt u: a, b, c?". The empty
// text when there are none.
std::u16string SuggestionLine(const std::vector<std::u16string>& suggestions);

}  // namespace zizu
