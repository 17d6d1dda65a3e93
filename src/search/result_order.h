#pragma once

#include <cstddef>
#include <vector>

#include "search/query.h"

namespace zizu {

// The orders of the result lists, shared by the queries.

// Puts lines[from..] in the list's spelling order (with `backwards`, by their texts read from the
// end: the order by ending). Lines with identical texts keep the order they were found in.
void SortLines(std::vector<ResultLine>& lines, bool backwards, std::size_t from = 0);
// Keeps the first line of every run of identical texts.
void DropRepeats(std::vector<ResultLine>& lines);

}  // namespace zizu
