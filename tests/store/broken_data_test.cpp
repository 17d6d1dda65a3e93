// Broken data folders loaded through LoadStore: what is stored, what the user is told, and that
// no source and nothing outside the data folder changes.

#include <gtest/gtest.h>
#include <unistd.h>

#include "store/broken_data_cases.h"
#include "store/errors.h"
#include "store/store_loader.h"
#include "support/recording_host.h"

namespace zizu {
namespace {

using namespace test;  // the table of broken data folders

// The defaults describe a load that threw nothing.
struct Outcome {
  Failure failure = Failure::None;
  std::string what;
  std::string file;
  long line = 0;
};

// Turns the two expected error types into a value, so the store and the messages can still be
// compared after a failed load. An exception of another type passes through to the test.
Outcome Load(const fs::path& dir, WordStore& store, LoadHost& host) {
  Outcome out;
  try {
    LoadStore(dir, store, host);
  } catch (const ConversionError& e) {
    out = {Failure::Conversion, e.what(), e.File(), e.Line()};
  } catch (const IoError& e) {
    out = {Failure::Io, e.what(), e.File(), e.Line()};
  }
  return out;
}

// Compares only the last part of the path, so a case needs no folder in errorFile. The line must
// match in every case, but its number is sought in the text only when it is above 0.
void ExpectNamesFileAndLine(const BrokenDataCase& c, const Outcome& got) {
  EXPECT_EQ(fs::path(got.file).filename().string(), c.errorFile) << got.what;
  EXPECT_NE(got.what.find(c.errorFile), std::string::npos) << got.what;
  EXPECT_EQ(got.line, c.errorLine) << got.what;
  if (c.errorLine > 0) {
    EXPECT_NE(got.what.find(std::to_string(c.errorLine)), std::string::npos) << got.what;
  }
  if (!c.errorMentions.empty()) {
    bool mentioned = false;
    // One of the pieces is enough: the flag stays true once a piece is found.
    for (const std::string& piece : c.errorMentions) {
      mentioned = mentioned || got.what.find(piece) != std::string::npos;
    }
    EXPECT_TRUE(mentioned) << got.what;
  }
}

class BrokenDataLoad : public ::testing::TestWithParam<BrokenDataCase> {};

TEST_P(BrokenDataLoad, StoresWhatFitsAndNamesTheFile) {
  const BrokenDataCase& c = GetParam();
  if (c.needsNonRoot && geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its mode";
  TempRoot root;
  c.setup(root.Data(), root.Outside());
  const std::vector<std::string> rewritable = RewritableFiles(root.Data(), c);
  // Taken after the setup, so the case's own files belong to the starting state; both snapshots
  // get the same list of rewritable files.
  const auto before = Snapshot(root.Root(), rewritable);

  WordStore store;
  RecordingHost host;
  const Outcome got = Load(root.Data(), store, host);

  EXPECT_EQ(got.failure, c.failure) << got.what;
  if (c.failure != Failure::None && got.failure == c.failure) ExpectNamesFileAndLine(c, got);
  EXPECT_EQ(store.wordCount, c.words);
  EXPECT_EQ(store.placeCount, c.places);
  EXPECT_EQ(store.groupCount, c.groups);
  // A different count ends the test here, because the loop indexes host.messages up to the size of
  // c.messages.
  ASSERT_EQ(host.messages.size(), c.messages.size()) << Readable(host.messages);
  for (std::size_t i = 0; i < c.messages.size(); ++i) {
    EXPECT_TRUE(MessageHas(host.messages[i], c.messages[i])) << host.messages[i];
  }
  EXPECT_EQ(host.closeRequests, c.closeRequests);
  const auto changes = Changes(before, Snapshot(root.Root(), rewritable));
  EXPECT_TRUE(changes.empty()) << Readable(changes);
  if (c.check) c.check(store, root.Data());
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenDataLoad, ::testing::ValuesIn(BrokenDataCases()), CaseName);

}  // namespace
}  // namespace zizu
