#pragma once

#include <string>
#include <vector>

#include "reference.h"

// The one-time checks of the benchmarks: the core must give what the plain
// reference gives, line for line. A difference is a fault of the core (or of
// the reference), never a matter of timing, so it ends the program with a
// message that shows the first difference.
namespace zizu::bench {

// Same items in the same order and the same sorted mode.
void ExpectSameList(const std::string& what, const std::vector<std::u16string>& ours,
                    bool oursSorted, const reference::PlainList& theirs);
// Same text, for the count display and the edits.
void ExpectSameText(const std::string& what, const std::u16string& ours,
                    const std::u16string& theirs);
// Ends the program with "zizu_bench: " and `message` on standard error.
[[noreturn]] void Fail(const std::string& message);

}  // namespace zizu::bench
