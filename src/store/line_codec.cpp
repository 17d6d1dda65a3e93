#include "store/line_codec.h"

#include <array>
#include <cstring>

#include "store/code_page.h"
#include "store/errors.h"

namespace zizu {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// The value of every byte as a hexadecimal digit, -1 for a byte that is none.
constexpr std::array<signed char, 256> kHexValues = [] {
  std::array<signed char, 256> values{};
  values.fill(-1);
  for (int c = '0'; c <= '9'; ++c) values[c] = static_cast<signed char>(c - '0');
  for (int c = 'A'; c <= 'F'; ++c) values[c] = static_cast<signed char>(c - 'A' + 10);
  for (int c = 'a'; c <= 'f'; ++c) values[c] = static_cast<signed char>(c - 'a' + 10);
  return values;
}();

// Every byte as its two upper-case hexadecimal digits, written with one copy each.
constexpr std::array<std::array<char, 2>, 256> kPairs = [] {
  std::array<std::array<char, 2>, 256> pairs{};
  for (int byte = 0; byte < 256; ++byte) pairs[byte] = {kDigits[byte >> 4], kDigits[byte & 0xF]};
  return pairs;
}();

int HexValue(char c) { return kHexValues[static_cast<unsigned char>(c)]; }

// The pair as the user can read it: control bytes and the bytes 7F–9F are shown by their code.
std::string ShowPair(std::string_view pair) {
  std::string shown;
  for (char c : pair) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || (byte >= 0x7F && byte < 0xA0)) {
      shown += "\\x";
      shown += kDigits[byte >> 4];
      shown += kDigits[byte & 0xF];
    } else {
      AppendUtf8(Cp1252Char(c), shown);
    }
  }
  return shown;
}

}  // namespace

std::string HexEncodeLine(std::string_view text) {
  std::string out;
  HexEncodeLineTo(text, out);
  return out;
}

void HexEncodeLineTo(std::string_view text, std::string& out) {
  const std::size_t from = out.size();
  out.resize(from + text.size() * 2);
  char* digits = out.data() + from;
  for (char c : text) {
    std::memcpy(digits, kPairs[static_cast<unsigned char>(c)].data(), 2);
    digits += 2;
  }
}

std::string HexDecodeLine(std::string_view encoded) {
  std::string out;
  HexDecodeLine(encoded, out);
  return out;
}

void HexDecodeLine(std::string_view encoded, std::string& out) {
  const std::size_t count = encoded.size() / 2;
  out.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int high = HexValue(encoded[2 * i]);
    const int low = HexValue(encoded[2 * i + 1]);
    if (high < 0 || low < 0) {
      throw ConversionError("\"" + ShowPair(encoded.substr(2 * i, 2)) + "\" (teken " +
                            std::to_string(2 * i + 1) + ") is geen hexadecimaal getal.");
    }
    out[i] = static_cast<char>(high * 16 + low);
  }
}

}  // namespace zizu
