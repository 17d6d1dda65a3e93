#pragma once

#include <string>
#include <string_view>

#include "search/main_state.h"

namespace zizu {

// The 25 vowels of the vowel rule: a e i o u à á â ä è é ê ë ì í î ï ò ó ô ö ù ú û ü.
bool VowelSet(char16_t c);

// What one rhyme search carries from step to step.
struct RhymeRequest {
  int shift = 0;          // 0 for exact rhyme, 2 for sound rhyme
  int group = 0;          // the sound group holding the typed text, 0 for none
  std::u16string ending;  // the text being searched for
};

// True when the first occurrence of `ending` in `candidate` is followed by exactly `n` characters.
// An empty ending never matches.
bool EndsAtShift(std::u16string_view candidate, std::u16string_view ending, int n);
// True when `candidate` is not in the left list and the vowel rule (on the text of Edit4) keeps it.
bool RhymeCandidateFilter(const MainState& s, std::u16string_view candidate);

// Adds the dialect matches (headword, form1, form2) to the left list.
void DialectRhymeSearch(MainState& s, RhymeRequest& request);
// Adds the Dutch matches (dutch, place dutchName) of pass n to the left list.
void DutchRhymeSearch(MainState& s, RhymeRequest& request, int n);

// The rhyme search on the text of Edit4 (see the main window's second "Zoek").
void Button2Click(MainState& s);
// The rhyme edit's key filter: lower-cases A–Z; Enter becomes 0 and runs Button2Click.
void Edit4KeyPress(MainState& s, char16_t& key);

}  // namespace zizu
