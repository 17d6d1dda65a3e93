#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pad/own_counts.h"
#include "pad/own_stresses.h"
#include "pad/own_words.h"
#include "verse/internal_rhyme.h"
#include "verse/song_structure.h"
#include "verse/verse.h"

namespace zizu {

struct WordStore;

// Runs `body` on the words of the folder `dataDir`, for a command that needs them: a folder that
// does not exist says so and gives kExitFailed; the folder is loaded as every command loads it
// (LoadForCommand). A ZizuError or any other exception becomes its message on `err` and
// kExitFailed. Returns what FinishOutput makes of `body`'s exit code.
int RunOnStore(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err,
               const std::function<int(const WordStore&)>& body);

// Flushes `out`; when the output could not be written, says so on `err` and gives kExitFailed,
// else `code`.
int FinishOutput(std::ostream& out, std::ostream& err, int code);

// The writer's own words from `path` and own syllable counts from their file; what is wrong with
// either file goes to `err`, one line.
OwnWords LoadOwnWords(const std::filesystem::path& path, std::ostream& err);
OwnCounts LoadOwnCounts(std::ostream& err);
// The writer's own stresses from their file (OwnStressesPath()), as LoadOwnCounts reads counts.
OwnStresses LoadOwnStresses(std::ostream& err);

// The text a scheme is made of (ReadTextInput), without its final line break: that ends the last
// line and starts no empty one. Nothing for an empty text, which has no lines at all.
std::optional<std::u16string> ReadSchemeText(const std::filesystem::path& path, std::istream& in);

// One line of a scheme: "syllables<tab>letter<tab>line", or an empty line for a blank line; a
// line that is not verse (a label, chords: `verse` false) with empty fields, "<tab><tab>line".
void PrintSchemeLine(std::u16string_view line, const VerseLine& scheme, std::ostream& out,
                     bool verse = true);
// schema --binnenrijm: after line `line` of `lines`, one line per kind of `groups` that has a word
// in it: "# binnenrijm: maan baan | zee mee", "# stafrijm: wind water" (InnerGroupText, the
// groups in their order).
void PrintInnerGroups(std::size_t line, std::span<const std::u16string_view> lines,
                      const std::vector<InnerGroup>& groups, std::ostream& out);

// Whether line `i` of `song` is verse: no label and no chord line.
bool IsVerseLine(const SongStructure& song, std::size_t i);
// TextInnerGroups of the verse lines of `song` only (labels and chord lines left out, so that a
// chord line between two lines of a stanza does not part it), the words' lines counted in `lines`.
std::vector<InnerGroup> SongInnerGroups(std::span<const std::u16string_view> lines,
                                        const SongStructure& song,
                                        const std::vector<Language>& languages);

// Whether the line holds nothing but spaces.
bool IsBlankLine(std::u16string_view line);

}  // namespace zizu
