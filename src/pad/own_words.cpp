#include "pad/own_words.h"

#include <cstdlib>
#include <system_error>

#include "store/code_page.h"
#include "store/errors.h"
#include "store/safe_write.h"
#include "store/text_file.h"
#include "verse/verse.h"

namespace zizu {

std::filesystem::path OwnDataFolder() {
  // The environment is read, never changed, by the program: getenv is safe here.
  const char* data = std::getenv("XDG_DATA_HOME");  // NOLINT(concurrency-mt-unsafe)
  std::filesystem::path folder;
  if (data != nullptr && std::filesystem::path(data).is_absolute()) {
    folder = data;
  } else {
    const char* home = std::getenv("HOME");  // NOLINT(concurrency-mt-unsafe)
    folder = std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share";
  }
  return folder / "zizuzazaduravid";
}

std::filesystem::path OwnWordsPath() { return OwnDataFolder() / "eigen-woorden.txt"; }

std::u16string SpellingKey(std::u16string_view word) {
  std::u16string key = LowerCased(word);
  for (char16_t& c : key) {
    if (c == u'\u2019') c = u'\'';
  }
  return key;
}

std::string_view TrimmedOwnLine(std::string_view line) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!line.empty() && space(line.front())) line.remove_prefix(1);
  while (!line.empty() && space(line.back())) line.remove_suffix(1);
  return line;
}

void OwnWords::Load(const std::filesystem::path& path) {
  path_ = path;
  try {
    if (!FileExists(path)) {
      Parse({}, path);
      return;
    }
    Parse(ReadWholeFile(path), path);
  } catch (const ZizuError& e) {
    keys_.clear();
    bytes_.clear();
    problem_ = std::string(e.what()) + " De eigen woorden worden niet gebruikt.";
  }
}

void OwnWords::Parse(std::string_view bytes, const std::filesystem::path& path) {
  path_ = path;
  keys_.clear();
  problem_.clear();
  bytes_ = std::string(bytes);
  long number = 0;
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);  // a byte-order mark
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    ++number;
    std::u16string word;
    if (line.find('\0') != std::string_view::npos || !Utf8ToU16(TrimmedOwnLine(line), word)) {
      keys_.clear();
      problem_ = "De eigen woorden in " + path.string() + ", regel " + std::to_string(number) +
                 ", zijn geen UTF-8-tekst; de eigen woorden worden niet gebruikt.";
      return;
    }
    if (!word.empty()) keys_.insert(SpellingKey(word));
  }
}

std::string OwnWords::Add(std::u16string_view word) {
  if (!problem_.empty()) return problem_;
  if (word.empty() || Contains(word)) return {};
  std::string bytes = bytes_;
  if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
  bytes += U16ToUtf8(word) + '\n';
  std::error_code ignored;
  std::filesystem::create_directories(path_.parent_path(), ignored);
  WriteFailure failure;
  if (!SafeWrite(path_, bytes, failure)) {
    return "Het woord kon niet worden bewaard in " + failure.file.string() + ": " + failure.reason +
           ".";
  }
  bytes_ = std::move(bytes);
  keys_.insert(SpellingKey(word));
  return {};
}

}  // namespace zizu
