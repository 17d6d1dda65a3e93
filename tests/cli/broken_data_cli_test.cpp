// The broken data folders of the loading table, through `zizu info` as a whole process: the exit
// status, the messages on standard error naming the file (and line), the counts on standard
// output, and no change to a source or to anything outside the data folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "store/broken_data_cases.h"
#include "support/zizu_process.h"

namespace zizu {
namespace {

using namespace test;  // the table of broken data folders

class BrokenDataCli : public ::testing::TestWithParam<BrokenDataCase> {};

TEST_P(BrokenDataCli, InfoReportsTheFileAndExits) {
  const BrokenDataCase& c = GetParam();
  TempRoot root;
  c.setup(root.Data(), root.Outside());
  std::vector<std::string> asUser;
  if (c.needsNonRoot && geteuid() == 0) {
    // Run as nobody, who may write into the data folder but cannot read the unreadable file.
    asUser = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    const auto open = fs::perms::all;
    fs::permissions(root.Root(), open, fs::perm_options::add);
    fs::permissions(root.Data(), open, fs::perm_options::add);
  }
  const std::vector<std::string> rewritable = RewritableFiles(root.Data(), c);
  const auto before = Snapshot(root.Root(), rewritable);

  // From the root folder, so that anything zizu wrongly writes into its working folder shows.
  const ZizuRun run = RunZizu({"info", "--data", root.Data().string()}, root.Root(), asUser);

  const std::string context = "stdout:\n" + run.out + "stderr:\n" + run.err;
  // A close request means the program would have ended: zizu fails as well.
  EXPECT_EQ(run.exitCode, c.failure == Failure::None && c.closeRequests == 0 ? 0 : 1) << context;
  for (const auto& pieces : c.messages) EXPECT_TRUE(MessageHas(run.err, pieces)) << context;
  if (c.failure != Failure::None) {
    EXPECT_NE(run.err.find(c.errorFile), std::string::npos) << context;
    if (c.errorLine > 0) {
      EXPECT_NE(run.err.find("regel " + std::to_string(c.errorLine)), std::string::npos) << context;
    }
  } else if (c.closeRequests == 0) {
    if (c.messages.empty()) {
      EXPECT_EQ(run.err, "");
    }
    EXPECT_NE(run.out.find("woorden: " + std::to_string(c.words) + "\n"), std::string::npos)
        << context;
    EXPECT_NE(run.out.find("plaatsnamen: " + std::to_string(c.places) + "\n"), std::string::npos)
        << context;
    EXPECT_NE(run.out.find("klankgroepen: " + std::to_string(c.groups) + "\n"), std::string::npos)
        << context;
    EXPECT_NE(run.out.find("vormen: "), std::string::npos) << context;
  }
  const auto changes = Changes(before, Snapshot(root.Root(), rewritable));
  EXPECT_TRUE(changes.empty()) << Readable(changes);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenDataCli, ::testing::ValuesIn(BrokenDataCases()), CaseName);

}  // namespace
}  // namespace zizu
