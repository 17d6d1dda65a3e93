#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>

namespace zizu {

// The folder of the writer's own files: $XDG_DATA_HOME/zizuzazaduravid (~/.local/share/… when
// XDG_DATA_HOME is not set to an absolute path).
std::filesystem::path OwnDataFolder();
// The writer's own words: eigen-woorden.txt in OwnDataFolder().
std::filesystem::path OwnWordsPath();

// A line of one of the writer's own files without the spaces, tabs and CR around it.
std::string_view TrimmedOwnLine(std::string_view line);

// A word as the spelling check compares it: lower case (LowerCased), ’ as '.
std::u16string SpellingKey(std::u16string_view word);

// The writer's own words, known in both languages: a UTF-8 file, one word per line (spaces
// around it and empty lines ignored, CR LF read as LF).
class OwnWords {
 public:
  // Reads `path`. A missing file is an empty list. A file that cannot be read, or holds a line
  // that is not UTF-8 or a NUL byte, is not used: the list stays empty, problem() says why in
  // Dutch naming the file (and the line), and Add refuses to write over it.
  void Load(const std::filesystem::path& path);
  // Reads the list from `bytes`, as Load reads a file named `path`.
  void Parse(std::string_view bytes, const std::filesystem::path& path);

  bool Contains(std::u16string_view word) const { return keys_.contains(SpellingKey(word)); }
  bool empty() const { return keys_.empty(); }
  const std::string& problem() const { return problem_; }

  // Adds `word` and writes the file through SafeWrite (its folder made when missing). Returns
  // the empty text on success, else the Dutch reason naming the file; a word already known is
  // not written twice.
  std::string Add(std::u16string_view word);

 private:
  std::filesystem::path path_;
  std::string bytes_;  // the file as read, so that adding keeps every line as it stood
  std::unordered_set<std::u16string> keys_;
  std::string problem_;
};

}  // namespace zizu
