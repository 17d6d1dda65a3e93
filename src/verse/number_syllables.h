#pragma once

#include <string_view>

namespace zizu {

// The syllables of a run of ASCII digits as it is said in Dutch: 1100 to 1999 as years
// ("negentien negenennegentig", nine), a number with a leading zero or of more than twelve digits
// digit by digit ("nul nul zeven"), any other as a cardinal number ("tweeduizend
// zevenentwintig", eight). `digits` holds digits only and is not empty.
int NumberSyllables(std::u16string_view digits);

}  // namespace zizu
