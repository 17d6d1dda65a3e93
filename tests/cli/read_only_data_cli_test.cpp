// A data folder the user may only read: zizu loads the lists straight from their sources (or the
// encoded files there), says once why the encoded files could not be written, and succeeds.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "store/broken_data_cases.h"
#include "support/zizu_process.h"

namespace zizu {
namespace {

using namespace test;

// Runs zizu with `args` as a user who may read the data folder `dir` but not write in it: as root,
// as the user nobody on a folder of root's; otherwise on the folder made read-only for the run.
ZizuRun RunReadOnly(const TempRoot& root, const std::vector<std::string>& args) {
  const fs::path dir = root.Data();
  if (geteuid() == 0) {
    fs::permissions(root.Root(), fs::perms::others_exec | fs::perms::others_read,
                    fs::perm_options::add);
    return RunZizu(args, root.Root(),
                   {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
  }
  const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(dir, writable, fs::perm_options::remove);
  ZizuRun run = RunZizu(args, root.Root());
  fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
  return run;
}

TEST(ZizuReadOnlyData, LoadsFromTheSourcesAndSaysSoOnce) {
  TempRoot root;
  PutSampleSources(root.Data());
  const auto before = Snapshot(root.Root(), {});

  const ZizuRun info = RunReadOnly(root, {"info", "--data", root.Data().string()});
  EXPECT_EQ(info.exitCode, 0) << info.err;
  EXPECT_EQ(info.out, "woorden: 2\nplaatsnamen: 2\nklankgroepen: 2\nvormen: 4\n");
  const std::string reason = "geen toestemming";
  EXPECT_EQ(info.err,
            "Het bestand \"woordenboek.wbx\" kan niet worden geschreven: " + reason +
                ".\nHet bestand \"rijmwoorden.wbx\" kan niet worden geschreven: " + reason +
                ".\nHet bestand \"plaatsnamen.wbx\" kan niet worden geschreven: " + reason +
                ".\nWat in woordenboek.csv, rijmwoorden.txt en plaatsnamen.csv staat, is daarom "
                "rechtstreeks geladen; de volgende start probeert het opnieuw.\n");

  const ZizuRun found = RunReadOnly(root, {"vertaal", "dood", "--data", root.Data().string()});
  EXPECT_EQ(found.exitCode, 0) << found.err;
  EXPECT_NE(found.out.find("vervoeging 2   : doane"), std::string::npos) << found.out;

  EXPECT_TRUE(Changes(before, Snapshot(root.Root(), {})).empty());
}

// An encoded file already there is what is loaded of a list whose source cannot be read.
TEST(ZizuReadOnlyData, UnreadableSourceLoadsTheEncodedFileThere) {
  TempRoot root;
  PutSampleSources(root.Data());
  WriteBytes(root.Data() / kWordFileName, kOldWords);
  WriteBytes(root.Data() / kWordSourceName, "\xFF\xFE" + Utf16Le(kWordSource));

  const ZizuRun info = RunReadOnly(root, {"info", "--data", root.Data().string()});
  EXPECT_EQ(info.exitCode, 0) << info.err;
  EXPECT_NE(info.out.find("woorden: 1\n"), std::string::npos) << info.out;
  EXPECT_NE(info.err.find("woordenboek.csv is opgeslagen als UTF-16; sla het op als UTF-8 of "
                          "Windows-1252. Het bestaande woordenboek.wbx is geladen.\n"),
            std::string::npos)
      << info.err;
  EXPECT_EQ(ReadBytes(root.Data() / kWordFileName), kOldWords);
}

}  // namespace
}  // namespace zizu
