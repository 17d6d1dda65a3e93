#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zizu {

// What the writer's own files (eigen-woorden.txt, lettergrepen.txt) have in common: how they are
// read, how a change elsewhere is noticed, and how a change is written without losing one made by
// another window, another instance or a text editor in the meantime.

// Enough of a file's state to tell that it changed: another program writing it in place changes
// its size, time or change time; one that replaces it, its inode as well.
struct OwnFileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds
  std::int64_t changed = 0;   // nanoseconds
  bool operator==(const OwnFileStamp&) const = default;
};

// The stamp of what stands at `path` now (a symbolic link followed); not `exists` when nothing.
OwnFileStamp StampOf(const std::filesystem::path& path);

// One line of an own file: its bytes, and the line end that followed it ("\n", "\r\n", "\r"; empty
// for a last line without one, and for a line made by a change, which gets the file's own).
struct OwnLine {
  std::string bytes;
  std::string end;
};

// An own file as read.
struct OwnFileRead {
  std::vector<OwnLine> lines;  // LF, CR LF and a lone CR each end a line
  bool byteOrderMark = false;  // the file began with UTF-8's, which is not part of the first line
  // The file stands there but cannot be read as one (a folder, a FIFO, a device, no permission…):
  // no lines; `problem` names it, and nothing is ever written over it.
  bool unreadable = false;
  std::string problem;
  OwnFileStamp stamp;  // of the file read
};

// Splits `bytes` into lines as an own file is read.
OwnFileRead SplitOwnFile(std::string_view bytes);

// Reads the own file `path`. Nothing there is an empty file. What cannot be read as a file is
// `unreadable`, with the Dutch problem "<what> in <path> kunnen niet worden gelezen (<reason>) en
// worden niet gebruikt." (`what` as "De eigen woorden").
OwnFileRead ReadOwnFile(const std::filesystem::path& path, std::string_view what);

// The problem of an own file with lines that are skipped: "<what> in <path>, regel <first>:
// <reason>; die regel wordt overgeslagen[, net als <n> andere]." Empty when `skipped` is 0.
std::string SkippedLinesProblem(std::string_view what, const std::filesystem::path& path,
                                long first, long skipped, std::string_view reason);

// Changes the own file `path` so that nothing written meanwhile elsewhere is lost: under a lock
// held on "<path>.lock" beside it (a lock on the file itself would not hold, since the new file
// is renamed over it), the file is read again, `change` edits its lines (and returns false when
// nothing needs writing), and the lines are written through SafeWrite, its folder made when
// missing; each line ends with its own line end, a new or changed one with the file's first.
// `read` is then the file as it stands: as written, or as read when nothing was written.
// Returns the empty text on success; else the Dutch reason: the file's problem when it cannot be
// read (it is not written then), or `failed` followed by the file and why it could not be
// written ("Het woord kon niet worden bewaard in …: de schijf is vol.").
std::string ChangeOwnFile(const std::filesystem::path& path, std::string_view what,
                          std::string_view failed,
                          const std::function<bool(std::vector<OwnLine>&)>& change,
                          OwnFileRead& read);

// The key of an own file's line: its word as SpellingKey writes it, empty for a line that is none.
using OwnLineKey = std::function<std::u16string(const OwnLine&)>;

// Puts `given` in the place of the first line whose key is `key` and drops the others with that
// key, or adds it at the end when no line has it. A change for ChangeOwnFile; always true.
bool PutKeyedLine(std::vector<OwnLine>& lines, std::u16string_view key, const OwnLine& given,
                  const OwnLineKey& keyOf);
// Drops every line whose key is `key`; true when there was one.
bool RemoveKeyedLines(std::vector<OwnLine>& lines, std::u16string_view key,
                      const OwnLineKey& keyOf);

}  // namespace zizu
