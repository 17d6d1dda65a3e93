/*
 * Converts text between store bytes, UTF-16 and UTF-8, character by character and with no shared
 * state. Everything written as UTF-8 goes through AppendUtf8, which replaces a code it cannot
 * encode, so those conversions do not fail on bad text. Reading UTF-8 goes through NextUtf8, which
 * refuses a bad sequence instead, and Utf8ToU16 gives up at the first refusal.
 */
#include "store/code_page.h"

namespace zizu {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The smallest code that a sequence of each length may carry; smaller ones are overlong.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the sequence that `lead` starts; 0 when no valid sequence starts with it.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 could only start overlong forms, and F5 and above only codes beyond U+10FFFF, so
  // they get length 0.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

bool Cp1252Byte(char32_t codePoint, char& byte) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    byte = static_cast<char>(codePoint);
    return true;
  }
  // The table is searched backwards: € (20AC) sits at index 0 and gives byte 80. Code 81 is found
  // because its byte is undefined, but code 85 is not in the table and is refused.
  for (unsigned code = 0x80; code < 0xA0; ++code) {
    if (code_page_detail::kHighControls[code - 0x80] == codePoint) {
      byte = static_cast<char>(code);
      return true;
    }
  }
  return false;
}

std::u16string Cp1252ToU16(std::string_view text) {
  std::u16string out(text.size(), u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = Cp1252Char(text[i]);
  return out;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(Cp1252Char(c), out);
  return out;
}

void AppendUtf8(char32_t codePoint, std::string& out) {
  if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
    codePoint = kReplacement;
  }
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    // For é (E9) the top bits give C3 and the low six bits A9.
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

std::string U16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // Each surrogate carries ten bits: D83D DE00 gives 10000 + F400 + 200 = 1F600.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(unit, out);  // an unpaired surrogate becomes U+FFFD there
  }
  return out;
}

bool NextUtf8(std::string_view utf8, std::size_t& pos, char32_t& codePoint) {
  if (pos >= utf8.size()) return false;
  const auto lead = static_cast<unsigned char>(utf8[pos]);
  const std::size_t length = SequenceLength(lead);
  if (length == 0) return false;
  // The mask keeps the lead's payload bits, 0F for length 3. A single byte skips it, since the
  // mask would drop its bit 6.
  char32_t value = length == 1 ? lead : lead & (0xFF >> (length + 1));
  if (utf8.size() - pos < length) return false;
  for (std::size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(utf8[pos + k]);
    if (!IsContinuation(byte)) return false;
    value = (value << 6) | (byte & 0x3F);
  }
  // Some leads pass SequenceLength yet carry a bad code: E0 80 80 yields 0, below 800, and ED A0
  // 80 yields the surrogate D800.
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return false;
  // The outputs are written only after every check, so a failure leaves both untouched.
  codePoint = value;
  pos += length;
  return true;
}

bool Utf8ToU16(std::string_view utf8, std::u16string& out) {
  out.clear();
  // Enough for any input: UTF-16 never needs more units than UTF-8 has bytes.
  out.reserve(utf8.size());
  std::size_t pos = 0;
  char32_t codePoint = 0;
  while (pos < utf8.size()) {
    if (!NextUtf8(utf8, pos, codePoint)) return false;
    if (codePoint < 0x10000) {
      out += static_cast<char16_t>(codePoint);
    } else {
      codePoint -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
      out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
  }
  return true;
}

}  // namespace zizu
