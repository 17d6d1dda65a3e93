// A pad file's bytes (any bytes) through DecodeTextFile and back through EncodeTextFile in the
// format it was read with: without notices the bytes come back exactly; with notices the saved
// file opens again as the same text in the same format without any, and saves as itself.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "pad/text_codec.h"

namespace {

bool SameFormat(const zizu::TextFormat& a, const zizu::TextFormat& b) {
  return a.encoding == b.encoding && a.lineEnd == b.lineEnd;
}

// Every notice names its first lines, ascending, each a line of the text.
void CheckNotices(const zizu::DecodedText& decoded) {
  const std::size_t lines = std::count(decoded.text.begin(), decoded.text.end(), u'\n') + 1;
  for (const zizu::TextNotice& notice : decoded.notices) {
    FUZZ_CHECK(notice.count > 0);
    FUZZ_CHECK(notice.lines.size() == std::min(notice.count, zizu::TextNotice::kLinesKept));
    FUZZ_CHECK(std::is_sorted(notice.lines.begin(), notice.lines.end()));
    FUZZ_CHECK(notice.lines.front() >= 1 && notice.lines.back() <= lines);
  }
  const auto texts = zizu::DecodeNoticeTexts(decoded);
  FUZZ_CHECK(texts.size() == (decoded.binary ? 1 : decoded.notices.size()));
  for (const std::u16string& text : texts) FUZZ_CHECK(!text.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const zizu::DecodedText decoded = zizu::DecodeTextFile(bytes);
  FUZZ_CHECK(decoded.text.find(u'\r') == std::u16string::npos);
  FUZZ_CHECK(decoded.binary == (bytes.find('\0') != std::string_view::npos));
  CheckNotices(decoded);

  const zizu::EncodedText saved = zizu::EncodeTextFile(decoded.text, decoded.format);
  FUZZ_CHECK(!saved.utf8Instead);
  FUZZ_CHECK(SameFormat(saved.format, decoded.format));
  if (decoded.notices.empty()) {
    FUZZ_CHECK(saved.bytes == bytes);
    return 0;
  }
  const zizu::DecodedText reopened = zizu::DecodeTextFile(saved.bytes);
  FUZZ_CHECK(reopened.notices.empty());
  FUZZ_CHECK(reopened.text == decoded.text);
  FUZZ_CHECK(SameFormat(reopened.format, decoded.format));
  FUZZ_CHECK(zizu::EncodeTextFile(reopened.text, reopened.format).bytes == saved.bytes);
  return 0;
}
