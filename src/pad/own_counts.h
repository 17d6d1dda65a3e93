#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "pad/own_file.h"
#include "verse/verse.h"

namespace zizu {

// The writer's own syllable counts: lettergrepen.txt in OwnDataFolder().
std::filesystem::path OwnCountsPath();

// The fewest and most syllables an own count may give a word.
inline constexpr int kLeastOwnCount = 1;
inline constexpr int kMostOwnCount = 99;

// The writer's own syllable counts, which the verse rules take before their own (SyllableCounts):
// a UTF-8 file, one word per line, a tab and its count ("hoi<TAB>1"); spaces around either part
// and empty lines are taken as they come, and LF, CR LF and a lone CR each end a line. Words are
// looked up as the spelling check compares them (SpellingKey: without case, ’ as '); of two lines
// for one word the later counts.
class OwnCounts : public SyllableCounts {
 public:
  // Reads `path`. A missing file holds no counts. A line that is not a word, a tab and a count
  // from kLeastOwnCount to kMostOwnCount (or not UTF-8) is skipped; problem() then names the file
  // and the first such line, once for the file. A file that cannot be read is not used: problem()
  // says why, and Set and Remove refuse to write over it.
  void Load(const std::filesystem::path& path);
  // Reads the counts from `bytes`, as Load reads a file named `path`.
  void Parse(std::string_view bytes, const std::filesystem::path& path);
  // Reads the file again when it changed since it was read or written here (another window,
  // another instance or a text editor wrote it); true when it did.
  bool Refresh();

  int OwnCount(std::u16string_view word) const override;
  bool empty() const { return counts_.empty(); }
  const std::string& problem() const { return problem_; }
  const std::filesystem::path& path() const { return path_; }

  // Gives `word` the count `syllables` (kLeastOwnCount to kMostOwnCount) in the file as it stands
  // now, read again under its lock so that counts given elsewhere meanwhile are kept (and taken
  // here too), and writes it through SafeWrite (its folder made when missing): the word's line is
  // changed where it stands, or a new one added; every other line stays as it was, skipped ones
  // too (each ends with a line break). Returns the empty text on success, else the Dutch reason
  // naming the file (the counts are then those of the file as it stands).
  std::string Set(std::u16string_view word, int syllables);
  // Takes the count of `word` away again (its lines leave the file), as Set writes.
  std::string Remove(std::u16string_view word);

 private:
  // Writes the file with the lines `change` makes of its lines as they stand now.
  std::string Change(const std::function<bool(std::vector<OwnLine>&)>& change);
  void Take(const OwnFileRead& file);

  std::filesystem::path path_;
  OwnFileStamp stamp_;
  std::unordered_map<std::u16string, int> counts_;
  std::string problem_;
  bool unreadable_ = false;
};

}  // namespace zizu
