// Checking the plain sources as a maintainer would: one finding per fault, named by file and line,
// and none for what the loading takes as it is.

#include "store/source_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store/errors.h"
#include "store/source_fault_cases.h"
#include "store/store_loader.h"
#include "store/word_store.h"
#include "support/temp_dir.h"

namespace zizu {
namespace {

using test::TempDir;
using test::WriteBytes;

std::vector<std::string> Lines(const std::vector<SourceFinding>& findings) {
  std::vector<std::string> out;
  for (const SourceFinding& finding : findings) out.push_back(FindingLine(finding));
  return out;
}

std::string Repeat(int count, const std::function<std::string(int)>& line) {
  std::string out;
  for (int i = 1; i <= count; ++i) out += line(i) + "\r\n";
  return out;
}

TEST(CheckSources, NamesEveryPlantedFaultWithItsFileAndLine) {
  const TempDir dir;
  test::WriteSourceFaultCases(dir.path());
  int found = 0;
  EXPECT_EQ(Lines(CheckSources(dir.path(), found)), test::ExpectedFindingLines());
  EXPECT_EQ(found, 3);
}

TEST(CheckSources, TheSampleDataHasNothingToReport) {
  int found = 0;
  EXPECT_TRUE(CheckSources(ZIZU_SAMPLE_DATA_DIR, found).empty());
  EXPECT_EQ(found, 3);
}

TEST(CheckSources, PassesOverMissingSourcesAndRefusesUnreadableOnes) {
  const TempDir dir;
  WriteBytes(dir / kWordFileName, "6B6F70\r\n");  // an encoded file is not checked
  int found = -1;
  EXPECT_TRUE(CheckSources(dir.path(), found).empty());
  EXPECT_EQ(found, 0);

  WriteBytes(dir / kPlaceSourceName, "Echt\r\n");
  EXPECT_EQ(Lines(CheckSources(dir.path(), found)),
            std::vector<std::string>{"plaatsnamen.csv, regel 1: te weinig kolommen: 1 in plaats "
                                     "van 2"});
  EXPECT_EQ(found, 1);

  std::filesystem::create_directory(dir / kSoundSourceName);
  EXPECT_THROW(CheckSources(dir.path(), found), IoError);
}

// Lines beyond a table's capacity are told about once, at the first of them.
TEST(CheckSources, CapacitiesAreToldAtTheFirstLineBeyond) {
  // Group 1 has a blank slot and 251 members; groups 2 to 51 follow, the last beyond the capacity
  // with a member that is too long but is not told about.
  std::string sounds = "**\r\n\r\n" + Repeat(kGroupSlots, [](int i) { return std::to_string(i); });
  sounds += Repeat(kGroupCapacity - 1, [](int) { return "**"; }) + "**\r\nabcdefghijkl\r\n";
  const struct {
    const char* source;
    std::vector<SourceFinding> (*check)(std::string_view);
    std::string bytes;
    std::vector<std::string> told;
  } cases[] = {
      // Short lines are passed over by the loading and do not count.
      {"words",
       CheckWordSource,
       "kop\r\nkat\r\n" +
           Repeat(kWordCapacity + 2, [](int i) { return test::Numbered("w", i, ";;;;;;;;;nl;"); }),
       {"woordenboek.csv, regel 2: te weinig kolommen: 1 in plaats van 11; de regel is korter dan "
        "6 tekens en wordt niet geladen",
        "woordenboek.csv, regel 15003: meer dan 15000 woorden: deze regel en de volgende worden "
        "niet geladen"}},
      // Every line counts as a place, an empty one too.
      {"places",
       CheckPlaceSource,
       "\r\n" + Repeat(kPlaceCapacity, [](int) { return "a;b"; }),
       {"plaatsnamen.csv, regel 25001: meer dan 25000 plaatsnamen: deze regel en de volgende "
        "worden niet geladen"}},
      {"sound groups",
       CheckSoundSource,
       sounds,
       {"rijmwoorden.txt, regel 252: meer dan 250 uitgangen in deze klankgroep: deze uitgang en "
        "de volgende van de groep worden niet geladen",
        "rijmwoorden.txt, regel 302: meer dan 50 klankgroepen: deze groep en de volgende worden "
        "niet geladen"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(Lines(c.check(c.bytes)), c.told);
  }
}

// What the loading stores agrees with what the findings say is kept.
TEST(CheckSources, TheKeptTextIsWhatTheLoadingStores) {
  const std::string words = "kop\r\n" + std::string(60, 'a') + ";;;;;;;;;nl;\r\n";
  ASSERT_EQ(Lines(CheckWordSource(words)),
            std::vector<std::string>{"woordenboek.csv, regel 2: kolom 1 (woord) heeft 60 tekens, "
                                     "er passen er 50; bewaard wordt \"" +
                                     std::string(50, 'a') + "\""});
  const TempDir dir;
  WriteBytes(dir / kWordSourceName, words);
  WriteBytes(dir / kSoundSourceName, "**\r\n");
  WriteBytes(dir / kPlaceSourceName, "a;b\r\n");
  struct : LoadHost {
    void ShowMessage(const std::string&) override {}
    void RequestClose() override {}
  } host;
  WordStore store;
  LoadStore(dir.path(), store, host);
  EXPECT_EQ(store.lijst[1].headword.View(), std::string(50, 'a'));
}

}  // namespace
}  // namespace zizu
