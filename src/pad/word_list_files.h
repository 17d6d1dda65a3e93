#pragma once

#include <filesystem>

namespace zizu {

// The Dutch word list the program reads: $ZIZU_WOORDENLIJST when set, else Debian's wdutch list.
std::filesystem::path WordListPath();
// The frequency table the program reads: $ZIZU_FREQUENTIES when set, else the one beside the
// program (a build folder), else the installed one (../share/zizuzazaduravid-lexicon/ from the
// program's folder).
std::filesystem::path FrequencyTablePath();

}  // namespace zizu
