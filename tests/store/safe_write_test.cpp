#include "store/safe_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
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

TEST(SafeWriteTest, ReasonsInDutch) {
  EXPECT_EQ(ErrorReason(ENOSPC), "de schijf is vol");
  EXPECT_EQ(ErrorReason(EACCES), "geen toestemming");
  EXPECT_EQ(ErrorReason(EROFS), "de schijf is alleen-lezen");
  EXPECT_EQ(ErrorReason(EFBIG), "het bestand wordt te groot");
}

}  // namespace
}  // namespace zizu
