// zizu controleer as a whole process: the findings on standard output, one line each, the exit
// status, and a data folder left exactly as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/broken_data_cases.h"
#include "store/source_fault_cases.h"
#include "support/zizu_process.h"

namespace zizu {
namespace {

using namespace test;

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

TEST(ZizuControleer, PrintsEveryFindingAndChangesNothing) {
  TempRoot root;
  WriteSourceFaultCases(root.Data());
  const auto before = Snapshot(root.Root(), {});

  const ZizuRun run = RunZizu({"controleer", "--data", root.Data().string()}, root.Root());

  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(run.out, Joined(ExpectedFindingLines()));
  EXPECT_EQ(run.err, "");
  const auto changes = Changes(before, Snapshot(root.Root(), {}));
  EXPECT_TRUE(changes.empty()) << Readable(changes);
}

TEST(ZizuControleer, SaysNothingWhenNothingIsWrong) {
  const ZizuRun run = RunZizu({"controleer"}, ZIZU_SAMPLE_DATA_DIR);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

TEST(ZizuControleer, AFolderWithoutSourcesOrWithAnUnreadableOneFails) {
  TempRoot root;
  WriteBytes(root.Data() / kWordFileName, "6B6F70\r\n");
  ZizuRun run = RunZizu({"controleer", "--data", root.Data().string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("geen woordenboek.csv, rijmwoorden.txt of plaatsnamen.csv"),
            std::string::npos)
      << run.err;

  fs::create_directory(root.Data() / kPlaceSourceName);
  run = RunZizu({"controleer", "--data", root.Data().string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("\"plaatsnamen.csv\""), std::string::npos) << run.err;
}

TEST(ZizuControleer, WrongUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {"controleer", "woordenboek.csv"},
      {"controleer", "--taal", "brimmels"},
      {"controleer", "--klank"},
      {"controleer", "--data"},
  };
  for (const auto& args : cases) {
    const ZizuRun run = RunZizu(args, ZIZU_SAMPLE_DATA_DIR);
    EXPECT_EQ(run.exitCode, 2) << args[1];
    EXPECT_EQ(run.out, "") << args[1];
    EXPECT_NE(run.err.find("zizu controleer [--data MAP]"), std::string::npos) << run.err;
  }
  const ZizuRun help = RunZizu({"--help"});
  EXPECT_NE(help.out.find("controleer"), std::string::npos);
}

}  // namespace
}  // namespace zizu
