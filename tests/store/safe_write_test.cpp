#include "store/safe_write.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <string>

#include "support/bytes.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

// The test program's own fsync stands in for the C library's (the store is linked in statically,
// so its calls bind here): it fails with EIO while `failSync` is set, as a disk that loses what
// was written does.
namespace {
bool failSync = false;
}  // namespace

extern "C" int fsync(int fd) {
  if (failSync) {
    errno = EIO;
    return -1;
  }
  return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace zizu {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

mode_t Mode(const fs::path& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST(SafeWriteTest, ReplacesTheFileKeepingItsPermissionsAndFollowingALink) {
  test::TempDir dir;
  WriteBytes(dir / "gedicht.txt", "oud");
  chmod((dir / "gedicht.txt").c_str(), 0640);
  fs::create_symlink("gedicht.txt", dir / "koppeling.txt");
  WriteFailure failure;
  ASSERT_TRUE(SafeWrite(dir / "koppeling.txt", "nieuw\n", failure)) << failure.reason;
  EXPECT_TRUE(fs::is_symlink(dir / "koppeling.txt"));
  EXPECT_EQ(ReadBytes(dir / "gedicht.txt"), "nieuw\n");
  EXPECT_EQ(Mode(dir / "gedicht.txt"), 0640u);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"gedicht.txt", "koppeling.txt"}));

  // A new file, also through a dangling link, gets what the umask allows.
  fs::create_symlink("nieuw.txt", dir / "los.txt");
  ASSERT_TRUE(SafeWrite(dir / "los.txt", "x", failure)) << failure.reason;
  EXPECT_EQ(ReadBytes(dir / "nieuw.txt"), "x");
  const mode_t mask = umask(022);
  umask(mask);
  EXPECT_EQ(Mode(dir / "nieuw.txt"), 0666u & ~mask);
}

// A file-size limit stands in for a full disk: the write of a short text (the one a buffered
// writer reported as a success) and of a long one both fail with their reason, and the old file
// stays byte for byte, without a temporary file beside it.
TEST(SafeWriteTest, AFailingWriteLeavesTheOldFileAndSaysWhy) {
  for (const std::size_t size : {std::size_t{10}, std::size_t{20 * 1024}}) {
    SCOPED_TRACE(size);
    test::TempDir dir;
    WriteBytes(dir / "gedicht.txt", "het oude gedicht");
    WriteFailure failure;
    bool written = true;
    {
      test::FileSizeLimit full(0);
      written = SafeWrite(dir / "gedicht.txt", std::string(size, 'a'), failure);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(failure.reason, "het bestand wordt te groot");
    EXPECT_EQ(failure.file, dir / "gedicht.txt");
    EXPECT_EQ(ReadBytes(dir / "gedicht.txt"), "het oude gedicht");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"gedicht.txt"});
  }
}

// The bytes written are only safe once fsync says so: a failing fsync fails the save, and the old
// file stays as it was, without a temporary file beside it.
TEST(SafeWriteTest, AFailingSyncLeavesTheOldFile) {
  test::TempDir dir;
  WriteBytes(dir / "gedicht.txt", "het oude gedicht");
  WriteFailure failure;
  failSync = true;
  const bool written = SafeWrite(dir / "gedicht.txt", "nieuw", failure);
  failSync = false;
  EXPECT_FALSE(written);
  EXPECT_EQ(failure.reason, "een schrijffout op de schijf");
  EXPECT_EQ(ReadBytes(dir / "gedicht.txt"), "het oude gedicht");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"gedicht.txt"});
}

TEST(SafeWriteTest, RefusesWhatItMayNotReplace) {
  test::TempDir dir;
  fs::create_directory(dir / "map");
  fs::create_symlink("a", dir / "a");  // a link to itself
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {{"map", "het is een map"},
               {"a", "te veel symbolische koppelingen na elkaar"},
               {"geen-map/x.txt", "de map bestaat niet"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFailure failure;
    EXPECT_FALSE(SafeWrite(dir / c.name, "x", failure));
    EXPECT_EQ(failure.reason, c.reason);
  }
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a", "map"}));
}

// A file with a second name is written where it is: both names see the new content, and no
// copy is left beside it.
TEST(SafeWriteTest, AHardLinkedFileIsWrittenInPlace) {
  test::TempDir dir;
  WriteBytes(dir / "gedicht.txt", "het oude gedicht, langer dan het nieuwe");
  fs::create_hard_link(dir / "gedicht.txt", dir / "tweede.txt");
  struct stat before {};
  stat((dir / "gedicht.txt").c_str(), &before);
  WriteFailure failure;
  ASSERT_TRUE(SafeWrite(dir / "gedicht.txt", "nieuw\n", failure)) << failure.reason;
  EXPECT_EQ(ReadBytes(dir / "gedicht.txt"), "nieuw\n");
  EXPECT_EQ(ReadBytes(dir / "tweede.txt"), "nieuw\n");
  struct stat after {};
  stat((dir / "gedicht.txt").c_str(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"gedicht.txt", "tweede.txt"}));
}

// A file's extended attributes (an ACL is one) go over to the file that replaces it.
TEST(SafeWriteTest, AFilesAttributesAreKept) {
  test::TempDir dir;
  const fs::path poem = dir / "gedicht.txt";
  WriteBytes(poem, "oud");
  if (setxattr(poem.c_str(), "user.zizu", "waarde", 6, 0) != 0) {
    GTEST_SKIP() << "this file system keeps no user attributes";
  }
  WriteFailure failure;
  ASSERT_TRUE(SafeWrite(poem, "nieuw\n", failure)) << failure.reason;
  EXPECT_EQ(ReadBytes(poem), "nieuw\n");
  char value[16] = {};
  EXPECT_EQ(getxattr(poem.c_str(), "user.zizu", value, sizeof value), 6);
  EXPECT_STREQ(value, "waarde");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"gedicht.txt"});
}

// An ordinary user, member of the group, saves another user's group-writable file in a shared
// folder: it stays that user's and group's, with its permissions. Needs root to make the other
// user's file and to become the ordinary user (in a child process).
TEST(SafeWriteTest, AnotherUsersSharedFileKeepsItsOwnerGroupAndPermissions) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make another user's file";
  constexpr uid_t kOwner = 54321;
  constexpr uid_t kSaver = 54322;
  constexpr gid_t kGroup = 54323;
  test::TempDir dir;
  const fs::path shared = dir / "gedeeld";
  fs::create_directory(shared);
  ASSERT_EQ(chown(shared.c_str(), kOwner, kGroup), 0);
  ASSERT_EQ(chmod(shared.c_str(), 02775), 0);
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  const fs::path poem = shared / "gedicht.txt";
  WriteBytes(poem, "het oude gedicht");
  ASSERT_EQ(chown(poem.c_str(), kOwner, kGroup), 0);
  ASSERT_EQ(chmod(poem.c_str(), 0664), 0);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const gid_t groups[] = {kGroup};
    if (setgroups(1, groups) != 0 || setgid(kSaver) != 0 || setuid(kSaver) != 0) _exit(2);
    WriteFailure failure;
    _exit(SafeWrite(poem, "nieuw\n", failure) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(poem), "nieuw\n");
  struct stat info {};
  ASSERT_EQ(stat(poem.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kOwner);
  EXPECT_EQ(info.st_gid, kGroup);
  EXPECT_EQ(info.st_mode & 07777, 0664u);
  EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);
}

TEST(SafeWriteTest, ReasonsInDutch) {
  EXPECT_EQ(ErrorReason(ENOSPC), "de schijf is vol");
  EXPECT_EQ(ErrorReason(EACCES), "geen toestemming");
  EXPECT_EQ(ErrorReason(EROFS), "de schijf is alleen-lezen");
  EXPECT_EQ(ErrorReason(EFBIG), "het bestand wordt te groot");
}

}  // namespace
}  // namespace zizu
