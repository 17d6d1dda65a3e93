#pragma once

#include <istream>
#include <ostream>

#include "cli/commands.h"

namespace zizu {

// zizu schema --taal automatisch: loads the data folder (request.dataDir) as the other commands
// do, reads the writer's own words (OwnWordsPath()) and the Dutch dictionary, and prints the
// scheme of request.file (standard input `in` when it is empty) as schema prints it, with every
// stanza measured and lettered in its own language (LineLanguages, MixedRhymeScheme) and led by
// a line "# br" or "# nl". The loading's messages, an own-words file that cannot be used and a
// missing Dutch dictionary are said on `err`. Returns kExitOk, or kExitFailed when loading,
// reading or writing failed.
int RunStanzaScheme(const Request& request, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace zizu
