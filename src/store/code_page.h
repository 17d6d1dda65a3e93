#pragma once

#include <string>
#include <string_view>

namespace zizu {

// The store's code page is ISO 8859-1: byte n is the character U+00nn, in both directions.

// Every byte becomes the UTF-16 unit of the same code.
std::u16string Latin1ToU16(std::string_view latin1);
// Every byte becomes its UTF-8 form (one or two bytes).
std::string Latin1ToUtf8(std::string_view latin1);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string U16ToUtf8(std::u16string_view text);
// UTF-8 to UTF-16; returns false (and leaves `out` unspecified) when `utf8` is not valid UTF-8.
bool Utf8ToU16(std::string_view utf8, std::u16string& out);

}  // namespace zizu
