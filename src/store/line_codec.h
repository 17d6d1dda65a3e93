#pragma once

#include <string>
#include <string_view>

namespace zizu {

// The encoded form of one line of store text (Windows-1252): each byte as two upper-case
// hexadecimal digits, so ’ (byte 92) becomes "92". Never fails.
std::string HexEncodeLine(std::string_view text);
// Appends the encoding of a line of store text to `out`.
void HexEncodeLineTo(std::string_view text, std::string& out);

// The store text that an encoded line stands for: each pair of digits (0–9, A–F, a–f) is one
// Windows-1252 byte; a last odd digit is ignored. Throws ConversionError, naming the pair and its
// position, when a pair is not two hexadecimal digits.
std::string HexDecodeLine(std::string_view encoded);
// As above, into `out` (replaced), so that a caller can reuse one buffer.
void HexDecodeLine(std::string_view encoded, std::string& out);

}  // namespace zizu
