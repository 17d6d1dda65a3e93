#include "pad/own_counts.h"

#include <charconv>

#include "pad/own_words.h"
#include "store/code_page.h"

namespace zizu {

std::filesystem::path OwnCountsPath() { return OwnDataFolder() / "lettergrepen.txt"; }

namespace {

// Whether `word` is one word as the verse rules find words in a line.
bool IsOneWord(std::u16string_view word) {
  return !word.empty() && LastWord(word).size() == word.size();
}

// The count a line gives, with its word; false for a line that is no word, tab and count.
bool ReadLine(std::string_view line, std::u16string& word, int& count) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos || line.find('\0') != std::string_view::npos) return false;
  const std::string_view number = TrimmedOwnLine(line.substr(tab + 1));
  // from_chars takes no plus sign and stops at the first character that is no digit; the test on
  // end turns away "2x", which would otherwise count as 2.
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), count);
  if (error != std::errc() || end != number.data() + number.size() || count < kLeastOwnCount ||
      count > kMostOwnCount)
    return false;
  return Utf8ToU16(TrimmedOwnLine(line.substr(0, tab)), word) && IsOneWord(word);
}

std::string Text(int n) { return std::to_string(n); }

constexpr std::string_view kWhat = "De eigen lettergrepen";

// The key of the word a line counts; empty for a line that counts nothing.
std::u16string KeyOf(const OwnLine& line) {
  std::u16string word;
  int count = 0;
  return ReadLine(line.bytes, word, count) ? SpellingKey(word) : std::u16string();
}

}  // namespace

void OwnCounts::Load(const std::filesystem::path& path) {
  path_ = path;
  Take(ReadOwnFile(path, kWhat));
}

void OwnCounts::Parse(std::string_view bytes, const std::filesystem::path& path) {
  path_ = path;
  Take(SplitOwnFile(bytes));
}

bool OwnCounts::Refresh() {
  if (path_.empty() || StampOf(path_) == stamp_) return false;
  Load(path_);
  return true;
}

void OwnCounts::Take(const OwnFileRead& file) {
  stamp_ = file.stamp;
  counts_.clear();
  unreadable_ = file.unreadable;
  problem_ = file.problem;
  long firstSkipped = 0;
  long skipped = 0;
  long number = 0;
  for (const OwnLine& line : file.lines) {
    ++number;
    std::u16string word;
    int count = 0;
    if (ReadLine(line.bytes, word, count)) {
      counts_[SpellingKey(word)] = count;
    } else if (!TrimmedOwnLine(line.bytes).empty()) {
      if (skipped++ == 0) firstSkipped = number;
    }
  }
  if (!unreadable_) {
    problem_ = SkippedLinesProblem(kWhat, path_, firstSkipped, skipped,
                                   "geen woord, tab en aantal lettergrepen (" +
                                       Text(kLeastOwnCount) + " tot " + Text(kMostOwnCount) + ")");
  }
}

int OwnCounts::OwnCount(std::u16string_view word) const {
  if (counts_.empty()) return kRulesCount;
  const auto found = counts_.find(SpellingKey(word));
  return found == counts_.end() ? kRulesCount : found->second;
}

std::string OwnCounts::Set(std::u16string_view word, int syllables) {
  if (!IsOneWord(word) || syllables < kLeastOwnCount || syllables > kMostOwnCount) {
    return "Een eigen telling is één woord met " + Text(kLeastOwnCount) + " tot " +
           Text(kMostOwnCount) + " lettergrepen.";
  }
  const std::u16string key = SpellingKey(word);
  const OwnLine given{U16ToUtf8(word) + '\t' + Text(syllables), {}};
  return Change([&key, &given](std::vector<OwnLine>& lines) {
    return PutKeyedLine(lines, key, given, KeyOf);
  });
}

std::string OwnCounts::Remove(std::u16string_view word) {
  const std::u16string key = SpellingKey(word);
  return Change(
      [&key](std::vector<OwnLine>& lines) { return RemoveKeyedLines(lines, key, KeyOf); });
}

std::string OwnCounts::Change(const std::function<bool(std::vector<OwnLine>&)>& change) {
  OwnFileRead file;
  std::string failed =
      ChangeOwnFile(path_, kWhat, "De lettergrepen konden niet worden bewaard", change, file);
  Take(file);
  return failed;
}

}  // namespace zizu
