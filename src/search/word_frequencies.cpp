#include "search/word_frequencies.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "store/code_page.h"
#include "store/errors.h"
#include "verse/verse.h"

namespace zizu {

namespace {

// Calls visit(line, number) for every line of `bytes` without its CR.
template <typename Visit>
void ForEachLine(std::string_view bytes, Visit visit) {
  long number = 0;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    start = end + 1;
    visit(line, ++number);
  }
}

bool ParseCount(std::string_view text, std::uint64_t& count) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

ZizuError BrokenLine(const std::filesystem::path& path, long line, std::string_view what) {
  return ZizuError("De frequentietabel \"" + path.string() + "\", regel " + std::to_string(line) +
                       ": " + std::string(what),
                   path, line);
}

}  // namespace

WordFrequencies WordFrequencies::Load(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {};
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (in) bytes << in.rdbuf();
  if (!in || in.bad())
    throw ZizuError("De frequentietabel \"" + path.string() + "\" kan niet worden gelezen.", path);
  return Parse(bytes.view(), path);
}

WordFrequencies WordFrequencies::Parse(std::string_view bytes, const std::filesystem::path& path) {
  WordFrequencies table;
  std::u16string word;
  ForEachLine(bytes, [&](std::string_view line, long number) {
    if (line.empty()) return;
    const std::size_t tab = line.find('\t');
    std::uint64_t count = 0;
    if (tab == std::string_view::npos || !ParseCount(line.substr(tab + 1), count))
      throw BrokenLine(path, number, "verwacht woord, tab, aantal.");
    if (!Utf8ToU16(line.substr(0, tab), word)) throw BrokenLine(path, number, "geen UTF-8.");
    table.counts_[word] = static_cast<std::uint32_t>(std::min<std::uint64_t>(count, UINT32_MAX));
  });
  return table;
}

std::uint32_t WordFrequencies::CountOf(std::u16string_view word) const {
  if (counts_.empty()) return 0;
  const auto found = counts_.find(LowerCased(word));
  return found == counts_.end() ? 0 : found->second;
}

std::string MakeFrequencyTable(std::string_view lexicon, const std::filesystem::path& path) {
  std::map<std::u16string, std::uint64_t> counts;
  std::u16string word;
  ForEachLine(lexicon, [&](std::string_view line, long number) {
    const std::size_t space = line.find(' ');
    std::uint64_t count = 0;
    if (space == std::string_view::npos || !ParseCount(line.substr(0, space), count)) return;
    std::string_view rest = line.substr(space + 1);
    rest = rest.substr(0, rest.find(' '));
    if (rest.empty()) return;
    if (!Utf8ToU16(rest, word))
      throw ZizuError("Het lexicon \"" + path.string() + "\", regel " + std::to_string(number) +
                          ": geen UTF-8.",
                      path, number);
    counts[LowerCased(word)] += count;
  });
  std::string table;
  for (const auto& [key, count] : counts)
    table += U16ToUtf8(key) + '\t' + std::to_string(count) + '\n';
  return table;
}

}  // namespace zizu
