#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zizu {

// One thing wrong with a line of a plain source: something the loading would lose, cut, shift or
// replace without a word.
struct SourceFinding {
  std::string file;  // the source's name without its folder ("woordenboek.csv")
  long line = 0;     // 1-based
  std::string what;  // what is wrong: a Dutch phrase in UTF-8, without a final full stop
};

// The finding as one line of text, without a line end: "woordenboek.csv, regel 12: " and `what`.
std::string FindingLine(const SourceFinding& finding);

// The findings in the bytes of one plain source, in line order, read as the loading reads them
// (the same decoding, line splitting, columns and capacities). Each line may give several; a
// blank line gives none. Every source: characters that Windows-1252 cannot hold. The word file
// (its first line, the header, is not checked): fewer or more than eleven columns (a line with
// too few gets no other column finding), a column longer than its capacity (its name, its
// capacity and the text that is kept), an empty headword or Dutch word, the first entry beyond the
// table's capacity. The sound-group file: a member before the first marker, a member longer than
// its capacity, the first group beyond the capacity and the first member beyond a group's slots.
// The place file: a line without or with more than one ";", an empty name or one longer than its
// capacity, the first line beyond the capacity. Never fails.
std::vector<SourceFinding> CheckWordSource(std::string_view bytes);
std::vector<SourceFinding> CheckSoundSource(std::string_view bytes);
std::vector<SourceFinding> CheckPlaceSource(std::string_view bytes);

// The findings of the plain sources of the data folder `dir`, source by source (woordenboek.csv,
// rijmwoorden.txt, plaatsnamen.csv); a source that is not there is passed over, and
// `sourcesFound` gets how many were there. Throws IoError, naming the file, when a source that is
// there cannot be read (a folder, a pipe, no permission). Changes nothing.
std::vector<SourceFinding> CheckSources(const std::filesystem::path& dir, int& sourcesFound);

}  // namespace zizu
