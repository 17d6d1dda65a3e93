#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zizu {

// The folded form that the suggestions compare texts in, so that a keyboard's missing accents, a
// capital or the kind of apostrophe make no difference: every letter in lower case and without
// its accent or diaeresis (À Á Â Ã Ä Å à … å → a, è é ê ë → e, Ö ö Ø ø → o, Ç ç → c, Ñ ñ → n,
// Ý ý ÿ Ÿ → y, Š š → s, Ž ž → z), æ and Æ → ae, œ and Œ → oe, ’ and ‘ → '. Every other
// character, spaces included, stays as it is (ß ð þ too). One character folds to one or two.
std::u16string FoldText(std::u16string_view text);

// The folded form of the first characters of a store text (Windows-1252 bytes), written to `out`:
// at most `limit` folded characters. Returns how many were written.
std::size_t FoldStored(std::string_view stored, char16_t* out, std::size_t limit);

// The fewest edits that turn `typed` into a beginning of `text` (the whole of it, or the empty
// text, included): insertions, deletions, substitutions and swaps of two neighbouring characters,
// each character edited at most once. Returns `limit` + 1 for anything above `limit`. `limit` is 0
// to 2; `text` longer than typed.size() + limit characters is never read beyond that.
int PrefixEdits(std::u16string_view typed, std::u16string_view text, int limit);

// A set of folded characters, each standing for its code modulo 64: enough for a quick test
// that a text lacks characters.
using CharSet = std::uint64_t;
constexpr CharSet CharSetOf(char16_t folded) { return CharSet{1} << (folded & 63); }
// The folded characters of a store text (Windows-1252 bytes).
CharSet FoldedCharSet(std::string_view stored);

// False only when no beginning of a text is within `limit` edits of `typed` (as PrefixEdits counts
// them) for every text that begins with `textBeginning`: a quick test that rules out most texts.
// `textBeginning` must hold at least 3 * limit + 2 characters of the text, or all of it.
bool MayFit(std::u16string_view typed, std::u16string_view textBeginning, int limit);

// True when `a` and `b` are equal or one edit apart (as PrefixEdits counts them, on the whole
// texts).
bool WithinOneEdit(std::u16string_view a, std::u16string_view b);

}  // namespace zizu
