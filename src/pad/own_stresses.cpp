#include "pad/own_stresses.h"

#include "pad/own_words.h"
#include "store/code_page.h"

namespace zizu {

std::filesystem::path OwnStressesPath() { return OwnDataFolder() / "klemtoon.txt"; }

namespace {

bool IsOneWord(std::u16string_view word) {
  return !word.empty() && LastWord(word).size() == word.size();
}

// The pattern a line gives, with its word; false for a line that is no word, tab and pattern.
bool ReadLine(std::string_view line, std::u16string& word, std::u16string& pattern) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos || line.find('\0') != std::string_view::npos) return false;
  if (!Utf8ToU16(TrimmedOwnLine(line.substr(tab + 1)), pattern) || !IsStressPattern(pattern))
    return false;
  return Utf8ToU16(TrimmedOwnLine(line.substr(0, tab)), word) && IsOneWord(word);
}

constexpr std::string_view kWhat = "De eigen klemtonen";

std::u16string KeyOf(const OwnLine& line) {
  std::u16string word;
  std::u16string pattern;
  return ReadLine(line.bytes, word, pattern) ? SpellingKey(word) : std::u16string();
}

}  // namespace

void OwnStresses::Load(const std::filesystem::path& path) {
  path_ = path;
  Take(ReadOwnFile(path, kWhat));
}

void OwnStresses::Parse(std::string_view bytes, const std::filesystem::path& path) {
  path_ = path;
  Take(SplitOwnFile(bytes));
}

bool OwnStresses::Refresh() {
  if (path_.empty() || StampOf(path_) == stamp_) return false;
  Load(path_);
  return true;
}

void OwnStresses::Take(const OwnFileRead& file) {
  stamp_ = file.stamp;
  patterns_.clear();
  unreadable_ = file.unreadable;
  problem_ = file.problem;
  long firstSkipped = 0;
  long skipped = 0;
  long number = 0;
  for (const OwnLine& line : file.lines) {
    ++number;
    std::u16string word;
    std::u16string pattern;
    if (ReadLine(line.bytes, word, pattern)) {
      patterns_[SpellingKey(word)] = std::move(pattern);
    } else if (!TrimmedOwnLine(line.bytes).empty()) {
      if (skipped++ == 0) firstSkipped = number;
    }
  }
  if (!unreadable_) {
    problem_ = SkippedLinesProblem(kWhat, path_, firstSkipped, skipped,
                                   "geen woord, tab en klemtoonpatroon (/ \\ x en .)");
  }
}

std::u16string_view OwnStresses::OwnPattern(std::u16string_view word) const {
  if (patterns_.empty()) return {};
  const auto found = patterns_.find(SpellingKey(word));
  return found == patterns_.end() ? std::u16string_view() : std::u16string_view(found->second);
}

std::string OwnStresses::Set(std::u16string_view word, std::u16string_view pattern) {
  if (!IsOneWord(word) || !IsStressPattern(pattern))
    return "Een eigen klemtoon is één woord met een patroon van / \\ x en . (één per lettergreep).";
  const std::u16string key = SpellingKey(word);
  const OwnLine given{U16ToUtf8(word) + '\t' + U16ToUtf8(pattern), {}};
  return Change([&key, &given](std::vector<OwnLine>& lines) {
    return PutKeyedLine(lines, key, given, KeyOf);
  });
}

std::string OwnStresses::Remove(std::u16string_view word) {
  const std::u16string key = SpellingKey(word);
  return Change(
      [&key](std::vector<OwnLine>& lines) { return RemoveKeyedLines(lines, key, KeyOf); });
}

std::string OwnStresses::Change(const std::function<bool(std::vector<OwnLine>&)>& change) {
  OwnFileRead file;
  std::string failed =
      ChangeOwnFile(path_, kWhat, "De klemtoon kon niet worden bewaard", change, file);
  Take(file);
  return failed;
}

}  // namespace zizu
