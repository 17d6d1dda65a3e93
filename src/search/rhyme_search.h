#pragma once

#include <string_view>

#include "search/query.h"
#include "search/rhyme_kinds.h"

namespace zizu {

// The 25 vowels of the vowel rule: a e i o u à á â ä è é ê ë ì í î ï ò ó ô ö ù
// ú û ü.
bool VowelSet(char16_t c);

// The rule of a described rhyme kind, its row's `ending` (rhyme_kinds.h).
RhymeRule RuleOf(RhymeKind kind);

// True when the first occurrence of `ending` in `candidate` is followed by
// exactly `n` characters. An empty ending never matches.
bool EndsAtShift(std::u16string_view candidate, std::u16string_view ending, int n);
// The vowel rule: false when `typed` begins with a vowel and its first
// occurrence in `candidate` has a vowel right before it; true otherwise.
bool VowelRuleKeeps(std::u16string_view candidate, std::u16string_view typed);

}  // namespace zizu
