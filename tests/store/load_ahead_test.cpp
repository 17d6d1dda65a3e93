// The ways of loading that must give the same store: the loading on a thread of its own against
// LoadStore on the caller's thread, over every broken data folder of the loading table (the same
// messages and close requests in the same order, the same error, the same tables); and tables
// loaded from the sources just converted against the same tables loaded from the encoded files.

#include "store/load_ahead.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "store/broken_data_cases.h"
#include "store/errors.h"
#include "support/bytes.h"
#include "support/recording_host.h"

namespace zizu {
namespace {

using namespace test;  // the table of broken data folders

// Every text of the store's filled entries, one line an entry, and its counters.
std::string Contents(const WordStore& store) {
  std::string out = std::to_string(store.wordCount) + " " + std::to_string(store.placeCount) + " " +
                    std::to_string(store.groupCount) + "\n";
  for (int i = 1; i <= store.wordCount; ++i) {
    const WordEntry& e = store.words[i];
    for (auto text :
         {e.headword.View(), e.column2.View(), e.qualifier.View(), e.headwordAddition.View(),
          e.form1.View(), e.form1Addition.View(), e.form2.View(), e.form2Addition.View(),
          e.column9.View(), e.dutch.View(), e.form3.View()}) {
      out.append(text).push_back(';');
    }
    out += '\n';
  }
  for (int i = 1; i <= store.placeCount; ++i) {
    out.append(store.places[i].dutchName.View()).push_back(';');
    out.append(store.places[i].dialectName.View()).push_back('\n');
  }
  for (int group = 1; group <= kGroupCapacity; ++group) {
    for (int slot = 1; slot <= kGroupSlots; ++slot) {
      out.append(store.soundGroups.At(group, slot).View()).push_back(',');
    }
  }
  return out;
}

struct Loaded {
  std::vector<std::string> events;  // messages and close requests, the root written as "ROOT"
  std::string error;                // what() of the error, the root written as "ROOT"
  std::string contents;
};

std::string WithoutRoot(std::string text, const std::string& root) {
  for (std::size_t at; (at = text.find(root)) != std::string::npos;) {
    text.replace(at, root.size(), "ROOT");
  }
  return text;
}

// Sets up the case in a folder of its own and loads it with `load`.
template <typename Load>
Loaded LoadCase(const BrokenDataCase& c, Load load) {
  TempRoot root;
  c.setup(root.Data(), root.Outside());
  WordStore store;
  RecordingHost host;
  Loaded out;
  try {
    load(root.Data(), store, host);
  } catch (const ZizuError& e) {
    out.error = WithoutRoot(e.what(), root.Root().string());
  }
  for (const std::string& event : host.events) {
    out.events.push_back(WithoutRoot(event, root.Root().string()));
  }
  out.contents = Contents(store);
  return out;
}

class LoadAheadCase : public ::testing::TestWithParam<BrokenDataCase> {};

TEST_P(LoadAheadCase, GivesWhatLoadStoreGives) {
  const BrokenDataCase& c = GetParam();
  if (c.needsNonRoot && geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its mode";
  const Loaded here = LoadCase(c, [](const fs::path& dir, WordStore& store, LoadHost& host) {
    LoadStore(dir, store, host);
  });
  const Loaded ahead = LoadCase(c, [](const fs::path& dir, WordStore& store, LoadHost& host) {
    LoadAhead loading(dir);
    loading.Finish(store, host);
  });
  EXPECT_EQ(ahead.events, here.events);
  EXPECT_EQ(ahead.error, here.error);
  EXPECT_EQ(ahead.error.empty(), c.failure == Failure::None) << ahead.error;
  EXPECT_TRUE(ahead.contents == here.contents);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadAheadCase, ::testing::ValuesIn(BrokenDataCases()), CaseName);

// Loads `dir` once with its sources, which are converted, and once more with only the encoded files
// the first loading wrote: both give the same tables.
void ExpectSameAsFromEncodedFiles(const fs::path& dir) {
  WordStore converted;
  RecordingHost host;
  LoadStore(dir, converted, host);
  for (const char* source : {kWordSourceName, kSoundSourceName, kPlaceSourceName}) {
    fs::remove(dir / source);
  }
  WordStore encoded;
  LoadStore(dir, encoded, host);
  EXPECT_TRUE(Contents(converted) == Contents(encoded));
}

TEST(LoadFromSources, SampleDataAsFromEncodedFiles) {
  TempRoot root;
  for (const char* source : {kWordSourceName, kSoundSourceName, kPlaceSourceName}) {
    fs::copy_file(fs::path(ZIZU_SAMPLE_DATA_DIR) / source, root.Data() / source);
  }
  ExpectSameAsFromEncodedFiles(root.Data());
}

// The ends of a source the line splitting must treat alike in both ways: no text, a header line
// alone with or without its line end, CR alone, byte 26, a last line without an end, characters
// that become "?".
TEST(LoadFromSources, EdgesOfTheTextAsFromEncodedFiles) {
  const std::string texts[] = {
      "",
      "Kop",
      "Kop\r\n",
      "Kop\r\nhoes;;;;hoezer;;hoeske;;;huis;\r\n\r\nmoel;;;;;;;;;mond;",
      "Kop\nhoes;;;;;;;;;huis;\rabc\r\n\x1Avergeten;;;;;;;;;weg;\n",
      "**\noa\r\n\r\nao\n**\nie",
      "Kop\nsj\xC3\xAB\xE2\x82\xAC\xF0\x9F\x98\x80;;;;;;;;;huis;\n",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(testing::PrintToString(text));
    TempRoot root;
    for (const char* source : {kWordSourceName, kSoundSourceName, kPlaceSourceName}) {
      WriteBytes(root.Data() / source, text);
    }
    ExpectSameAsFromEncodedFiles(root.Data());
  }
}

// Without Finish the loading is still waited for: once the LoadAhead is gone, the conversion of
// the plain sources (the loading's last writes) has ended and its files stand complete.
TEST(LoadAhead, WaitsForTheLoadingWhenNotFinished) {
  TempRoot root;
  std::string words = "Kop\r\n";
  for (int i = 0; i < 10000; ++i) words += "hoes" + std::to_string(i) + ";;;;;;;;;huis;\r\n";
  WriteBytes(root.Data() / kWordSourceName, words);
  WriteBytes(root.Data() / kSoundSourceName, "**\r\noa\r\n");
  WriteBytes(root.Data() / kPlaceSourceName, "Heerlen;Heale\r\n");
  { LoadAhead loading(root.Data()); }  // its messages are kept, never shown
  for (const char* file : {kWordFileName, kSoundFileName, kPlaceFileName}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(root.Data() / file)) << file;
  }
  WordStore store;
  RecordingHost host;
  LoadStore(root.Data(), store, host);  // from the encoded files the loading left
  EXPECT_EQ(store.wordCount, 10000);
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace zizu
