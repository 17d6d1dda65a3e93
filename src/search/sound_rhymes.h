#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/query.h"
#include "search/rhyme_kinds.h"
#include "store/language.h"
#include "store/word_store.h"

namespace zizu {

// The rhyme kinds by ear, "Volrijm" and "Klinkerrijm" (RhymeKind::Full, RhymeKind::Assonance),
// over the texts the described kinds scan: in Dutch the entries' dutch texts and the places'
// Dutch names, in the dialect the entries' headword, form1 and form2.

// The sound a text is matched on: its kind's `earKey` (rhyme_kinds.h) of the verse rules' RhymeKey
// of its LineRhymePart. Empty when the text has no vowel.
std::u16string SoundKeyOf(std::u16string_view text, Language language, RhymeKind kind);

// The texts the kinds by ear leave out of a search on `word`: the word itself and, in the
// dialect, every form (headword, form1, form2) of the entries that hold it; lower-cased, without
// the spaces around them.
std::vector<std::u16string> OwnTexts(const WordStore& store, std::u16string_view word,
                                     Language language);

// True when `text` is a compound of `word`: it ends in the whole word (compared without case)
// with at least one vowel before it, and has the same rhyme part ("hoofdstad" of "stad"; not
// "kring" of "ring", no vowel before it; not "haring", its rhyme part is "aring").
bool IsCompoundOf(std::u16string_view text, std::u16string_view word, Language language);

// The search of FindRhymes for the kinds by ear: every distinct text of `language` whose
// SoundKeyOf equals that of `typed` (a whole word or only an ending), without `typed` itself and,
// in the dialect, without every form of the entries that hold it (compared without case and
// without spaces around them), in
// the list's order by ending. Nothing for a text without a vowel. The kinds' index is worked out
// on the first call for a store and language, and kept with the store (see WordStore::derived);
// calls from several threads wait for one build.
std::vector<ResultLine> FindSoundRhymes(const WordStore& store, std::u16string_view typed,
                                        Language language, RhymeKind kind);

// Works out the index of `language` for `store` now, when it is not yet there: for a caller that
// wants the first search to be quick (the window, on a thread of its own).
void PrepareSoundRhymes(const WordStore& store, Language language);
// True when the index of `language` for `store` as it is now has been worked out. Never waits
// for a build that runs on another thread: it answers at once, false, while one does.
bool SoundRhymesReady(const WordStore& store, Language language);

}  // namespace zizu
