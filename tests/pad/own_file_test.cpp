// The writer's own files shared by windows, instances and text editors: every change is made to
// the file as it stands, so that none is lost, and a change made elsewhere is seen.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "pad/own_counts.h"
#include "pad/own_words.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace zizu {
namespace {

using namespace std::string_view_literals;
using test::ReadBytes;
using test::WriteBytes;

// The `n`th word a process writes, its letter first ("aab").
std::u16string Word(char16_t letter, int n) {
  return {letter, static_cast<char16_t>(u'a' + n / 26), static_cast<char16_t>(u'a' + n % 26)};
}

class OwnFileTest : public ::testing::Test {
 protected:
  std::filesystem::path WordsPath() const { return dir_.path() / "eigen" / "eigen-woorden.txt"; }
  std::filesystem::path CountsPath() const { return dir_.path() / "eigen" / "lettergrepen.txt"; }

  test::TempDir dir_;
};

// Two windows (or instances) with the file read at their start: each one's change keeps the
// other's, and takes it in.
TEST_F(OwnFileTest, TwoWritersKeepEachOthersChanges) {
  OwnWords first;
  OwnWords second;
  first.Load(WordsPath());
  second.Load(WordsPath());
  EXPECT_EQ(first.Add(u"Zjoep"), "");
  EXPECT_EQ(second.Add(u"hoi"), "");
  EXPECT_EQ(second.Add(u"zjoep"), "") << "known by now: not written twice";
  EXPECT_EQ(ReadBytes(WordsPath()), "Zjoep\nhoi\n");
  EXPECT_TRUE(second.Contains(u"Zjoep"));
  EXPECT_FALSE(first.Contains(u"hoi")) << "not read again before its stamp is checked";
  EXPECT_TRUE(first.Refresh());
  EXPECT_TRUE(first.Contains(u"hoi"));
  EXPECT_FALSE(first.Refresh()) << "read already";

  OwnCounts one;
  OwnCounts other;
  one.Load(CountsPath());
  other.Load(CountsPath());
  EXPECT_EQ(one.Set(u"hoi", 1), "");
  EXPECT_EQ(other.Set(u"jaor", 2), "");
  EXPECT_EQ(one.Remove(u"jaor"), "") << "a count given elsewhere is known to the file";
  EXPECT_EQ(other.Set(u"kump", 3), "");
  EXPECT_EQ(ReadBytes(CountsPath()), "hoi\t1\nkump\t3\n");
  EXPECT_EQ(other.OwnCount(u"jaor"), SyllableCounts::kRulesCount);
  EXPECT_EQ(other.OwnCount(u"hoi"), 1);
  EXPECT_TRUE(one.Refresh());
  EXPECT_EQ(one.OwnCount(u"kump"), 3);
}

// A text editor changes the files between the start and a change: its lines stay as it wrote
// them (its line ends too), and are used after the stamp is checked.
TEST_F(OwnFileTest, AnEditInBetweenIsKeptAndSeen) {
  std::filesystem::create_directories(WordsPath().parent_path());
  WriteBytes(WordsPath(), "hoi\n");
  WriteBytes(CountsPath(), "hoi\t2\n");
  OwnWords words;
  OwnCounts counts;
  words.Load(WordsPath());
  counts.Load(CountsPath());

  WriteBytes(WordsPath(), "\xEF\xBB\xBFhoi\rZjoep\r");
  WriteBytes(CountsPath(), "hoi\t2\r\nZjoep\t3\r\n");
  EXPECT_FALSE(words.Contains(u"zjoep"));
  EXPECT_TRUE(words.Refresh());
  EXPECT_TRUE(words.Contains(u"zjoep"));
  EXPECT_TRUE(counts.Refresh());
  EXPECT_EQ(counts.OwnCount(u"zjoep"), 3);

  WriteBytes(WordsPath(), "\xEF\xBB\xBFhoi\rZjoep\rjaor");
  WriteBytes(CountsPath(), "hoi\t2\r\nZjoep\t3\r\njaor\t1");
  EXPECT_EQ(words.Add(u"kump"), "");
  EXPECT_EQ(counts.Set(u"hoi", 1), "");
  EXPECT_EQ(ReadBytes(WordsPath()), "\xEF\xBB\xBFhoi\rZjoep\rjaor\rkump\r");
  EXPECT_EQ(ReadBytes(CountsPath()), "hoi\t1\r\nZjoep\t3\r\njaor\t1\r\n");
  EXPECT_TRUE(words.Contains(u"jaor"));
  EXPECT_EQ(counts.OwnCount(u"jaor"), 1);
}

// Two processes changing the files at once, each many times: the lock beside each file holds
// across the renames of the safe write, so that no change is lost.
TEST_F(OwnFileTest, TwoProcessesAtOnceLoseNothing) {
  constexpr int kChanges = 60;
  const auto writer = [this](int process) {
    OwnWords words;
    OwnCounts counts;
    words.Load(WordsPath());
    counts.Load(CountsPath());
    for (int i = 0; i < kChanges; ++i) {
      const std::u16string word16 = Word(process == 0 ? u'a' : u'b', i);
      if (!words.Add(word16).empty() || !counts.Set(word16, 1 + i % 9).empty()) return 1;
    }
    return 0;
  };
  std::vector<pid_t> children;
  for (int process = 0; process < 2; ++process) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(writer(process));
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  OwnWords words;
  OwnCounts counts;
  words.Load(WordsPath());
  counts.Load(CountsPath());
  const std::string wordBytes = ReadBytes(WordsPath());
  EXPECT_EQ(std::count(wordBytes.begin(), wordBytes.end(), '\n'), 2 * kChanges);
  for (const char16_t process : {u'a', u'b'}) {
    for (int i = 0; i < kChanges; ++i) {
      const std::u16string word = Word(process, i);
      EXPECT_TRUE(words.Contains(word)) << i;
      EXPECT_EQ(counts.OwnCount(word), 1 + i % 9) << i;
    }
  }
}

// What stands in the place of either file but cannot be read as one is named the same way for
// both, never waited on (a FIFO), never written over, and nothing of it is used.
TEST_F(OwnFileTest, WhatCannotBeReadIsNamedAlikeForBothFiles) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    std::string reason;
    bool needsNonRoot = false;
  } cases[] = {
      {"a folder", [](const auto& path) { std::filesystem::create_directory(path); },
       "het is een map"},
      {"a FIFO", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
       "het is geen gewoon bestand"},
      {"a link to /dev/zero",
       [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
       "het is geen gewoon bestand"},
      {"a link to /dev/null",
       [](const auto& path) { std::filesystem::create_symlink("/dev/null", path); },
       "het is geen gewoon bestand"},
      {"a file without read permission",
       [](const auto& path) {
         WriteBytes(path, "hoi\t1\n");
         std::filesystem::permissions(path, std::filesystem::perms::none);
       },
       "geen toegang", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsNonRoot && ::geteuid() == 0) continue;  // root reads a file whatever its mode
    test::TempDir dir;
    const std::filesystem::path wordsPath = dir.path() / "eigen-woorden.txt";
    const std::filesystem::path countsPath = dir.path() / "lettergrepen.txt";
    c.make(wordsPath);
    c.make(countsPath);
    const auto problem = [&c](std::string_view what, const std::filesystem::path& path) {
      return std::string(what) + " in " + path.string() + " kunnen niet worden gelezen (" +
             c.reason + ") en worden niet gebruikt.";
    };
    OwnWords words;
    words.Load(wordsPath);
    EXPECT_TRUE(words.empty());
    EXPECT_EQ(words.problem(), problem("De eigen woorden", wordsPath));
    EXPECT_EQ(words.Add(u"hoi"), words.problem());
    OwnCounts counts;
    counts.Load(countsPath);
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(counts.problem(), problem("De eigen lettergrepen", countsPath));
    EXPECT_EQ(counts.Set(u"hoi", 2), counts.problem());
    EXPECT_EQ(counts.Remove(u"hoi"), counts.problem());
    for (const auto& path : {wordsPath, countsPath}) {
      EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)) &&
                   !c.needsNonRoot)
          << path << " was written over";
    }
  }
}

// Lines end at LF, CR LF and a lone CR in both files; a line that cannot be read is named by its
// number once, and the other lines are used.
TEST_F(OwnFileTest, LinesAreReadAlikeInBothFiles) {
  const struct {
    const char* name;
    std::string_view words;
    std::string_view counts;
    std::string wordsProblem;  // after "De eigen woorden in <path>"
    std::string countsProblem;
  } cases[] = {
      {"CR only", "hoi\rZjoep\r", "hoi\t1\rZjoep\t2\r", "", ""},
      {"mixed line ends, no last one", "hoi\r\nZjoep\rjaor", "hoi\t1\r\nZjoep\t2\njaor\t3", "", ""},
      {"not UTF-8 or a NUL byte", "hoi\rh\xF6i\rZjoep\rjaor\0\r"sv, "hoi\t1\rh\xF6i\t1\rZjoep\t2\r",
       ", regel 2: geen UTF-8-tekst; die regel wordt overgeslagen, net als 1 andere.",
       ", regel 2: geen woord, tab en aantal lettergrepen (1 tot 99); die regel wordt "
       "overgeslagen."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OwnWords words;
    words.Parse(c.words, "/eigen/eigen-woorden.txt");
    EXPECT_TRUE(words.Contains(u"hoi") && words.Contains(u"zjoep"));
    EXPECT_FALSE(words.Contains(u"h\u00F6i"));
    OwnCounts counts;
    counts.Parse(c.counts, "/eigen/lettergrepen.txt");
    EXPECT_EQ(counts.OwnCount(u"hoi"), 1);
    EXPECT_EQ(counts.OwnCount(u"zjoep"), 2);
    EXPECT_EQ(words.problem(),
              c.wordsProblem.empty()
                  ? ""
                  : "De eigen woorden in /eigen/eigen-woorden.txt" + c.wordsProblem);
    EXPECT_EQ(counts.problem(),
              c.countsProblem.empty()
                  ? ""
                  : "De eigen lettergrepen in /eigen/lettergrepen.txt" + c.countsProblem);
  }
}

// A writer that keeps the lock (stopped, or hanging on a slow disk) makes a change give up after
// a few seconds with a reason, rather than wait for ever; the file is left as it was.
TEST_F(OwnFileTest, ALockHeldElsewhereGivesUpWithAReason) {
  std::filesystem::create_directories(WordsPath().parent_path());
  WriteBytes(WordsPath(), "hoi\n");
  const int held = ::open((WordsPath().string() + ".lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  OwnWords words;
  words.Load(WordsPath());
  EXPECT_EQ(words.Add(u"Zjoep"), "Het woord kon niet worden bewaard in " + WordsPath().string() +
                                     ": een ander venster of programma schrijft het nog; probeer "
                                     "het opnieuw.");
  EXPECT_EQ(ReadBytes(WordsPath()), "hoi\n");
  ::close(held);
  EXPECT_EQ(words.Add(u"Zjoep"), "");
  EXPECT_EQ(ReadBytes(WordsPath()), "hoi\nZjoep\n");
}

}  // namespace
}  // namespace zizu
