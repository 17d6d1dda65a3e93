#pragma once

#include <string_view>

#include "search/main_state.h"

namespace zizu {

// True when no item of the left (right) list equals `text` exactly.
bool NotInLeftList(const MainState& s, std::u16string_view text);
bool NotInRightList(const MainState& s, std::u16string_view text);

// Switches the left list's sorted mode on, then removes every item equal to the one before it.
void DedupeLeftList(MainState& s);
// Removes every item of the right list equal to the one before it; no sorting.
void DedupeRightList(MainState& s);

// Reverses the characters of every item of the left list; each keeps its index.
void omkeren(MainState& s);
// Orders the left list by the reversed spelling of its items; leaves sorted mode off.
void SortByEnding(MainState& s);
// The hidden "sort2" button: the same as SortByEnding.
void Button10Click(MainState& s);

// Writes "[n]" into Edit6, n the number of items of the left list.
void ShowResultCount(MainState& s);

}  // namespace zizu
