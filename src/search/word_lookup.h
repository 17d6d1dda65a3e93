#pragma once

#include "search/main_state.h"
#include "search/query.h"

namespace zizu {

// The word lookup on the text of Edit3 (see the main window's "Zoek" beside it): empties Edit4,
// lower-cases Edit3, clears both lists and fills the left one, in sorted mode, with LookUpWords in
// the source language ComboBox1 shows; the count goes to Edit6.
void Button9Click(MainState& s);
// The lookup edit's key filter: lower-cases A–Z; Enter becomes 0 and runs Button9Click.
void Edit3KeyPress(MainState& s, char16_t& key);

}  // namespace zizu
