// HexDecodeLine on any bytes: it fails exactly when a pair holds a non-hexadecimal character, and
// what it decodes encodes back to the upper-cased input without its odd last digit.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "store/errors.h"
#include "store/line_codec.h"

namespace {

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view pairs = input.substr(0, size - size % 2);
  const bool allHex = std::all_of(pairs.begin(), pairs.end(), IsHexDigit);

  std::string decoded;
  try {
    decoded = zizu::HexDecodeLine(input);
  } catch (const zizu::ConversionError& error) {
    FUZZ_CHECK(!allHex);
    FUZZ_CHECK(*error.what() != '\0');
    return 0;
  }
  FUZZ_CHECK(allHex);
  FUZZ_CHECK(decoded.size() == pairs.size() / 2);
  FUZZ_CHECK(zizu::HexEncodeLine(decoded) == Upper(pairs));

  std::string reused = "a buffer that held an earlier line";
  zizu::HexDecodeLine(input, reused);
  FUZZ_CHECK(reused == decoded);
  return 0;
}
