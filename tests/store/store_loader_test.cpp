#include "store/store_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "store/code_page.h"
#include "store/errors.h"
#include "store/line_codec.h"
#include "store/source_conversion.h"
#include "support/bytes.h"
#include "support/file_size_limit.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace zizu {
namespace {

using test::Numbered;
using test::ReadBytes;
using test::RecordingHost;
using test::TempDir;
using test::WriteBytes;

// An encoded file of these lines of store text (Windows-1252), each ended by CR LF.
std::string Encoded(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) out += HexEncodeLine(line) + "\r\n";
  return out;
}

// The lines of a message, split at every line end: one sentence each.
std::vector<std::string> MessageLines(std::string_view message) {
  // Starts with one empty line, because back() needs an element even before the first character
  // arrives.
  std::vector<std::string> lines(1);
  for (char c : message) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

using Fields = std::vector<std::string>;

// The order is that of the columns in a line, so the result can be compared directly with a list
// of expected fields; form3 is the eleventh and last.
Fields FieldsOf(const WordEntry& e) {
  return {std::string(e.headword.View()),  std::string(e.column2.View()),
          std::string(e.qualifier.View()), std::string(e.headwordAddition.View()),
          std::string(e.form1.View()),     std::string(e.form1Addition.View()),
          std::string(e.form2.View()),     std::string(e.form2Addition.View()),
          std::string(e.column9.View()),   std::string(e.dutch.View()),
          std::string(e.form3.View())};
}

// Eleven columns, the given ones first and the rest empty.
Fields Columns(Fields given, std::string form3) {
  // form3 is passed separately because the last piece of a line lands there even when columns are
  // missing: "aa;bb;cc" gives "aa", "bb", eight empty columns and "cc". More than ten given fields
  // would be cut off here.
  given.resize(10);
  given.push_back(std::move(form3));
  return given;
}

// A word file whose header line is not hexadecimal: it must never be decoded.
std::string WordFile(std::initializer_list<std::string_view> lines) {
  return "Kop;niet;hexadecimaal!\r\n" + Encoded(lines);
}

// The error a loading function throws, as text ("" when it throws none).
template <typename Load>
std::string ErrorOf(Load load) {
  // Catches only the program's own errors; another exception type passes through and makes the
  // test fail.
  try {
    load();
  } catch (const ZizuError& error) {
    return error.what();
  }
  return "";
}

TEST(LoadWords, SplitsColumnsExactly) {
  const std::string sixty(60, 'd');
  WordStore store;
  RecordingHost host;
  LoadWords(WordFile({"a;b;c;d;e;f;g;h;i;j;k", "a;b;c;d;e;f;g;h;i;j;k;l;m", "aa;bb;cc", "abcdef",
                      "abcde", "", " x ;\"y;z\" ", "h;;" + std::string(25, 'q') + ";;;;;;;" + sixty,
                      "caf\xE9;;;;;;;;;;"}),
            "woordenboek.wbx", store, host);
  // Nine lines give seven entries: "abcde" and the empty line are shorter than 6 characters and
  // are skipped. What follows the tenth semicolon stays together, as in "k;l;m". The line with "h"
  // has only nine semicolons, so its sixty letters are the last piece and go to form3, not to the
  // Dutch word. There they are cut to 50, as the qualifier is cut from 25 to 20.
  const std::vector<Fields> expected = {
      {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"},
      {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k;l;m"},
      Columns({"aa", "bb"}, "cc"),
      Columns({}, "abcdef"),
      Columns({" x ", "\"y"}, "z\" "),  // no trimming; a quote is an ordinary character
      Columns({"h", "", std::string(20, 'q'), "", "", "", "", "", ""}, sixty.substr(0, 50)),
      Columns({"caf\xE9"}, ""),
  };
  ASSERT_EQ(store.wordCount, static_cast<int>(expected.size()));
  // The store's first word is at index 1, the expected list's at 0.
  for (int k = 1; k <= store.wordCount; ++k)
    EXPECT_EQ(FieldsOf(store.words[k]), expected[k - 1]) << k;
  // Cutting a field and skipping a short line both happen without telling the user.
  EXPECT_TRUE(host.events.empty());
}

TEST(LoadWords, HeaderOnlyAndEmptyFilesLoadNothing) {
  // The first line is the header whatever it holds: valid hexadecimal, "zz" or nothing. In the
  // last input the line after it is empty and thus too short to be a word.
  for (const std::string bytes : {"41424344454647\r\n", "zz", "", "\r\n\r\n"}) {
    WordStore store;
    // A count left from an earlier loading must be reset even when the new file brings no entries.
    store.wordCount = 7;
    RecordingHost host;
    LoadWords(bytes, "woordenboek.wbx", store, host);
    EXPECT_EQ(store.wordCount, 0) << bytes;
  }
}

TEST(LoadPlaces, SplitsAtTheFirstSemicolon) {
  WordStore store;
  RecordingHost host;
  const std::string long120(120, 'p');
  LoadPlaces(Encoded({"abc;xyz", "a;b;c", "abc", "", long120 + ";" + long120, ";"}),
             "plaatsnamen.wbx", store, host);
  // Without a semicolon the whole line is the dialect name, since the last column takes what is
  // left. Unlike in the word file, short and empty lines still become entries, so the six lines
  // give six places. Names of 120 characters are cut to 100.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"abc", "xyz"},
      {"a", "b;c"},
      {"", "abc"},
      {"", ""},
      {std::string(100, 'p'), std::string(100, 'p')},
      {"", ""}};
  ASSERT_EQ(store.placeCount, 6);
  for (int k = 1; k <= store.placeCount; ++k) {
    EXPECT_EQ(store.places[k].dutchName.View(), expected[k - 1].first) << k;
    EXPECT_EQ(store.places[k].dialectName.View(), expected[k - 1].second) << k;
  }
}

TEST(LoadPlaces, OneEmptyLineIsOneEntry) {
  // The place file has no header, and zero bytes count as one empty line; so even an empty file
  // yields one entry with two empty names.
  for (const std::string bytes : {"\r\n", ""}) {
    WordStore store;
    RecordingHost host;
    LoadPlaces(bytes, "plaatsnamen.wbx", store, host);
    EXPECT_EQ(store.placeCount, 1);
    EXPECT_TRUE(store.places[1].dutchName.Empty());
    EXPECT_TRUE(store.places[1].dialectName.Empty());
  }
}

TEST(LoadSoundGroups, MarkersOpenGroups) {
  WordStore store;
  RecordingHost host;
  // A line that begins with "**" opens a group, whatever follows, so "**x" is a marker and "a**"
  // is a member. The last "**" opens a third group that stays empty.
  LoadSoundGroups(Encoded({"**", "oa", "ao", "**x", "ie", "", "abcdefghijkl", "a**", "**"}),
                  "rijmwoorden.wbx", store, host);
  EXPECT_EQ(store.groupCount, 3);
  EXPECT_EQ(store.soundGroups.At(1, 1).View(), "oa");
  EXPECT_EQ(store.soundGroups.At(1, 2).View(), "ao");
  EXPECT_TRUE(store.soundGroups.At(1, 3).Empty());
  // The empty line takes slot 2 instead of being skipped, which puts the next member in slot 3,
  // cut from 12 to 10 characters.
  const std::vector<std::string> group2 = {"ie", "", "abcdefghij", "a**"};
  // Goes through the full width of the table, so text left in an unused slot or spilled into group
  // 3 is noticed.
  for (int m = 1; m <= kGroupSlots; ++m) {
    const std::string expected = m <= 4 ? group2[m - 1] : "";
    EXPECT_EQ(store.soundGroups.At(2, m).View(), expected) << m;
    EXPECT_TRUE(store.soundGroups.At(3, m).Empty()) << m;
  }
  EXPECT_TRUE(host.events.empty());
}

TEST(LoadSoundGroups, ReloadingLeavesNoOldMembers) {
  WordStore store;
  RecordingHost host;
  LoadSoundGroups(Encoded({"**", "oa", "ao"}), "rijmwoorden.wbx", store, host);
  LoadSoundGroups(Encoded({"**", "ie"}), "rijmwoorden.wbx", store, host);
  EXPECT_EQ(store.groupCount, 1);
  EXPECT_EQ(store.soundGroups.At(1, 1).View(), "ie");
  // The second loading overwrites only slot 1; without clearing the table first, "ao" would still
  // be here and would appear to rhyme with "ie".
  EXPECT_TRUE(store.soundGroups.At(1, 2).Empty());
}

TEST(LoadSoundGroups, MembersBeforeTheFirstMarkerAreNotStored) {
  // Only lines with text before the first marker are worth a message: nothing else is lost.
  const struct {
    const char* name;
    std::string bytes;
    int groupCount;
    std::string firstMember;
    std::vector<std::string> events;
  } cases[] = {
      {"empty file", "", 0, "", {}},
      {"one empty line", "\r\n", 0, "", {}},
      {"blank lines before the marker", Encoded({"", "", "**", "oa"}), 1, "oa", {}},
      {"one member",
       Encoded({"", "oa", "**", "ie"}),
       1,
       "ie",
       {"\"rijmwoorden.wbx\", regel 2: deze regel staat vóór de eerste groepsregel \"**\" en "
        "hoort bij geen klankgroep; hij is niet geladen."}},
      {"no marker at all",
       Encoded({"oa", "", "ao"}),
       0,
       "",
       {"\"rijmwoorden.wbx\": 2 regels staan vóór de eerste groepsregel \"**\", de eerste op "
        "regel 1; ze horen bij geen klankgroep en zijn niet geladen."}},
  };
  for (const auto& c : cases) {
    WordStore store;
    RecordingHost host;
    LoadSoundGroups(c.bytes, "rijmwoorden.wbx", store, host);
    EXPECT_EQ(store.groupCount, c.groupCount) << c.name;
    // This slot is read even when no group was opened, in which case it must be empty.
    EXPECT_EQ(store.soundGroups.At(1, 1).View(), c.firstMember) << c.name;
    EXPECT_TRUE(store.soundGroups.At(1, 2).Empty()) << c.name;
    EXPECT_EQ(host.events, c.events) << c.name;
  }
}

TEST(LoadSoundGroups, OneMessageForAllThatDidNotFit) {
  // One input breaks three rules at once: text before the first marker, two members too many in
  // group 1 and two groups too many.
  std::string overfull = Encoded({"**"});
  for (int m = 1; m <= kGroupSlots + 2; ++m) overfull += Encoded({Numbered("m", m)});
  std::string bytes = Encoded({"stray"}) + overfull;
  for (int g = 2; g <= kGroupCapacity + 2; ++g) bytes += Encoded({"**", Numbered("g", g)});

  WordStore store;
  RecordingHost host;
  LoadSoundGroups(bytes, "rijmwoorden.wbx", store, host);
  EXPECT_EQ(store.groupCount, kGroupCapacity);
  // The expected texts spell out the capacities, 250 members and 50 groups, so changing either
  // constant means changing them and the line numbers too.
  EXPECT_EQ(store.soundGroups.At(1, kGroupSlots).View(), "m250");
  EXPECT_EQ(store.soundGroups.At(2, 1).View(), "g2");
  EXPECT_EQ(store.soundGroups.At(kGroupCapacity, 1).View(), "g50");
  EXPECT_TRUE(store.soundGroups.At(kGroupCapacity, 2).Empty());
  // Line 1 stray, 2 marker, 3..252 members 1..250, 253 the first member too many; then
  // group g takes lines 255 + 2 * (g - 2) and the next, so group 51's marker is line 353.
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(MessageLines(host.events[0]),
            (std::vector<std::string>{
                "\"rijmwoorden.wbx\", regel 1: deze regel staat vóór de eerste groepsregel \"**\" "
                "en hoort bij geen klankgroep; hij is niet geladen.",
                "\"rijmwoorden.wbx\" bevat meer dan 50 klankgroepen; de klankgroepen vanaf regel "
                "353 zijn niet geladen.",
                "\"rijmwoorden.wbx\" bevat een klankgroep met meer dan 250 rijmwoorden; de "
                "rijmwoorden daarboven zijn niet geladen, de eerste op regel 253."}));
}

// An encoded file made from a source at this start: each line named is named in the source too.
TEST(LoadSoundGroups, MessagesNameTheSourceLineBesideTheEncodedLine) {
  std::string bytes = Encoded({"voor", "na", "**"});
  for (int m = 1; m <= kGroupSlots + 1; ++m) bytes += Encoded({Numbered("m", m)});
  for (int g = 2; g <= kGroupCapacity + 1; ++g) bytes += Encoded({"**"});

  WordStore store;
  RecordingHost host;
  // The last argument names the source the encoded file was made from. Both paths have a folder
  // here, and the messages show just the file names.
  LoadSoundGroups(bytes, "map/rijmwoorden.wbx", store, host, "map/rijmwoorden.txt");
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(MessageLines(host.events[0]),
            (std::vector<std::string>{
                "\"rijmwoorden.wbx\": 2 regels staan vóór de eerste groepsregel \"**\", de eerste "
                "op regel 1 (rijmwoorden.txt, regel 1); ze horen bij geen klankgroep en zijn niet "
                "geladen.",
                "\"rijmwoorden.wbx\" bevat meer dan 50 klankgroepen; de klankgroepen vanaf regel "
                "304 (rijmwoorden.txt, regel 304) zijn niet geladen.",
                "\"rijmwoorden.wbx\" bevat een klankgroep met meer dan 250 rijmwoorden; de "
                "rijmwoorden daarboven zijn niet geladen, de eerste op regel 254 (rijmwoorden.txt, "
                "regel 254)."}));

  // Covers the other wording, for a single lost line. It needs a fresh host, as the first one
  // already holds a message.
  RecordingHost one;
  LoadSoundGroups(Encoded({"", "oa", "**"}), "rijmwoorden.wbx", store, one, "rijmwoorden.txt");
  EXPECT_EQ(one.events, std::vector<std::string>{
                            "\"rijmwoorden.wbx\", regel 2 (rijmwoorden.txt, regel 2): deze regel "
                            "staat vóór de eerste groepsregel \"**\" en hoort bij geen klankgroep; "
                            "hij is niet geladen."});
}

TEST(LoadCapacity, LinesBeyondTheTablesAreCountedOnceAndNotStored) {
  std::string words = "kop\r\n" + Encoded({"kort"});
  for (int k = 1; k <= kWordCapacity + 3; ++k) words += Encoded({Numbered("woord", k)});
  std::string places;
  for (int k = 1; k <= kPlaceCapacity + 2; ++k) places += Encoded({Numbered("p;", k)});

  WordStore store;
  RecordingHost host;
  LoadWords(words, "woordenboek.wbx", store, host);
  LoadPlaces(places, "plaatsnamen.wbx", store, host);
  EXPECT_EQ(store.wordCount, kWordCapacity);
  // These lines have no semicolon, so the whole text is in form3.
  EXPECT_EQ(store.words[kWordCapacity].form3.View(), "woord15000");
  EXPECT_EQ(store.placeCount, kPlaceCapacity);
  EXPECT_EQ(store.places[kPlaceCapacity].dialectName.View(), "25000");
  EXPECT_EQ(host.events,
            (std::vector<std::string>{
                "\"woordenboek.wbx\" bevat meer dan 15000 woorden; de woorden vanaf regel 15003 "
                "zijn niet geladen.",
                "\"plaatsnamen.wbx\" bevat meer dan 25000 plaatsnamen; de plaatsnamen vanaf regel "
                "25001 zijn niet geladen."}));

  // Lines beyond the capacity are still decoded: a bad one there is still an error.
  words += "4G\r\n";
  EXPECT_EQ(ErrorOf([&] { LoadWords(words, "woordenboek.wbx", store, host); }),
            "\"woordenboek.wbx\", regel 15006: \"4G\" (teken 1) is geen hexadecimaal "
            "getal.");
  EXPECT_EQ(ErrorOf([&] { LoadWords(words, "woordenboek.wbx", store, host, "woordenboek.csv"); }),
            "\"woordenboek.wbx\", regel 15006 (woordenboek.csv, regel 15006): \"4G\" (teken 1) is "
            "geen hexadecimaal getal.");
}

// Holds one folder, store and host per test. A test writes the files it wants, often a good set
// that it then spoils in one place, and calls Load, which gives the error text or "".
class LoadStoreTest : public testing::Test {
 protected:
  void Write(const char* name, const std::string& bytes) { WriteBytes(dir_ / name, bytes); }
  std::string Load() {
    return ErrorOf([&] { LoadStore(dir_.path(), store_, host_); });
  }
  void WriteAllThree() {
    Write(kPlaceFileName, Encoded({"Maastricht;Mestreech", "Sittard;Zittesj"}));
    Write(kSoundFileName, Encoded({"**", "oa", "ao", "**", "ie"}));
    // "abc" is too short for an entry, so this file gives two words, not three.
    Write(kWordFileName, WordFile({"hoes;;;;hoezer;;hoeske;;;huis;", "abc", "moel;;;;;;;;;mond;"}));
  }
  // How many places, sound groups and words the store holds: the loading's order.
  std::array<int, 3> Filled() const {
    return {store_.placeCount, store_.groupCount, store_.wordCount};
  }

  TempDir dir_;
  WordStore store_;
  RecordingHost host_;
};

TEST_F(LoadStoreTest, LoadsHandMadeEncodedFiles) {
  WriteAllThree();
  EXPECT_EQ(Load(), "");
  EXPECT_TRUE(host_.events.empty());
  EXPECT_EQ(store_.placeCount, 2);
  EXPECT_EQ(store_.places[2].dialectName.View(), "Zittesj");
  EXPECT_EQ(store_.groupCount, 2);
  EXPECT_EQ(store_.wordCount, 2);
  EXPECT_EQ(store_.words[1].form2.View(), "hoeske");
  EXPECT_EQ(store_.words[2].dutch.View(), "mond");
  // The total fits the headwords plus their filled forms: "hoes", "hoezer" and "hoeske" for the
  // first word and "moel" for the second. The Dutch words are not in it.
  EXPECT_EQ(CountForms(store_), 4);
  EXPECT_EQ(store_.formCount, 0);  // only the info window sets it
}

TEST_F(LoadStoreTest, ConvertsSourcesFirst) {
  WriteAllThree();
  // UTF-8 in the source, while the store must hold the same letters as the single bytes E4 and F6.
  const std::string wordSource = "Kop\r\nsjp\xC3\xA4\xC3\xB6s;;;;;;;;;spelen;\r\n";
  Write(kWordSourceName, wordSource);
  Write(kPlaceSourceName, "Hoensbroek;Hoensbrook");
  EXPECT_EQ(Load(), "");
  // The encoded file written above had two words; finding one shows that the new conversion was
  // loaded and not the old file.
  EXPECT_EQ(store_.wordCount, 1);
  EXPECT_EQ(store_.words[1].headword.View(), "sjp\xE4\xF6s");
  EXPECT_EQ(store_.placeCount, 1);
  EXPECT_EQ(store_.groupCount, 2);  // no source: the encoded file is used as it is
  EXPECT_EQ(ReadBytes(dir_ / kWordSourceName), wordSource);
  EXPECT_EQ(ReadBytes(dir_ / kPlaceFileName), Encoded({"Hoensbroek;Hoensbrook"}));
}

TEST_F(LoadStoreTest, AllFilesMissing) {
  store_.wordCount = 3;  // whatever a store held before, a failed loading leaves no table filled
  EXPECT_EQ(Load(),
            "Het bestand \"plaatsnamen.wbx\" kan niet worden geopend: het bestand bestaat niet.");
  // Three notices come before the error, words first, although the thrown error is about the
  // places, the first table to be loaded. So the check for missing files covers all three before
  // any is read.
  EXPECT_EQ(host_.events,
            (std::vector<std::string>{"Brimmels woordenboek niet gevonden !", "<close>",
                                      "Rijmwoorden niet gevonden !", "<close>",
                                      "Plaatsnamen bestand niet gevonden !", "<close>"}));
  EXPECT_EQ(Filled(), (std::array{0, 0, 0}));
}

TEST_F(LoadStoreTest, MissingWordFileEndsTheLoadingAfterTheOthers) {
  WriteAllThree();
  std::filesystem::remove(dir_ / kWordFileName);
  EXPECT_EQ(Load(),
            "Het bestand \"woordenboek.wbx\" kan niet worden geopend: het bestand bestaat niet.");
  EXPECT_EQ(host_.events,
            (std::vector<std::string>{"Brimmels woordenboek niet gevonden !", "<close>"}));
  // The notice comes early, yet places and sound groups are still loaded before the missing word
  // file ends it.
  EXPECT_EQ(Filled(), (std::array{2, 2, 0}));
}

TEST_F(LoadStoreTest, FolderWhereAFileShouldBe) {
  WriteAllThree();
  std::filesystem::remove(dir_ / kSoundFileName);
  std::filesystem::create_directory(dir_ / kSoundFileName);
  EXPECT_EQ(Load(), "Het bestand \"rijmwoorden.wbx\" kan niet worden gelezen: het is een map.");
  EXPECT_EQ(host_.events, (std::vector<std::string>{"Rijmwoorden niet gevonden !", "<close>"}));
  // The word file is in order but its turn never comes, because the sound file before it already
  // threw. For the user's notice a folder counts as a file not found; the error is more exact.
  EXPECT_EQ(Filled(), (std::array{2, 0, 0}));
}

TEST_F(LoadStoreTest, UnreadableFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  WriteAllThree();
  // The file does exist, so the error must speak of access and not of a missing file.
  std::filesystem::permissions(dir_ / kPlaceFileName, std::filesystem::perms::none);
  EXPECT_EQ(Load(), "Het bestand \"plaatsnamen.wbx\" kan niet worden geopend: geen toegang.");
  EXPECT_EQ(store_.placeCount, 0);
}

// A word list as people save it, through the whole loading: the encoded file written, the
// headword and Dutch word of every entry loaded (as UTF-8), and what the user is told.
TEST(LoadStoreSources, WordListsAsTheyAreSaved) {
  const std::string utf8List =
      "kop\r\nd\xE2\x80\x99r huus;;;;;;;;;het huis;\r\nvief;;;;;;;;;\xE2\x82\xAC 5;\r\n";
  const std::string cp1252List = "kop\r\nd\x92r huus;;;;;;;;;het huis;\r\nvief;;;;;;;;;\x80 5;\r\n";
  const std::string encodedList =
      "6B6F70\r\n64927220687575733B3B3B3B3B3B3B3B3B68657420687569733B\r\n"
      "766965663B3B3B3B3B3B3B3B3B8020353B\r\n";
  const Fields listTexts = {"d\xE2\x80\x99r huus|het huis", "vief|\xE2\x82\xAC 5"};
  const std::string oldEncoded = WordFile({"oud;;;;;;;;;oud;"});
  enum class Kind { File, Folder, Pipe };
  const struct {
    const char* name;
    Kind kind;
    std::string source;
    std::string encoded;  // woordenboek.wbx afterwards
    Fields texts;
    std::vector<std::string> events{};
    std::string error{};
  } cases[] = {
      {"Utf8WithApostropheAndEuro", Kind::File, utf8List, encodedList, listTexts},
      {"Windows1252WithTheSameText", Kind::File, cp1252List, encodedList, listTexts},
      {"ByteOrderMarkBeforeLatin1",
       Kind::File,
       "\xEF\xBB\xBFkop\r\nk\xF6\xF6k;;;;;;;;;koken;\r\n",
       "6B6F70\r\n6BF6F66B3B3B3B3B3B3B3B3B3B6B6F6B656E3B\r\n",
       {"k\xC3\xB6\xC3\xB6k|koken"}},
      // A UTF-8 list with a line saved in Windows-1252: each line keeps its accents.
      {"Windows1252LineInUtf8",
       Kind::File,
       "kop\r\nzie\xC3\xAB;;;;;;;;;zee\xC3\xABn;\r\nk\xF6\xF6k;;;;;;;;;koken;\r\n",
       "6B6F70\r\n7A6965EB3B3B3B3B3B3B3B3B3B7A6565EB6E3B\r\n"
       "6BF6F66B3B3B3B3B3B3B3B3B3B6B6F6B656E3B\r\n",
       {"zie\xC3\xAB|zee\xC3\xABn", "k\xC3\xB6\xC3\xB6k|koken"}},
      // Lines that end in CR alone are one line, the header: the start says so.
      {"CrAloneGivesNoWord",
       Kind::File,
       "kop\rvief;;;;;;;;;vijf;\r",
       "6B6F70766965663B3B3B3B3B3B3B3B3B76696A663B\r\n",
       {},
       {"\"woordenboek.csv\" is niet leeg, maar er is geen enkel woord uit geladen. Zijn regels "
        "eindigen op CR alleen, een regeleinde dat het programma niet kent: zo is het hele "
        "bestand één regel. Bewaar het met LF of CR LF als regeleinde. \"zizu controleer\" zegt "
        "wat er aan de lijst mankeert."}},
      {"LineWithAnEmoji",
       Kind::File,
       "kop\r\nlach \xF0\x9F\x98\x80;;;;;;;;;lachen;\r\nvief;;;;;;;;;\xE2\x82\xAC 5;\r\n",
       "6B6F70\r\n6C616368203F3B3B3B3B3B3B3B3B3B6C616368656E3B\r\n"
       "766965663B3B3B3B3B3B3B3B3B8020353B\r\n",
       {"lach ?|lachen", "vief|\xE2\x82\xAC 5"},
       {"\"woordenboek.csv\": tekens die niet in Windows-1252 passen zijn vervangen door \"?\"; de "
        "rest is geladen.\nregel 2: \"\xF0\x9F\x98\x80\" (U+1F600)"}},
      // A source that cannot be read leaves the encoded file there to be loaded, and says so.
      {"FolderAsSource",
       Kind::Folder,
       "",
       oldEncoded,
       {"oud|oud"},
       {"Het bestand \"woordenboek.csv\" kan niet worden gelezen: het is een map. Het bestaande "
        "woordenboek.wbx is geladen."}},
      {"PipeAsSource",
       Kind::Pipe,
       "",
       oldEncoded,
       {"oud|oud"},
       {"Het bestand \"woordenboek.csv\" kan niet worden gelezen: het is geen gewoon bestand. "
        "Het bestaande woordenboek.wbx is geladen."}},
      // A list saved as UTF-16 is never converted: the encoded file there is loaded.
      {"Utf16WithoutMark",
       Kind::File,
       std::string("k\0o\0p\0\r\0\n\0h\0o\0e\0s\0;\0;\0", 22),
       oldEncoded,
       {"oud|oud"},
       {"woordenboek.csv is opgeslagen als UTF-16; sla het op als UTF-8 of Windows-1252. Het "
        "bestaande woordenboek.wbx is geladen."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteBytes(dir / kPlaceFileName, Encoded({"Echt;Ech"}));
    WriteBytes(dir / kSoundFileName, Encoded({"**", "oa"}));
    WriteBytes(dir / kWordFileName, oldEncoded);
    const std::filesystem::path source = dir / kWordSourceName;
    if (c.kind == Kind::File) WriteBytes(source, c.source);
    if (c.kind == Kind::Folder) std::filesystem::create_directory(source);
    if (c.kind == Kind::Pipe) {
      ASSERT_EQ(mkfifo(source.c_str(), 0644), 0);
    }
    WordStore store;
    RecordingHost host;

    EXPECT_EQ(ErrorOf([&] { LoadStore(dir.path(), store, host); }), c.error);
    EXPECT_EQ(ReadBytes(dir / kWordFileName), c.encoded);
    Fields texts;
    for (int k = 1; k <= store.wordCount; ++k) {
      texts.push_back(Cp1252ToUtf8(store.words[k].headword.View()) + "|" +
                      Cp1252ToUtf8(store.words[k].dutch.View()));
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(host.events, c.events);
    if (c.kind == Kind::File) {
      EXPECT_EQ(ReadBytes(source), c.source);
    }
  }
}

TEST_F(LoadStoreTest, BadLineInTheMiddleKeepsWhatCameBefore) {
  const struct {
    const char* file;
    std::string bad;
    std::string message;
    // How far the loading gets in each case, with index as the expected number of words. A bad
    // place file leaves 1, 0 and 0: "A;B" is kept, while "C;D" and the later tables are not
    // reached. A bad sound file leaves both places and its first group, and a bad word file leaves
    // everything up to "hoes". The character in the message is where the bad pair starts: "6F 61"
    // splits into "6F" and " 6", the latter at character 3.
    int placeCount, groupCount, index;
  } cases[] = {
      {kPlaceFileName, Encoded({"A;B"}) + "4G\r\n" + Encoded({"C;D"}),
       "\"plaatsnamen.wbx\", regel 2: \"4G\" (teken 1) is geen hexadecimaal getal.", 1, 0, 0},
      {kSoundFileName, Encoded({"**", "oa"}) + "6F 61\r\n" + Encoded({"ie"}),
       "\"rijmwoorden.wbx\", regel 3: \" 6\" (teken 3) is geen hexadecimaal getal.", 2, 1, 0},
      {kWordFileName, WordFile({"hoes;;;;;;;;;huis;"}) + "616263646566X7\r\n",
       "\"woordenboek.wbx\", regel 3: \"X7\" (teken 13) is geen hexadecimaal getal.", 2, 2, 1},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WordStore store;
    RecordingHost host;
    WriteBytes(dir / kPlaceFileName, Encoded({"Maastricht;Mestreech", "Sittard;Zittesj"}));
    WriteBytes(dir / kSoundFileName, Encoded({"**", "oa", "ao", "**", "ie"}));
    WriteBytes(dir / kWordFileName, WordFile({"hoes;;;;;;;;;huis;", "moel;;;;;;;;;mond;"}));
    // Replaces one of the three good files just written, so the other two show how far the loading
    // came.
    WriteBytes(dir / c.file, c.bad);
    EXPECT_EQ(ErrorOf([&] { LoadStore(dir.path(), store, host); }), c.message);
    // A line that cannot be decoded is reported by the error alone, without a notice through the
    // host.
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(store.placeCount, c.placeCount) << c.file;
    EXPECT_EQ(store.groupCount, c.groupCount) << c.file;
    EXPECT_EQ(store.wordCount, c.index) << c.file;
  }
}

// A disk too full for the encoded files: every list is loaded straight from its source, one
// message names every file that could not be written, and nothing of the folder changes (an old
// encoded file keeps its bytes, no temporary file is left).
TEST(LoadStoreUnwritable, FullDiskLoadsFromTheSourcesAndSaysSoOnce) {
  TempDir dir;
  WriteBytes(dir / kWordSourceName, "kop\r\nhoes;;;;;;;;;huis;\r\nkat;;;;;;;;;kat;\r\n");
  WriteBytes(dir / kSoundSourceName, "**\r\noa\r\n**\r\nie\r\n");
  WriteBytes(dir / kPlaceSourceName, "Echt;Ech\r\n");
  const std::string oldWords = Encoded({"kop", "oud;;;;;;;;;oud;"});
  WriteBytes(dir / kWordFileName, oldWords);
  WordStore store;
  RecordingHost host;
  {
    const test::FileSizeLimit full(0);
    LoadStore(dir.path(), store, host);
  }
  EXPECT_EQ(store.wordCount, 2);
  EXPECT_EQ(store.words[1].headword.View(), "hoes");
  EXPECT_EQ(store.groupCount, 2);
  EXPECT_EQ(store.placeCount, 1);
  EXPECT_EQ(host.closeRequests, 0);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(MessageLines(host.messages[0]),
            (std::vector<std::string>{
                "Het bestand \"woordenboek.wbx\" kan niet worden geschreven: het bestand wordt te "
                "groot.",
                "Het bestand \"rijmwoorden.wbx\" kan niet worden geschreven: het bestand wordt te "
                "groot.",
                "Het bestand \"plaatsnamen.wbx\" kan niet worden geschreven: het bestand wordt te "
                "groot.",
                "Wat in woordenboek.csv, rijmwoorden.txt en plaatsnamen.csv staat, is daarom "
                "rechtstreeks geladen; de volgende start probeert het opnieuw."}));
  EXPECT_EQ(ReadBytes(dir / kWordFileName), oldWords);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 4);
}

// A source larger than what the conversion keeps in memory is read back from its encoded file:
// the same lines, the same messages, naming the source's lines too.
TEST(LoadStoreSources, LargeSourceIsReadBackFromItsEncodedFile) {
  TempDir dir;
  std::string words = "kop\r\n";
  const std::string tail(60, 'x');
  int lines = 0;
  while (words.size() <= kPlainKept + kPlainKept / 4) {
    ++lines;
    words += Numbered("w", lines) + ";;;;;;;;;" + Numbered("nl", lines) + ";" + tail + "\r\n";
  }
  WriteBytes(dir / kWordSourceName, words);
  WriteBytes(dir / kSoundSourceName, "**\r\noa\r\n");
  WriteBytes(dir / kPlaceSourceName, "Echt;Ech\r\n");
  std::string kept = "unchanged";
  ConvertSourceFile(dir / kWordSourceName, dir / kWordFileName, nullptr, &kept);
  EXPECT_TRUE(kept.empty()) << kept.size() << " bytes kept";

  WordStore store;
  RecordingHost host;
  LoadStore(dir.path(), store, host);
  ASSERT_GT(lines, kWordCapacity);
  EXPECT_EQ(store.wordCount, kWordCapacity);
  EXPECT_EQ(store.words[kWordCapacity].headword.View(), Numbered("w", kWordCapacity));
  EXPECT_EQ(store.words[kWordCapacity].dutch.View(), Numbered("nl", kWordCapacity));
  EXPECT_EQ(host.events, (std::vector<std::string>{
                             "\"woordenboek.wbx\" bevat meer dan 15000 woorden; de woorden vanaf "
                             "regel 15002 (woordenboek.csv, regel 15002) zijn niet geladen."}));
}

}  // namespace
}  // namespace zizu
