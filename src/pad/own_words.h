#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "pad/own_file.h"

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
// around it and empty lines ignored; LF, CR LF and a lone CR each end a line).
class OwnWords {
 public:
  // Reads `path`. A missing file is an empty list. A line that is not UTF-8 (or holds a NUL byte)
  // is skipped; problem() then names the file and the first such line, once for the file. A file
  // that cannot be read is not used: problem() says why in Dutch naming the file, and Add refuses
  // to write over it.
  void Load(const std::filesystem::path& path);
  // Reads the list from `bytes`, as Load reads a file named `path`.
  void Parse(std::string_view bytes, const std::filesystem::path& path);
  // Reads the file again when it changed since it was read or written here (another window,
  // another instance or a text editor wrote it); true when it did.
  bool Refresh();

  bool Contains(std::u16string_view word) const { return keys_.contains(SpellingKey(word)); }
  bool empty() const { return keys_.empty(); }
  // The words as written, each once (the first spelling of its SpellingKey), in the file's order.
  const std::vector<std::u16string>& Words() const { return words_; }
  const std::string& problem() const { return problem_; }

  // Adds `word` to the file as it stands now, read again under its lock so that words added
  // elsewhere meanwhile are kept (and taken here too), and writes it through SafeWrite (its folder
  // made when missing). Returns the empty text on success, else the Dutch reason naming the file;
  // a word already known is not written twice.
  std::string Add(std::u16string_view word);

 private:
  void Take(const OwnFileRead& file);

  std::filesystem::path path_;
  OwnFileStamp stamp_;
  std::unordered_set<std::u16string> keys_;
  std::vector<std::u16string> words_;
  std::string problem_;
};

}  // namespace zizu
