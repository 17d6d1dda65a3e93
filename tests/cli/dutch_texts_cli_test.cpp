// The texts a user reads are Dutch: the help and usage of zizu, every message of the loading over
// the broken data folders, and every finding of the source check hold none of the English words
// that a rename of the program's own terms can leave behind.

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "store/broken_data_cases.h"
#include "store/errors.h"
#include "store/source_check.h"
#include "store/source_fault_cases.h"
#include "support/recording_host.h"
#include "support/zizu_process.h"

namespace zizu {
namespace {

using namespace test;

// English words of the program's own terms; each is no Dutch word that a message would use.
const std::set<std::string> kEnglishWords = {
    "words",   "places", "place",   "entries", "entry",   "list",    "lists",  "file",
    "files",   "line",   "lines",   "groups",  "group",   "members", "member", "column",
    "columns", "source", "sources", "encoded", "missing", "found",   "error",  "header",
    "the",     "and",    "not",     "cannot",  "capacity"};

// The English words of `text`, read as words of letters (any byte beyond ASCII counting as one, so
// that "beëindigt" stays one word).
std::vector<std::string> EnglishWordsIn(const std::string& text) {
  std::vector<std::string> found;
  std::string word;
  const auto endWord = [&] {
    if (kEnglishWords.count(word) != 0) found.push_back(word);
    word.clear();
  };
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalpha(byte) != 0 || byte >= 0x80) {
      word += static_cast<char>(std::tolower(byte));
    } else {
      endWord();
    }
  }
  endWord();
  return found;
}

// Every message the loading shows for the folder, its error, and every finding of its check.
void CollectFolderTexts(const fs::path& dir, std::vector<std::string>& texts) {
  WordStore store;
  RecordingHost host;
  try {
    LoadStore(dir, store, host);
  } catch (const ZizuError& error) {
    texts.push_back(error.what());
  }
  texts.insert(texts.end(), host.messages.begin(), host.messages.end());
  CheckSources(dir, [&texts](const SourceFinding& f) { texts.push_back(FindingLine(f)); });
}

TEST(DutchTexts, HelpLoadingAndCheckHoldNoEnglishWords) {
  std::vector<std::string> texts;
  texts.push_back(RunZizu({"--help"}).out);
  texts.push_back(RunZizu({}).err);
  for (const BrokenDataCase& c : BrokenDataCases()) {
    TempRoot root;
    c.setup(root.Data(), root.Outside());
    CollectFolderTexts(root.Data(), texts);
  }
  {
    TempRoot root;
    WriteSourceFaultCases(root.Data());
    CollectFolderTexts(root.Data(), texts);
  }
  {
    // A source that is a link to nothing, and a list missing with its encoded file.
    TempRoot root;
    PutSampleSources(root.Data());
    fs::remove(root.Data() / kPlaceSourceName);
    fs::create_symlink("weg.csv", root.Data() / kPlaceSourceName);
    fs::remove(root.Data() / kSoundSourceName);
    CollectFolderTexts(root.Data(), texts);
  }
  ASSERT_GT(texts.size(), 100u);
  for (const std::string& text : texts) {
    EXPECT_TRUE(EnglishWordsIn(text).empty())
        << "English word \"" << EnglishWordsIn(text).front() << "\" in:\n"
        << text;
  }
}

}  // namespace
}  // namespace zizu
