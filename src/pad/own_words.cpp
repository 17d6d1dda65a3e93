#include "pad/own_words.h"

#include <cstdlib>
#include <utility>

#include "store/code_page.h"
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
  // ZO’N and zo'n both give zo'n, so either spelling finds the other.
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

namespace {

constexpr std::string_view kWhat = "De eigen woorden";

// The word of an own-words line (empty for an empty line); false for a line that is not UTF-8.
bool ReadWord(std::string_view line, std::u16string& word) {
  return line.find('\0') == std::string_view::npos && Utf8ToU16(TrimmedOwnLine(line), word);
}

}  // namespace

void OwnWords::Load(const std::filesystem::path& path) {
  path_ = path;
  Take(ReadOwnFile(path, kWhat));
}

void OwnWords::Parse(std::string_view bytes, const std::filesystem::path& path) {
  path_ = path;
  Take(SplitOwnFile(bytes));
}

bool OwnWords::Refresh() {
  if (path_.empty() || StampOf(path_) == stamp_) return false;
  Load(path_);
  return true;
}

void OwnWords::Take(const OwnFileRead& file) {
  stamp_ = file.stamp;
  keys_.clear();
  words_.clear();
  problem_ = file.problem;
  long number = 0;
  long firstSkipped = 0;
  long skipped = 0;
  for (const OwnLine& line : file.lines) {
    ++number;
    std::u16string word;
    if (!ReadWord(line.bytes, word)) {
      if (skipped++ == 0) firstSkipped = number;
    } else if (!word.empty() && keys_.insert(SpellingKey(word)).second) {
      words_.push_back(std::move(word));
    }
  }
  if (!file.unreadable) {
    problem_ = SkippedLinesProblem(kWhat, path_, firstSkipped, skipped, "geen UTF-8-tekst");
  }
}

std::string OwnWords::Add(std::u16string_view word) {
  if (word.empty()) return {};
  const std::u16string key = SpellingKey(word);
  OwnFileRead file;
  std::string failed = ChangeOwnFile(
      path_, kWhat, "Het woord kon niet worden bewaard",
      [&key, word](std::vector<OwnLine>& lines) {
        for (const OwnLine& line : lines) {
          std::u16string known;
          if (ReadWord(line.bytes, known) && SpellingKey(known) == key) return false;
        }
        lines.push_back({U16ToUtf8(word), {}});
        return true;
      },
      file);
  Take(file);
  return failed;
}

}  // namespace zizu
