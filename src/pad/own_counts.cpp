/*
 * Keeps the lines of a syllable counts file together with a lookup table made from them. Load
 * reads the bytes and hands them to Parse, which splits them into lines_ and has Count fill
 * counts_, where OwnCount looks. Set and Remove change a copy of the lines, and Write puts that
 * copy on disk before it replaces lines_. The path comes from Load or Parse, so one of them must
 * run before a change.
 */
#include "pad/own_counts.h"

#include <charconv>
#include <system_error>

#include "pad/own_words.h"
#include "store/code_page.h"
#include "store/errors.h"
#include "store/safe_write.h"
#include "store/text_file.h"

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

}  // namespace

void OwnCounts::Load(const std::filesystem::path& path) {
  try {
    // Whatever stands at the path is read (a folder there is reported); only nothing is empty.
    std::error_code error;
    Parse(std::filesystem::exists(path, error) ? ReadWholeFile(path) : std::string(), path);
  } catch (const IoError& e) {
    // Parse clears problem_ and unreadable_, so both are set after it. It also drops the lines
    // left from an earlier Load.
    Parse({}, path);
    unreadable_ = true;
    problem_ = "De eigen lettergrepen in " + path.string() + " kunnen niet worden gelezen (" +
               e.Reason() + ") en worden niet gebruikt.";
  } catch (const ZizuError& e) {
    Parse({}, path);
    unreadable_ = true;
    problem_ = std::string(e.what()) + " De eigen lettergrepen worden niet gebruikt.";
  }
}

void OwnCounts::Parse(std::string_view bytes, const std::filesystem::path& path) {
  path_ = path;
  lines_.clear();
  problem_.clear();
  unreadable_ = false;
  long firstSkipped = 0;
  long skipped = 0;
  long number = 0;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    Line line{std::string(bytes.substr(start, end - start)), {}};
    start = end + 1;
    ++number;
    std::string_view read = line.bytes;
    // Only the view loses the mark; line.bytes keeps it, so an unchanged line is written back as
    // it was read.
    if (number == 1 && read.starts_with("\xEF\xBB\xBF")) read.remove_prefix(3);  // byte-order mark
    std::u16string word;
    int count = 0;
    if (ReadLine(read, word, count)) {
      line.key = SpellingKey(word);
    } else if (!TrimmedOwnLine(read).empty()) {
      if (skipped++ == 0) firstSkipped = number;
    }
    lines_.push_back(std::move(line));
  }
  if (skipped > 0) {
    problem_ = "De eigen lettergrepen in " + path.string() + ", regel " + Text(firstSkipped) +
               ": geen woord, tab en aantal lettergrepen (" + Text(kLeastOwnCount) + " tot " +
               Text(kMostOwnCount) + "); die regel wordt overgeslagen";
    if (skipped > 1) problem_ += ", net als " + Text(skipped - 1) + " andere";
    problem_ += ".";
  }
  Count();
}

void OwnCounts::Count() {
  counts_.clear();
  // Going in file order lets a later line overwrite an earlier one with the same key: hoi 1
  // followed by Hoi 2 leaves 2.
  for (const Line& line : lines_) {
    if (line.key.empty()) continue;
    std::u16string word;
    int count = 0;
    std::string_view read = line.bytes;
    if (read.starts_with("\xEF\xBB\xBF")) read.remove_prefix(3);
    if (ReadLine(read, word, count)) counts_[line.key] = count;
  }
}

int OwnCounts::OwnCount(std::u16string_view word) const {
  if (counts_.empty()) return kRulesCount;
  const auto found = counts_.find(SpellingKey(word));
  return found == counts_.end() ? kRulesCount : found->second;
}

std::string OwnCounts::Set(std::u16string_view word, int syllables) {
  // lines_ is empty after a failed read, so writing now would replace the whole file with this one
  // word.
  if (unreadable_) return problem_;
  if (!IsOneWord(word) || syllables < kLeastOwnCount || syllables > kMostOwnCount) {
    return "Een eigen telling is één woord met " + Text(kLeastOwnCount) + " tot " +
           Text(kMostOwnCount) + " lettergrepen.";
  }
  const std::u16string key = SpellingKey(word);
  Line given{U16ToUtf8(word) + '\t' + Text(syllables), key};
  std::vector<Line> lines;
  lines.reserve(lines_.size() + 1);
  bool placed = false;
  // The first line with this key takes the new count and later ones are dropped, as Count would
  // let them win. From hoi 1, dag 1, Hoi 2, setting hoi to 3 leaves hoi 3, dag 1.
  for (const Line& line : lines_) {
    if (line.key != key) {
      lines.push_back(line);
    } else if (!placed) {
      lines.push_back(given);
      placed = true;
    }
  }
  if (!placed) lines.push_back(std::move(given));
  return Write(std::move(lines));
}

std::string OwnCounts::Remove(std::u16string_view word) {
  if (unreadable_) return problem_;
  const std::u16string key = SpellingKey(word);
  std::vector<Line> lines = lines_;
  // Without a matching line the file is not written, and that counts as success.
  if (std::erase_if(lines, [&key](const Line& line) { return line.key == key; }) == 0) return {};
  return Write(std::move(lines));
}

std::string OwnCounts::Write(std::vector<Line> lines) {
  std::string bytes;
  for (const Line& line : lines) bytes += line.bytes + '\n';
  std::error_code ignored;
  std::filesystem::create_directories(path_.parent_path(), ignored);
  WriteFailure failure;
  if (!SafeWrite(path_, bytes, failure)) {
    return "De lettergrepen konden niet worden bewaard in " + failure.file.string() + ": " +
           failure.reason + ".";
  }
  // Memory follows only after the file is written, so a failure above leaves the old lines and
  // counts in use.
  lines_ = std::move(lines);
  Count();
  return {};
}

}  // namespace zizu
