#pragma once

#include <string_view>

#include "search/main_state.h"
#include "search/query.h"

namespace zizu {

// The 25 vowels of the vowel rule: a e i o u à á â ä è é ê ë ì í î ï ò ó ô ö ù ú û ü.
bool VowelSet(char16_t c);

// The rules of the rhyme kinds: how many characters a text may have after the typed ending (the
// search tries the most first), and whether a dialect ending found in a sound group stands for
// every ending of its group.
int CharactersAfterEnding(RhymeKind kind);
bool ThroughSoundGroups(RhymeKind kind);

// True when the first occurrence of `ending` in `candidate` is followed by exactly `n` characters.
// An empty ending never matches.
bool EndsAtShift(std::u16string_view candidate, std::u16string_view ending, int n);
// The vowel rule: false when `typed` begins with a vowel and its first occurrence in `candidate`
// has a vowel right before it; true otherwise.
bool VowelRuleKeeps(std::u16string_view candidate, std::u16string_view typed);

// The rhyme search on the text of Edit4 (see the main window's second "Zoek"): empties Edit3,
// lower-cases Edit4, clears both lists and fills the left one, unsorted, with FindRhymes in the
// source language and the kind of rhyme the selectors show; the count goes to Edit6.
void Button2Click(MainState& s);
// The rhyme edit's key filter: lower-cases A–Z; Enter becomes 0 and runs Button2Click.
void Edit4KeyPress(MainState& s, char16_t& key);

}  // namespace zizu
