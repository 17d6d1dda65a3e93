#include "cli/check_command.h"

#include "cli/commands.h"
#include "store/source_check.h"
#include "store/store_loader.h"

namespace zizu {

int RunCheck(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
  // Each finding is written and flushed as it is made, so a long check shows its progress and a
  // reader of the output sees the first findings at once.
  const SourceCheckCount count = CheckSources(dir, [&out](const SourceFinding& finding) {
    out << FindingLine(finding) << '\n' << std::flush;
  });
  if (count.sourcesFound == 0) {
    err << "In de map " << dir.string() << " staat geen " << kWordSourceName << ", "
        << kSoundSourceName << " of " << kPlaceSourceName << " om te controleren.\n";
    return kExitFailed;
  }
  out.flush();
  if (!out) {
    err << "De uitvoer kon niet geschreven worden.\n";
    return kExitFailed;
  }
  return count.findings == 0 ? kExitOk : kExitFailed;
}

}  // namespace zizu
