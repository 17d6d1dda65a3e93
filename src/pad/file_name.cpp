#include "pad/file_name.h"

#include "store/code_page.h"

namespace zizu {

namespace {

constexpr std::string_view kFileAddress = "file://";

bool KeptPlain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
         c == '-' || c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  char32_t codePoint = 0;
  while (pos < bytes.size()) {
    if (!NextUtf8(bytes, pos, codePoint)) return false;
  }
  return true;
}

std::u16string ShownFileName(std::string_view bytes) {
  std::string utf8;
  utf8.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    char32_t codePoint = 0;
    if (!NextUtf8(bytes, pos, codePoint)) codePoint = Cp1252Char(bytes[pos++]);
    AppendUtf8(codePoint, utf8);
  }
  std::u16string shown;
  Utf8ToU16(utf8, shown);
  return shown;
}

std::string PathSetting(std::string_view bytes) {
  if (IsUtf8(bytes)) return std::string(bytes);
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string setting(kFileAddress);
  for (const char c : bytes) {
    if (KeptPlain(c)) {
      setting += c;
      continue;
    }
    const auto code = static_cast<unsigned char>(c);
    setting += '%';
    setting += kDigits[code >> 4];
    setting += kDigits[code & 0xF];
  }
  return setting;
}

std::string PathFromSetting(std::string_view setting) {
  // A path the settings held as it is is absolute: it never starts as a file address does.
  if (!setting.starts_with(kFileAddress)) return std::string(setting);
  setting.remove_prefix(kFileAddress.size());
  std::string bytes;
  bytes.reserve(setting.size());
  for (std::size_t i = 0; i < setting.size(); ++i) {
    const int high = setting[i] == '%' && i + 2 < setting.size() ? HexValue(setting[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(setting[i + 2]) : -1;
    if (low < 0) {
      bytes += setting[i];
      continue;
    }
    bytes += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return bytes;
}

}  // namespace zizu
