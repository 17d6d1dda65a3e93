#pragma once

#include <string>
#include <string_view>

#include "search/main_state.h"

namespace zizu {

// The left list's selection changed: fills the right list with the translation lines of the
// selected line (nothing when no line is selected).
void ListBox1Click(MainState& s);
// The two directions; each adds the lines for `clicked` to the right list.
void DutchToDialect(MainState& s, std::u16string_view clicked);
void DialectToDutch(MainState& s, std::u16string_view clicked);

}  // namespace zizu
