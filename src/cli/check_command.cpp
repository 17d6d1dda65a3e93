#include "cli/check_command.h"

#include <vector>

#include "cli/commands.h"
#include "store/errors.h"
#include "store/source_check.h"
#include "store/store_loader.h"

namespace zizu {

int RunCheck(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
  int sourcesFound = 0;
  std::vector<SourceFinding> findings;
  try {
    findings = CheckSources(dir, sourcesFound);
  } catch (const ZizuError& e) {
    err << e.what() << '\n';
    return kExitFailed;
  }
  if (sourcesFound == 0) {
    err << "In de map " << dir.string() << " staat geen " << kWordSourceName << ", "
        << kSoundSourceName << " of " << kPlaceSourceName << " om te controleren.\n";
    return kExitFailed;
  }
  for (const SourceFinding& finding : findings) out << FindingLine(finding) << '\n';
  out.flush();
  if (!out) {
    err << "De uitvoer kon niet geschreven worden.\n";
    return kExitFailed;
  }
  return findings.empty() ? kExitOk : kExitFailed;
}

}  // namespace zizu
