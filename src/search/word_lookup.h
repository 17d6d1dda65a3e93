#pragma once

#include <string>
#include <string_view>

#include "search/main_state.h"

namespace zizu {

// A typed A–Z becomes a–z; every other character is unchanged.
char16_t LowerAsciiKey(char16_t key);
// Every a–z becomes A–Z; every other character, accented letters included, is unchanged.
std::u16string UpperAscii(std::u16string_view text);
// Every A–Z becomes a–z; every other character is unchanged.
std::u16string LowerAscii(std::u16string_view text);

// The word lookup on the text of Edit3 (see the main window's "Zoek" beside it).
void Button9Click(MainState& s);
// The lookup edit's key filter: lower-cases A–Z; Enter becomes 0 and runs Button9Click.
void Edit3KeyPress(MainState& s, char16_t& key);

}  // namespace zizu
