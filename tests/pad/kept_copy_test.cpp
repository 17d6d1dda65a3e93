#include "pad/kept_copy.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "support/bytes.h"
#include "support/temp_dir.h"

namespace zizu {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// The format is "lf" in each copy made here, so the cases differ just in name, stamp, edited flag
// and text.
KeptCopy Named(std::string name, FileStamp stamp, bool edited, std::u16string text) {
  KeptCopy kept;
  kept.name = std::move(name);
  kept.file = stamp;
  kept.edited = edited;
  kept.format = "lf";
  kept.text = std::move(text);
  return kept;
}

TEST(KeptCopyTest, ComesBackWholeOrNotAtAll) {
  // The line break in the name and the U+2028 in the text would break an encoding that told its
  // fields apart by line ends.
  const KeptCopy kept = Named("/map/ge\ndicht.txt", StampOf("/nergens", "Det jaor\n"), true,
                              u"Det jaor\u00A0is\u2028kroa\n");
  const std::string bytes = EncodeKeptCopy(kept);
  KeptCopy back;
  ASSERT_TRUE(DecodeKeptCopy(bytes, back));
  EXPECT_EQ(back.name, kept.name);
  EXPECT_TRUE(back.file.SameContent(kept.file));
  EXPECT_EQ(back.file.modifiedNs, kept.file.modifiedNs);
  EXPECT_TRUE(back.edited);
  EXPECT_EQ(back.format, "lf");
  EXPECT_EQ(back.text, kept.text);
  // Every shorter piece, a byte more, and texts of other programs are refused.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    // Starts at size 0, the empty piece, and stops one byte short of the whole. The return value
    // alone is checked; back still holds the earlier copy going in.
    EXPECT_FALSE(DecodeKeptCopy(bytes.substr(0, size), back)) << size;
  }
  for (const std::string& other :
       {bytes + "x", std::string("Det jaor\nis kroa\n"), std::string()}) {
    EXPECT_FALSE(DecodeKeptCopy(other, back));
  }
}

TEST(KeptCopyTest, ARestoreNeverTakesAKeptTextForChangesOfAChangedFile) {
  // Both contents are nine bytes long, so a comparison by size alone could not tell saved from
  // changed.
  const FileStamp saved = StampOf("/nergens", "versie 1\n");
  const FileStamp changed = StampOf("/nergens", "versie 2\n");
  // A default stamp stands for a missing file; PlanRestore then gets a null text.
  const FileStamp gone;
  const std::u16string nowText = u"versie 2\n";
  const struct {
    const char* what;
    KeptCopy kept;
    FileStamp now;
    RestoreKind kind;
    bool saysWhy;  // the status line tells what happened to the file
  } cases[] = {
      {"empty pad", Named("", {}, false, u""), gone, RestoreKind::Nothing, false},
      {"text without a file", Named("", {}, true, u"kladje"), gone, RestoreKind::Unnamed, false},
      {"file without changes", Named("/g.txt", saved, false, u""), changed, RestoreKind::File,
       false},
      {"file without changes, gone", Named("/g.txt", saved, false, u""), gone, RestoreKind::Nothing,
       true},
      {"changes of the unchanged file", Named("/g.txt", saved, true, u"versie 1b\n"), saved,
       RestoreKind::Edits, false},
      {"changes of a file changed since", Named("/g.txt", saved, true, u"versie 1b\n"), changed,
       RestoreKind::Recovered, true},
      {"changes of a file gone since", Named("/g.txt", saved, true, u"versie 1b\n"), gone,
       RestoreKind::Recovered, true},
      {"the file now holds the kept text", Named("/g.txt", saved, true, u"versie 2\n"), changed,
       RestoreKind::File, false},
      {"earlier form, file as kept", Named("/g.txt", {}, true, u"versie 2\n"), changed,
       RestoreKind::File, false},
      {"earlier form, file differs", Named("/g.txt", {}, true, u"versie 1\n"), changed,
       RestoreKind::Recovered, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // nowText is the content behind changed. The row whose present stamp is saved gets it too, and
    // still expects Edits: there the matching stamp decides, not the text.
    const RestorePlan plan = PlanRestore(c.kept, c.now, c.now.known ? &nowText : nullptr);
    EXPECT_EQ(plan.kind, c.kind);
    EXPECT_EQ(!plan.reason.empty(), c.saysWhy);
  }
}

TEST(KeptCopyTest, EachWindowHasACopyOfItsOwnAndTheOthersAreListedOnce) {
  test::TempDir dir;
  const fs::path folder = dir / "staat";
  int error = 0;
  // The folder does not exist yet, so the first claim has to make it.
  KeptCopies first = ClaimKeptCopies(folder, error);
  ASSERT_TRUE(first.own.held()) << error;
  KeptCopies second = ClaimKeptCopies(folder, error);  // a second window while the first runs
  ASSERT_TRUE(second.own.held()) << error;
  EXPECT_NE(first.own.copyPath(), second.own.copyPath());
  EXPECT_FALSE(second.ownCopy);
  WriteBytes(first.own.copyPath(), EncodeKeptCopy(Named("", {}, true, u"eerste")));
  WriteBytes(second.own.copyPath(), EncodeKeptCopy(Named("", {}, true, u"tweede")));
  // The first was kept earlier than the second.
  const timespec older[2] = {{1'000'000, 0}, {1'000'000, 0}};
  // Sets both times to 1,000,000 seconds after the epoch, so the order of age does not depend on
  // how fast the two writes followed each other.
  utimensat(AT_FDCWD, first.own.copyPath().c_str(), older, 0);

  {
    // While the first window runs, a third start takes nothing of it.
    KeptCopies third = ClaimKeptCopies(folder, error);
    EXPECT_FALSE(third.ownCopy);
    EXPECT_TRUE(third.others.empty());
  }
  // Assigning an empty value gives up the claim, as closing the window would, while the written
  // copy stays on disk. Without these two lines the next claim would find neither text.
  first = {};
  second = {};
  WriteBytes(folder / "werkblad-7.bewaard", EncodeKeptCopy(Named("", {}, false, u"")));
  WriteBytes(folder / "werkblad-8.bewaard", "geen bewaarde tekst");
  KeptCopies later = ClaimKeptCopies(folder, error);
  ASSERT_TRUE(later.ownCopy);
  EXPECT_EQ(later.ownCopy->text, u"tweede");  // the newest
  // Four copies lie in the folder: "tweede" becomes the window's own, "eerste" is listed, the
  // empty one is deleted and the undecodable one is reported apart.
  ASSERT_EQ(later.others.size(), 1u);
  EXPECT_EQ(later.others[0].copy.text, u"eerste");
  EXPECT_FALSE(fs::exists(folder / "werkblad-7.bewaard"));  // empty: nothing to bring back
  ASSERT_EQ(later.unreadable.size(), 1u);
  EXPECT_EQ(ReadBytes(folder / "werkblad-8.bewaard"), "geen bewaarde tekst");  // left alone
  // A fourth start meanwhile finds neither.
  KeptCopies meanwhile = ClaimKeptCopies(folder, error);
  // later is still alive and holds the listed copy as well as its own, so neither is offered
  // twice.
  EXPECT_FALSE(meanwhile.ownCopy);
  EXPECT_TRUE(meanwhile.others.empty());
}

// A state folder the user may no longer write: the lock of a kept copy cannot be opened for
// writing, yet its text is found, with the reason, and no slot is held. Runs as an ordinary user
// (as root, in a child process that becomes one: root writes anywhere).
TEST(KeptCopyTest, ACopyInAFolderThatCannotBeWrittenIsStillFound) {
  test::TempDir dir;
  const fs::path folder = dir / "state";
  fs::create_directory(folder);
  KeptCopy kept;
  kept.text = u"Det jaor";
  kept.edited = true;
  WriteBytes(folder / "werkblad-1.bewaard", EncodeKeptCopy(kept));
  WriteBytes(folder / "werkblad-1.slot", "");
  constexpr uid_t kUser = 54324;
  const bool asRoot = geteuid() == 0;
  if (asRoot) {
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    for (const char* name : {"", "werkblad-1.bewaard", "werkblad-1.slot"}) {
      ASSERT_EQ(chown((folder / name).c_str(), kUser, kUser), 0);
    }
  }
  chmod((folder / "werkblad-1.slot").c_str(), 0444);
  chmod((folder / "werkblad-1.bewaard").c_str(), 0444);
  chmod(folder.c_str(), 0555);
  // 0: as expected; otherwise the number of the first check that failed.
  const auto check = [&]() -> int {
    int error = 0;
    const KeptCopies found = ClaimKeptCopies(folder, error);
    if (found.own.held() || error != EACCES) return 1;
    if (found.unkept.size() != 1 || found.ownCopy) return 2;
    if (found.unkept[0].copy.text != u"Det jaor" || found.unkept[0].error != EACCES) return 3;
    if (found.unkept[0].path != folder / "werkblad-1.bewaard") return 4;
    return 0;
  };
  int result = 0;
  if (asRoot) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(kUser) != 0 || setuid(kUser) != 0) _exit(9);
      _exit(check());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    result = WEXITSTATUS(status);
  } else {
    result = check();
  }
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadBytes(folder / "werkblad-1.bewaard"), EncodeKeptCopy(kept));
}

}  // namespace
}  // namespace zizu
