#pragma once

#include <filesystem>
#include <ostream>

namespace zizu {

// zizu controleer: checks the plain sources of the data folder `dir` as a maintainer would
// (CheckSources) and writes each finding to `out` as one line as soon as it is made,
// "woordenboek.csv, regel 12: " and what is wrong (a source that cannot be read is a finding too);
// nothing when there is nothing to report. Loads nothing and changes nothing. Returns kExitOk when
// there is nothing to report, kExitFailed when there is, and also (with a message on `err`) when
// the folder holds none of the three sources or the output cannot be written.
int RunCheck(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);

}  // namespace zizu
