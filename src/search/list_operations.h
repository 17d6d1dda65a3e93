#pragma once

#include <string_view>

#include "search/main_state.h"

namespace zizu {

// The list steps of the main window's vocabulary. The queries (query.h) reach the same lists in
// their own way; the steps the program no longer calls stay because the tests pin the queries'
// orders and repeats to them, and the benchmarks time them (each says so below).

// True when no item of the left (right) list equals `text` exactly.
bool NotInLeftList(const MainState& s, std::u16string_view text);
bool NotInRightList(const MainState& s, std::u16string_view text);

// Switches the left list's sorted mode on, then removes every item equal to the one before it.
// (The lookup's repeats; LookUpWords drops them after its one sort.)
void DedupeLeftList(MainState& s);
// Removes every item of the right list equal to the one before it; no sorting. (TranslationLines
// merges equal neighbours where each entry's lines begin, which gives the same lines.)
void DedupeRightList(MainState& s);

// Reverses the characters of every item of the left list; each keeps its index. (The step the
// ordering by ending is described with; SortByEnding sorts backwards instead.)
void omkeren(MainState& s);
// Orders the left list by the reversed spelling of its items; leaves sorted mode off.
void SortByEnding(MainState& s);
// The hidden "sort2" button: the same as SortByEnding. (The button is never shown; the tests
// keep its action equal to SortByEnding.)
void Button10Click(MainState& s);

// Writes "[n]" into Edit6, n the number of items of the left list.
void ShowResultCount(MainState& s);

}  // namespace zizu
