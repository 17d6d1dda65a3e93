#pragma once

#include <ostream>

#include "cli/commands.h"
#include "store/word_store.h"

namespace zizu {

// After `zoek` or `rijm` found nothing: writes the one line "Bedoelt u: a, b, c?" (UTF-8) to
// `err`, or nothing when there is no suggestion. Writes nothing for the other commands or when
// the search finds something (which the caller knows already: calling is then wasted time).
void PrintSuggestions(const WordStore& store, const Request& request, std::ostream& err);

}  // namespace zizu
