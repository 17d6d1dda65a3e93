#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "pad/own_file.h"
#include "verse/metre.h"

namespace zizu {

// The writer's own stresses: klemtoon.txt in OwnDataFolder(), beside the own counts (which stay
// as they are, so that a version without stresses still reads them).
std::filesystem::path OwnStressesPath();

// The writer's own stress patterns, which the metre takes before the rules (StressPatterns): a
// UTF-8 file, one word per line, a tab and its pattern ("olifant<TAB>/x\", IsStressPattern);
// spaces around either part and empty lines are taken as they come, and LF, CR LF and a lone CR
// each end a line. Words are looked up as the spelling check compares them (SpellingKey: without
// case, ’ as '); of two lines for one word the later counts. Read and written as OwnCounts reads
// and writes its file.
class OwnStresses : public StressPatterns {
 public:
  // Reads `path`. A missing file holds no patterns. A line that is not a word, a tab and a
  // pattern (or not UTF-8) is skipped; problem() then names the file and the first such line,
  // once for the file. A file that cannot be read is not used: problem() says why, and Set and
  // Remove refuse to write over it.
  void Load(const std::filesystem::path& path);
  // Reads the patterns from `bytes`, as Load reads a file named `path`.
  void Parse(std::string_view bytes, const std::filesystem::path& path);
  // Reads the file again when it changed since it was read or written here; true when it did.
  bool Refresh();

  std::u16string_view OwnPattern(std::u16string_view word) const override;
  bool empty() const { return patterns_.empty(); }
  const std::string& problem() const { return problem_; }
  const std::filesystem::path& path() const { return path_; }

  // Gives `word` the pattern `pattern` in the file as it stands now, merged under its lock as
  // OwnCounts::Set merges: the word's line changed where it stands, or a new one added, every
  // other line kept. Returns the empty text on success, else the Dutch reason naming the file.
  std::string Set(std::u16string_view word, std::u16string_view pattern);
  // Takes the pattern of `word` away again (its lines leave the file), as Set writes.
  std::string Remove(std::u16string_view word);

 private:
  std::string Change(const std::function<bool(std::vector<OwnLine>&)>& change);
  void Take(const OwnFileRead& file);

  std::filesystem::path path_;
  OwnFileStamp stamp_;
  std::unordered_map<std::u16string, std::u16string> patterns_;
  std::string problem_;
  bool unreadable_ = false;
};

}  // namespace zizu
