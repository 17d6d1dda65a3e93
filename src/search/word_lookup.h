#pragma once

#include "search/main_state.h"

namespace zizu {

// The word lookup on the text of Edit3 (see the main window's "Zoek" beside it).
void Button9Click(MainState& s);
// The lookup edit's key filter: lower-cases A–Z; Enter becomes 0 and runs Button9Click.
void Edit3KeyPress(MainState& s, char16_t& key);

}  // namespace zizu
