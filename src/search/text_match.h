#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "store/code_page.h"

namespace zizu {

// The text tests and case rules used throughout. Case folding touches only the ASCII letters;
// accented letters are never folded.

// True when `piece` occurs anywhere in `text`. An empty piece occurs nowhere.
inline bool ContainsPiece(std::u16string_view text, std::u16string_view piece) {
  return !piece.empty() && text.find(piece) != std::u16string_view::npos;
}

// A typed A–Z becomes a–z; every other character is unchanged.
inline char16_t LowerAsciiKey(char16_t key) {
  return (key >= u'A' && key <= u'Z') ? key + (u'a' - u'A') : key;
}

// Every a–z becomes A–Z; every other character is unchanged.
inline std::u16string UpperAscii(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) {
    if (c >= u'a' && c <= u'z') c -= u'a' - u'A';
  }
  return out;
}

// Every A–Z becomes a–z; every other character is unchanged.
inline std::u16string LowerAscii(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) c = LowerAsciiKey(c);
  return out;
}

}  // namespace zizu

namespace zizu::text_match {

// The text tests of the searches, on UTF-16 texts and directly on the store's Windows-1252 bytes,
// so that a store field is converted only once it has matched.

inline char16_t Unit(char c) { return Cp1252Char(c); }
inline char16_t Unit(char16_t c) { return c; }

// The position of the first occurrence of `piece` in `text`, npos when there is none. An empty
// piece occurs nowhere.
template <typename CharT>
std::size_t Find(std::basic_string_view<CharT> text, std::u16string_view piece) {
  if (piece.empty() || piece.size() > text.size()) return std::u16string_view::npos;
  for (std::size_t at = 0; at + piece.size() <= text.size(); ++at) {
    std::size_t i = 0;
    while (i < piece.size() && Unit(text[at + i]) == piece[i]) ++i;
    if (i == piece.size()) return at;
  }
  return std::u16string_view::npos;
}

// True when the first occurrence of `piece` in `text` starts at its first character.
template <typename CharT>
bool BeginsWith(std::basic_string_view<CharT> text, std::u16string_view piece) {
  if (piece.empty() || piece.size() > text.size()) return false;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    if (Unit(text[i]) != piece[i]) return false;
  }
  return true;
}

// As BeginsWith, with a to z in `text` read as A to Z; `upperPiece` is folded already.
template <typename CharT>
bool BeginsWithUpperAscii(std::basic_string_view<CharT> text, std::u16string_view upperPiece) {
  if (upperPiece.empty() || upperPiece.size() > text.size()) return false;
  for (std::size_t i = 0; i < upperPiece.size(); ++i) {
    char16_t c = Unit(text[i]);
    if (c >= u'a' && c <= u'z') c -= 32;
    if (c != upperPiece[i]) return false;
  }
  return true;
}

// True when the first occurrence of `ending` in `text` is followed by exactly n characters.
template <typename CharT>
bool EndsAt(std::basic_string_view<CharT> text, std::u16string_view ending, int n) {
  const auto length = static_cast<std::ptrdiff_t>(text.size());
  const auto want = length - static_cast<std::ptrdiff_t>(ending.size()) - n;
  if (ending.empty() || n < 0 || want < 0) return false;
  // The cheap test first: most texts do not hold the ending at that place at all.
  if (!BeginsWith(text.substr(want), ending)) return false;
  return Find(text.substr(0, want + ending.size() - 1), ending) == std::u16string_view::npos;
}

}  // namespace zizu::text_match
