// Checking the plain sources as a maintainer would: one finding per fault, named by file and line,
// and none for what the loading takes as it is.

#include "store/source_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "store/errors.h"
#include "store/source_fault_cases.h"
#include "store/store_loader.h"
#include "store/word_store.h"
#include "support/bytes.h"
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

// The findings of the data folder `dir` as lines; `found` gets how many sources were there.
std::vector<std::string> CheckedLines(const std::filesystem::path& dir, int& found) {
  std::vector<std::string> lines;
  const SourceCheckCount count = CheckSources(
      dir, [&lines](const SourceFinding& finding) { lines.push_back(FindingLine(finding)); });
  EXPECT_EQ(count.findings, static_cast<long>(lines.size()));
  found = count.sourcesFound;
  return lines;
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
  EXPECT_EQ(CheckedLines(dir.path(), found), test::ExpectedFindingLines());
  EXPECT_EQ(found, 3);
}

TEST(CheckSources, TheSampleDataHasNothingToReport) {
  int found = 0;
  EXPECT_TRUE(CheckedLines(ZIZU_SAMPLE_DATA_DIR, found).empty());
  EXPECT_EQ(found, 3);
}

// A source that cannot be checked is one finding, and the others are checked all the same; a
// source missing beside its encoded file is passed over, as the loading loads the encoded file.
TEST(CheckSources, ASourceThatCannotBeCheckedIsOneFindingAndTheOthersAreChecked) {
  namespace fs = std::filesystem;
  const std::string missingPlaces =
      "plaatsnamen.csv: het bestand ontbreekt, en plaatsnamen.wbx ook: zo start het programma niet";
  const std::string shortWord =
      "woordenboek.csv, regel 2: te weinig kolommen: 1 in plaats van 11; de regel is korter dan 6 "
      "tekens en wordt niet geladen";
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    int found;
    std::vector<std::string> lines;
  } cases[] = {
      {"OnlyEncodedFiles", [](const fs::path&) {}, 0, {}},
      {"MissingWithAndWithoutItsEncodedFile",
       [](const fs::path& dir) { WriteBytes(dir / kWordSourceName, "kop\r\nkat\r\n"); },
       1,
       {shortWord, missingPlaces}},
      {"FolderInPlaceOfAList",
       [](const fs::path& dir) {
         WriteBytes(dir / kWordSourceName, "kop\r\nkat\r\n");
         fs::create_directory(dir / kSoundSourceName);
         WriteBytes(dir / kPlaceSourceName, "Echt\r\n");
       },
       3,
       {shortWord, "rijmwoorden.txt: kan niet worden gelezen: het is een map",
        "plaatsnamen.csv, regel 1: te weinig kolommen: 1 in plaats van 2"}},
      {"BrokenLink",
       [](const fs::path& dir) {
         fs::create_symlink("weg.csv", dir / kPlaceSourceName);
         WriteBytes(dir / kWordSourceName, "kop\r\n");
       },
       2,
       {"plaatsnamen.csv: is een koppeling naar \"weg.csv\", dat niet bestaat; de lijst wordt "
        "niet gelezen en het programma start niet"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    WriteBytes(dir / kWordFileName, "6B6F70\r\n");
    WriteBytes(dir / kSoundFileName, "2A2A\r\n");
    c.make(dir.path());
    int found = -1;
    EXPECT_EQ(CheckedLines(dir.path(), found), c.lines);
    EXPECT_EQ(found, c.found);
  }
}

// What the loading does to a whole file: lines that end in CR alone, lines in two encodings, text
// after a byte 26; and findings held short: quotes cut, each stray character once, at most
// kFindingsShown of them and a line that says how many more.
TEST(CheckSources, WholeFileFaultsAndShortFindings) {
  const std::string longName = std::string(90, 'a') + "\xC3\xA9";
  std::string manyBad = "**\r\n";
  for (int i = 0; i < 150; ++i) manyBad += "abcdefghijkl\r\n";
  const struct {
    const char* name;
    std::vector<SourceFinding> (*check)(std::string_view);
    std::string bytes;
    std::vector<std::string> told;
  } cases[] = {
      {"CrAlone",
       CheckWordSource,
       "kop\rhoes;zn;;;;;;;;huis;\rkat;zn;;;;;;;;kat;",
       {"woordenboek.csv, regel 1: 2 regels eindigen op CR alleen, wat het programma niet als "
        "regeleinde leest: het bestand geeft zo 1 regel in plaats van 3"}},
      {"CrAloneAfterCrLf",
       CheckPlaceSource,
       "a;b\r\nc;d\re;f\r\n",
       {"plaatsnamen.csv, regel 2: 1 regel eindigt op CR alleen, wat het programma niet als "
        "regeleinde leest: het bestand geeft zo 2 regels in plaats van 3",
        "plaatsnamen.csv, regel 2: te veel kolommen: 3 in plaats van 2; kolom 2 (naam in het "
        "dialect) krijgt de rest van de regel"}},
      {"Windows1252LinesInUtf8",
       CheckPlaceSource,
       "Echt;Ech\nZee\xC3\xABn;Zie\xC3\xABn\nZee\xEBn;Zie\xEBn\n",
       {"plaatsnamen.csv, regel 3: de regel is geen UTF-8, zoals de rest van het bestand, en "
        "wordt gelezen als Windows-1252: \"Zeeën;Zieën\""}},
      {"TextAfterCtrlZ",
       CheckSoundSource,
       "**\r\nen\x1A\r\nnog\r\nmeer",
       {"rijmwoorden.txt, regel 2: teken 26 (Ctrl+Z) beëindigt hier de tekst: wat erna staat (3 "
        "regels) wordt niet geladen"}},
      {"CtrlZAtTheEndIsNoFault", CheckSoundSource, "**\r\nen\r\n\x1A", {}},
      // A NUL is left out by the loading: its line is told once, and the columns are counted
      // without it (the place fits in its 100 characters).
      {"NulBytes",
       CheckPlaceSource,
       std::string("a\0\0b;c\r\n", 8) + "Echt;Ech\r\nx;" + std::string(100, 'm') +
           std::string(1, '\0') + "\r\n",
       {"plaatsnamen.csv, regel 1: het teken NUL (U+0000) is geen tekst en wordt weggelaten",
        "plaatsnamen.csv, regel 3: het teken NUL (U+0000) is geen tekst en wordt weggelaten"}},
      // A list saved as UTF-16, with its mark or without: one finding, whatever else it holds.
      {"Utf16WithMark",
       CheckWordSource,
       std::string("\xFF\xFEk\0o\0p\0\r\0\n\0k\0a\0t\0\r\0\n\0", 20),
       {"woordenboek.csv is opgeslagen als UTF-16; sla het op als UTF-8 of Windows-1252"}},
      {"Utf16BigEndianWithoutMark",
       CheckPlaceSource,
       std::string("\0E\0c\0h\0t\0;\0E\0c\0h\0\r\0\n", 20),
       {"plaatsnamen.csv is opgeslagen als UTF-16; sla het op als UTF-8 of Windows-1252"}},
      {"LongQuoteIsCut",
       CheckSoundSource,
       longName + "\r\n**\r\n",
       {"rijmwoorden.txt, regel 1: \"" + std::string(80, 'a') +
        "…\" staat vóór de eerste groepsregel \"**\" en hoort bij geen klankgroep"}},
      {"EachStrayCharacterOnce",
       CheckSoundSource,
       "**\n\xF0\x9F\x98\x80\xF0\x9F\x98\x80\n\xF0\x9F\x98\x80\n\xCE\xA9\xF0\x9F\x98\x80\n",
       {"rijmwoorden.txt, regel 2: teken \"\xF0\x9F\x98\x80\" (U+1F600) past niet in "
        "Windows-1252 en wordt \"?\"",
        "rijmwoorden.txt, regel 4: teken \"\xCE\xA9\" (U+03A9) past niet in Windows-1252 en wordt "
        "\"?\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Lines(c.check(c.bytes)), c.told);
  }
  const std::vector<std::string> capped = Lines(CheckSoundSource(manyBad));
  ASSERT_EQ(capped.size(), static_cast<std::size_t>(kFindingsShown + 1));
  EXPECT_EQ(capped[99].substr(0, 35), "rijmwoorden.txt, regel 101: uitgang");
  EXPECT_EQ(capped[100], "rijmwoorden.txt: en nog 50 vondsten; alleen de eerste 100 zijn getoond");
}

// A file is read in chunks of whatever size the system gives: a line, a UTF-8 sequence, a CR LF
// or the byte-order mark cut between two chunks must change nothing.
TEST(CheckSources, FindingsDoNotDependOnWhereTheChunksEnd) {
  const TempDir dir;
  test::WriteSourceFaultCases(dir.path());
  const std::string extra =
      "\xEF\xBB\xBF**\r\nab\rcd\r\nZee\xEBn\r\n\xCE\xA9\xE2\x80\x8B\x1A\r\nna";
  for (const auto& source : {std::pair{SourceKind::Words, kWordSourceName},
                             std::pair{SourceKind::SoundGroups, kSoundSourceName},
                             std::pair{SourceKind::Places, kPlaceSourceName}}) {
    // Named copies, not a structured binding: the lambda below captures them.
    const SourceKind kind = source.first;
    const auto& name = source.second;
    const std::string bytes = test::ReadBytes(dir / name) + extra;
    const auto check = [&](std::size_t chunk) {
      std::vector<std::string> lines;
      CheckSource(
          kind, name,
          [&](const auto& take) {
            for (std::size_t i = 0; i < bytes.size(); i += chunk) {
              take(std::string_view(bytes).substr(i, chunk));
            }
          },
          [&](const SourceFinding& finding) { lines.push_back(FindingLine(finding)); });
      return lines;
    };
    const std::vector<std::string> whole = check(bytes.size());
    EXPECT_GE(whole.size(), 3u) << name;
    for (const std::size_t chunk : {1, 2, 3, 7}) EXPECT_EQ(check(chunk), whole) << name << chunk;
  }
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
  EXPECT_EQ(store.words[1].headword.View(), std::string(50, 'a'));
}

}  // namespace
}  // namespace zizu
