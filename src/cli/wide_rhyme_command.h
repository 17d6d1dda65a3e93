#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "pad/word_list_files.h"
#include "search/word_list_load.h"
#include "store/word_store.h"

namespace zizu {

// True for a rijm request that reaches past the dictionary (--woordenlijst) or asks for the order
// by frequency (--volgorde frequentie).
bool IsWideRhymeRequest(const Request& request);

// Starts reading what `request` needs (for Dutch: the list for --woordenlijst, the table for
// --volgorde frequentie; for the dialect neither) on a thread of its own, so that it loads while
// the store does.
std::unique_ptr<WordListLoad> StartWordListLoad(const Request& request);

// The writer's own words as rhyme candidates, in their file's order; what is wrong with the file
// goes to `err` and gives none.
std::vector<std::u16string> OwnWordTexts(std::ostream& err);

// Prints the rhymes of a wide request (IsWideRhymeRequest), one per line, as RhymeLinesToPrint
// filters them. Returns true when there are none. A word list that could not be read throws
// ZizuError with its message; a broken table is said on `err`, and the usual order serves.
bool PrintWideRhymes(const WordStore& store, const Request& request, WordListLoad& load,
                     std::ostream& out, std::ostream& err);

}  // namespace zizu
