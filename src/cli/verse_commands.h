#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "search/language.h"

namespace zizu {

// The language that --taal picked: the source language of a search, the rules of the verse
// commands.
Language SourceLanguage(const Request& request);

// True for the commands that need no data folder (lettergrepen, schema).
bool IsVerseCommand(Command command);

// Runs lettergrepen or schema. lettergrepen prints per text of the request its syllables, a tab
// and the text; schema reads request.file (standard input `in` when it is empty) as a word list
// is read (UTF-8 or Windows-1252) and prints every line as syllables, tab, rhyme letter, tab,
// line, a blank line as an empty line. Output goes to `out` in UTF-8. Returns kExitOk, or
// kExitFailed with a Dutch message on `err` naming the file when it cannot be read, or when the
// output cannot be written.
int RunVerseRequest(const Request& request, std::istream& in, std::ostream& out, std::ostream& err);

// The result lines that zizu rijm prints: with --lettergrepen N only those with N syllables.
std::vector<std::u16string> RhymeLinesToPrint(const std::vector<std::u16string>& lines,
                                              const Request& request);

}  // namespace zizu
