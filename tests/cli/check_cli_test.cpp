// zizu controleer as a whole process: the findings on standard output, one line each, the exit
// status, and a data folder left exactly as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "store/broken_data_cases.h"
#include "store/source_fault_cases.h"
#include "support/zizu_process.h"

namespace zizu {
namespace {

using namespace test;

// Checks the exit statuses of `controleer`: 0 with both outputs empty when nothing is wrong, 1 for
// findings or a folder that does not exist, 2 for arguments it does not take. Each hostile case
// fills a fresh temporary root, runs the program on it and compares the captured output. Joined
// builds the expected output from separate lines; Split takes real output apart where only some
// lines are checked. Split adds no empty entry after a final line break, so its size is the number
// of printed lines.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    // A last line without a line break still counts: `end` becomes the size, and the next `start`
    // lies one past it, which ends the loop. For "a\nb", size 3, the starts are 0, 2 and then 4.
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The last line gets its line break too, so output that lacks the final one fails the comparison.
// An empty list gives "", which stands for no output at all.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

TEST(ZizuControleer, PrintsEveryFindingAndChangesNothing) {
  TempRoot root;
  WriteSourceFaultCases(root.Data());
  // Taken after the faulty sources are written, so only what happens during the run can differ. It
  // covers the whole root the program runs in, not just root.Data().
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

// Hostile data folders: each finding on its own line as it is made, a source that cannot be read
// among them, and the exit status 1; what cannot be checked at all goes to standard error.
TEST(ZizuControleer, HostileFoldersGiveEveryFindingAndFail) {
  std::string manyLongLines = "**\n";
  for (int i = 0; i < 130; ++i) manyLongLines += std::string(1 << 17, 'x') + "\n";
  const std::string hundredth =
      "rijmwoorden.txt, regel 101: uitgang \"" + std::string(80, 'x') + "…\" heeft 131072 tekens";
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::vector<std::string> out;  // the lines, or only the first when `count` is given
    std::string err;
    std::size_t count = 0;
  } cases[] = {
      {"NoSourceAtAll",
       [](const fs::path& d) { WriteBytes(d / kWordFileName, "6B6F70\r\n"); },
       {},
       "geen woordenboek.csv, rijmwoorden.txt of plaatsnamen.csv"},
      {"CrAloneFolderBrokenLinkAndMixedEncodings",
       [](const fs::path& d) {
         WriteBytes(d / kWordSourceName, "kop\rhoes;;;;;;;;;huis;\r");
         fs::create_directory(d / kSoundSourceName);
         WriteBytes(d / kPlaceSourceName, "Zee\xC3\xABn;Zie\xC3\xABn\r\nZee\xEBn;Zie\xEBn\r\n");
       },
       {"woordenboek.csv, regel 1: 2 regels eindigen op CR alleen, wat het programma niet als "
        "regeleinde leest: het bestand geeft zo 1 regel in plaats van 2",
        "rijmwoorden.txt: kan niet worden gelezen: het is een map",
        "plaatsnamen.csv, regel 2: de regel is geen UTF-8, zoals de rest van het bestand, en wordt "
        "gelezen als Windows-1252: \"Zeeën;Zieën\""},
       ""},
      {"Utf16ListAndNulByte",
       [](const fs::path& d) {
         WriteBytes(d / kWordSourceName, std::string("\xFF\xFEk\0o\0p\0\r\0\n\0", 12));
         WriteBytes(d / kSoundSourceName, "**\r\noa\r\n");
         WriteBytes(d / kPlaceSourceName, std::string("Echt;E\0ch\r\n", 11));
       },
       {"woordenboek.csv is opgeslagen als UTF-16; sla het op als UTF-8 of Windows-1252",
        "plaatsnamen.csv, regel 1: het teken NUL (U+0000) is geen tekst en wordt weggelaten"},
       ""},
      {"BrokenLinkAndMissingList",
       [](const fs::path& d) {
         fs::create_symlink("/nergens/woordenboek.csv", d / kWordSourceName);
         WriteBytes(d / kPlaceSourceName, "Echt;Ech\r\n");
       },
       {"woordenboek.csv: is een koppeling naar \"/nergens/woordenboek.csv\", dat niet bestaat; de "
        "lijst wordt niet gelezen en het programma start niet",
        "rijmwoorden.txt: het bestand ontbreekt, en rijmwoorden.wbx ook: zo start het programma "
        "niet"},
       ""},
      // 130 lines of 128 KiB each: 100 findings with their quotes cut, then how many more.
      {"ManyLongLines",
       [&](const fs::path& d) { WriteBytes(d / kSoundSourceName, manyLongLines); },
       {"woordenboek.csv: het bestand ontbreekt, en woordenboek.wbx ook: zo start het programma "
        "niet"},
       "",
       1 + 101 + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempRoot root;
    c.make(root.Data());
    const ZizuRun run = RunZizu({"controleer", "--data", root.Data().string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    if (c.count == 0) {
      EXPECT_EQ(run.out, Joined(c.out));
      continue;
    }
    const std::vector<std::string> lines = Split(run.out);
    ASSERT_EQ(lines.size(), c.count);
    EXPECT_EQ(lines[0], c.out[0]);
    EXPECT_EQ(lines[100].substr(0, hundredth.size()), hundredth);
    EXPECT_LT(lines[100].size(), 200u);
    EXPECT_EQ(lines[101], "rijmwoorden.txt: en nog 30 vondsten; alleen de eerste 100 zijn getoond");
  }
  const ZizuRun missing = RunZizu({"controleer", "--data", "/nergens/data"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "De map \"/nergens/data\" bestaat niet.\n");
}

TEST(ZizuControleer, WrongUsage) {
  // In order: a stray argument, two options that other commands take, and --data without its
  // folder.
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
