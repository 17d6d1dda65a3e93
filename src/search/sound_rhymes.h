#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/query.h"
#include "search/rhyme_kinds.h"
#include "store/language.h"
#include "store/word_store.h"

namespace zizu {

// The rhyme kinds by ear ("Volrijm", "Klinkerrijm" and the rest: the rows of kRhymeKinds with an
// `earKey` or `nearKeys`), over the texts the described kinds scan: in Dutch the entries' dutch
// texts and the places' Dutch names, in the dialect the entries' headword, form1 and form2.

// The sound a text is matched on: its kind's `earKey` (rhyme_kinds.h) of the verse rules' RhymeKey
// of its LineRhymePart; for a kind without an `earKey` the RhymeKey itself. Empty when the text
// has no vowel.
std::u16string SoundKeyOf(std::u16string_view text, Language language, RhymeKind kind);

// What a search by ear of `kind` looks up for `typed`: the keys of the table of kind `table` (a
// kind with an `earKey`: its own table and one key of rank 0; a kind with `nearKeys`: the
// "Volrijm" table and the keys it gives), and the typed text's `apartKey` (empty without one).
// No keys for a text without a vowel.
struct EarLookup {
  RhymeKind table = RhymeKind::Full;
  std::vector<NearKey> keys;
  std::u16string apart;
};
EarLookup EarLookupOf(std::u16string_view typed, Language language, RhymeKind kind);
// True when `text`, found under a key of `lookup` for `kind`, stays: the kind has no `apartKey`
// or the text's differs from the typed text's.
bool KeptApart(const EarLookup& lookup, std::u16string_view text, Language language,
               RhymeKind kind);

// The rank of the key of `lookup` that `text` stands under (its SoundKeyOf for the lookup's
// table), for ranking rhymes found elsewhere (the word list's, the own words); -1 when it stands
// under none.
int RankIn(const EarLookup& lookup, std::u16string_view text, Language language);

// A line found by ear with the rank of the key it was found under (0 for the kinds of one key;
// Bijna-rijm: the rank of its step, 1 the closest).
struct RankedLine {
  ResultLine line;
  int rank = 0;
};

// The texts the kinds by ear leave out of a search on `word`: the word itself and, in the
// dialect, every form (headword, form1, form2) of the entries that hold it; lower-cased, without
// the spaces around them.
std::vector<std::u16string> OwnTexts(const WordStore& store, std::u16string_view word,
                                     Language language);

// True when `text` is a compound of `word`: it ends in the whole word (compared without case)
// with at least one vowel before it, and has the same rhyme part ("hoofdstad" of "stad"; not
// "kring" of "ring", no vowel before it; not "haring", its rhyme part is "aring").
bool IsCompoundOf(std::u16string_view text, std::u16string_view word, Language language);

// The search of FindRhymes for the kinds by ear: every distinct text of `language` filed under a
// key of EarLookupOf(`typed`) (a whole word or only an ending) that KeptApart keeps, without
// `typed` itself and, in the dialect, without every form of the entries that hold it (compared
// without case and without spaces around them), in the list's order by ending. Nothing for a text
// without a vowel. The texts of the index are worked out on the first call for a store and
// language, and a kind's table on the first search of that kind (so that one search pays for its
// own kind only); both are kept with the store (see WordStore::derived), and calls from several
// threads wait for one build.
std::vector<ResultLine> FindSoundRhymes(const WordStore& store, std::u16string_view typed,
                                        Language language, RhymeKind kind);
// FindSoundRhymes's lines with their ranks, in the same order (the writing pad puts the closest
// near rhymes first).
std::vector<RankedLine> FindRankedSoundRhymes(const WordStore& store, std::u16string_view typed,
                                              Language language, RhymeKind kind);

// Works out the index of `language` for `store` now, with the table of every kind, as far as it
// is not yet there: for a caller that wants every first search to be quick (the window, on a
// thread of its own).
void PrepareSoundRhymes(const WordStore& store, Language language);
// True when the index of `language` for `store` as it is now has been worked out with the table
// of every kind (after PrepareSoundRhymes), so that no search waits for a build. Never waits for
// a build that runs on another thread: it answers at once, false, while one does.
bool SoundRhymesReady(const WordStore& store, Language language);

}  // namespace zizu
