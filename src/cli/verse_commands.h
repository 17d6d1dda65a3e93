#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "search/query.h"

namespace zizu {

// True for the commands that need no data folder (lettergrepen, schema).
bool IsVerseCommand(Command command);

// Runs lettergrepen or schema. lettergrepen prints per text of the request its syllables, a tab
// and the text; schema reads request.file (standard input `in` when it is empty) as ReadTextInput
// reads it and prints every line as syllables, tab, rhyme letter, tab, line, a blank line as an
// empty line. The writer's own counts (OwnCountsPath()) come before the rules; what is wrong with
// their file is said on `err` and the rest goes on. Output goes to `out` in UTF-8. Returns kExitOk,
// or kExitFailed with a Dutch message on `err` naming the file when it cannot be read or is too
// large, or when the output cannot be written.
int RunVerseRequest(const Request& request, std::istream& in, std::ostream& out, std::ostream& err);

// The rhyme results that zizu rijm prints: with --lettergrepen N only those whose text has N
// syllables (LineSyllables in the request's language, the writer's own counts first: what is
// wrong with their file is said on `err`), in their order; else all of them.
std::vector<ResultLine> RhymeLinesToPrint(std::vector<ResultLine> lines, const Request& request,
                                          std::ostream& err);

}  // namespace zizu
