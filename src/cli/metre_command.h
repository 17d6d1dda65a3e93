#pragma once

#include <istream>
#include <ostream>

#include "cli/commands.h"

namespace zizu {

// zizu metrum: reads request.file (standard input `in` when it is empty) as schema reads it and
// prints before every stanza "# metrum: …" and "# vorm: …" (with --taal automatisch first "# br"
// or "# nl", the stanza's language, for which the data folder and the writer's own words are
// read), then per line "syllables<tab>pattern<tab>beats<tab>letter<tab>line", the letter over the
// whole text; with request.model N a column before the line: the difference to the line at the
// same place of stanza N (ModelDifferenceText), empty beyond its lines. A label or chord line has
// empty fields, a blank line stays empty. The writer's own counts and stresses come first; what is
// wrong with their files is said on `err`. Returns kExitOk; kExitFailed with a Dutch message on
// `err` when the file cannot be read, the text has no stanza N, or the output cannot be written.
int RunMetre(const Request& request, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace zizu
