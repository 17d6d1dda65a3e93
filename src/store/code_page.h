#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zizu {

// The store's code page is Windows-1252. Bytes 00–7F and A0–FF are the characters of the same
// code (ISO 8859-1); bytes 80–9F are Windows-1252's typographic characters (€ is 80, ’ is 92),
// and its five undefined bytes 81, 8D, 8F, 90 and 9D stand for the control characters of the same
// code. So every byte is one character, and each of these 256 characters is one byte.

namespace code_page_detail {
// The characters of the bytes 80–9F.
inline constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80–87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88–8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90–97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98–9F
};
}  // namespace code_page_detail

// The character (a UTF-16 unit) that a store byte stands for.
constexpr char16_t Cp1252Char(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return (code & 0xE0) == 0x80 ? code_page_detail::kHighControls[code - 0x80] : char16_t{code};
}

// The store byte of a character; false (and `byte` unchanged) when Windows-1252 has none for it.
bool Cp1252Byte(char32_t codePoint, char& byte);

// Store text as UTF-16: every byte becomes its character.
std::u16string Cp1252ToU16(std::string_view text);
// Store text as UTF-8: every byte becomes its character's UTF-8 form (one to three bytes).
std::string Cp1252ToUtf8(std::string_view text);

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
