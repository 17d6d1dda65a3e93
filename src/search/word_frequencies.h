#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zizu {

// How often the words of a lexicon were counted, each word once, its case forms added up.
class WordFrequencies {
 public:
  // Reads a table as MakeFrequencyTable writes it. A missing file is an empty table; a file that
  // cannot be read or holds a broken line throws ZizuError naming the file and the line.
  static WordFrequencies Load(const std::filesystem::path& path);
  static WordFrequencies Parse(std::string_view bytes, const std::filesystem::path& path);

  // The count of `word` compared without case; 0 for a word the lexicon does not know.
  std::uint32_t CountOf(std::u16string_view word) const;
  bool empty() const { return counts_.empty(); }

 private:
  std::unordered_map<std::u16string, std::uint32_t> counts_;
};

// The frequency table of a lexicon whose lines are "COUNT WORD TAGS…" (UTF-8): one line
// "word<tab>count" per lower-cased word, the counts of its case forms added up, in code-unit
// order. Lines without a count or a word are skipped. Throws ZizuError naming `path` and the line
// for a line that is not UTF-8.
std::string MakeFrequencyTable(std::string_view lexicon, const std::filesystem::path& path);

}  // namespace zizu
