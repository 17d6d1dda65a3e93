#pragma once

#include <string>
#include <string_view>

namespace zizu {

// The encoded form of one text line: each UTF-16 unit as upper-case hexadecimal, padded on the
// left with 0 to at least two digits (codes 0–255 give exactly two). Never fails.
std::string HexEncodeLine(std::u16string_view text);
// The same for an ISO 8859-1 line: exactly two digits per byte.
std::string HexEncodeLine(std::string_view latin1);
// Appends the encoding of an ISO 8859-1 line to `out`.
void HexEncodeLineTo(std::string_view latin1, std::string& out);

// The ISO 8859-1 text that an encoded line stands for: each pair of digits (0–9, A–F, a–f) is
// one byte; a last odd digit is ignored. Throws ConversionError, naming the pair and its position,
// when a pair is not two hexadecimal digits.
std::string HexDecodeLine(std::string_view encoded);
// As above, into `out` (replaced), so that a caller can reuse one buffer.
void HexDecodeLine(std::string_view encoded, std::string& out);

}  // namespace zizu
