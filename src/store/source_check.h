#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zizu {

// One thing wrong with a plain source: something the loading would lose, cut, shift or replace
// without a word, or a source it cannot read.
struct SourceFinding {
  std::string file;  // the source's name without its folder ("woordenboek.csv")
  long line = 0;     // 1-based; 0 for a finding on the whole file
  std::string what;  // what is wrong: a Dutch phrase in UTF-8, without a final full stop
  // True when `what` is a whole sentence that names the file itself (a finding on the whole file).
  bool named = false;
};

// The finding as one line of text, without a line end: "woordenboek.csv, regel 12: " and `what`;
// "woordenboek.csv: " and `what` for a finding on the whole file; `what` alone when it is `named`.
std::string FindingLine(const SourceFinding& finding);

// Receives each finding as soon as it is made.
using FindingSink = std::function<void(const SourceFinding&)>;
// Gives the bytes of a source, in order, to the function it is called with; it may be called more
// than once and must give the same bytes each time. May throw IoError.
using SourceBytes = std::function<void(const std::function<void(std::string_view)>&)>;

// A source gives at most this many findings; after them, one more says how many were left out.
inline constexpr long kFindingsShown = 100;
// A quoted text is cut after this many characters, "…" standing for the rest.
inline constexpr std::size_t kQuotedLength = 80;

enum class SourceKind { Words, SoundGroups, Places };

// Checks one plain source as the loading reads it (the same decoding, line splitting, columns and
// capacities) and gives its findings to `sink` as they are made, in bounded memory whatever the
// source's size: the whole source is read twice, chunk by chunk. Returns how many findings there
// were (also those left out beyond kFindingsShown).
// A source that is UTF-16 gives one finding (named: "woordenboek.csv is opgeslagen als UTF-16; sla
// het op als UTF-8 of Windows-1252") and no other. Every other source: a NUL byte (the loading
// leaves it out), each line once; lines that end in CR alone (one finding, with how many lines they
// would give), a byte 26 with text after it (the loading stops there), in a source with UTF-8 lines
// (or the UTF-8 byte-order mark) each line that is no UTF-8 (it is read as Windows-1252), and the
// characters that Windows-1252 cannot hold (each once, at its first line). The word file (its first
// line, the header, is not checked): fewer or more than eleven columns (a line with too few gets no
// other column finding), a column longer than its capacity (its name, its capacity and the text
// that is kept), an empty headword or Dutch word, the first entry beyond the table's capacity. The
// sound-group file: a member before the first marker, a member longer than its capacity, the first
// group beyond the capacity and the first member beyond a group's slots. The place file: a line
// without or with more than one ";", an empty name or one longer than its capacity, the first line
// beyond the capacity. Throws only what `bytes` throws.
long CheckSource(SourceKind kind, const char* name, const SourceBytes& bytes,
                 const FindingSink& sink);

// CheckSource on bytes in memory, the findings collected (at most kFindingsShown, and the one that
// tells how many more).
std::vector<SourceFinding> CheckWordSource(std::string_view bytes);
std::vector<SourceFinding> CheckSoundSource(std::string_view bytes);
std::vector<SourceFinding> CheckPlaceSource(std::string_view bytes);

struct SourceCheckCount {
  int sourcesFound = 0;  // the sources there in any form (a file, a folder, a broken link …)
  long findings = 0;     // all findings, also those left out
};

// Checks the plain sources of the data folder `dir` one after the other (woordenboek.csv,
// rijmwoorden.txt, plaatsnamen.csv) with CheckSource, giving each finding to `sink` as it is made.
// A source that cannot be checked is one finding, and the others are checked all the same: a
// broken symbolic link, a folder, a pipe or a file that cannot be read, and, when another source
// is there, a source missing together with its encoded file (the program cannot start then). A
// source missing beside its encoded file is passed over: the program loads the encoded file.
// Changes nothing. Never throws but what `sink` throws.
SourceCheckCount CheckSources(const std::filesystem::path& dir, const FindingSink& sink);

}  // namespace zizu
