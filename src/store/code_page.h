#pragma once

#include <cstddef>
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

// Reads the code point that starts at utf8[pos] and moves pos past it. Returns false (pos
// unchanged) at an invalid sequence: a stray or missing continuation byte, an overlong form, a
// surrogate or a code above U+10FFFF.
bool NextUtf8(std::string_view utf8, std::size_t& pos, char32_t& codePoint);
// Appends the UTF-8 form of a code point (U+FFFD for a surrogate or a code above U+10FFFF).
void AppendUtf8(char32_t codePoint, std::string& out);

}  // namespace zizu
