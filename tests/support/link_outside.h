#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "support/bytes.h"
#include "support/temp_dir.h"

namespace zizu::test {

// A symbolic link at `link` to a file "keep" in a folder of its own: a writer must replace the
// link by a file and leave the file it pointed at as it was.
class LinkOutside {
 public:
  explicit LinkOutside(const std::filesystem::path& link) {
    WriteBytes(Target(), "keep");
    std::filesystem::create_symlink(Target(), link);
  }

  // The folder of the file the link points at, for more links to it.
  const TempDir& Outside() const { return outside_; }
  std::filesystem::path Target() const { return outside_ / "keep.wbx"; }

  // Fails the test unless the file the link pointed at still holds "keep".
  void ExpectKept() const { EXPECT_EQ(ReadBytes(Target()), "keep"); }

 private:
  TempDir outside_;
};

// Fails the test unless `path` is a file, not a link, of exactly these bytes.
inline void ExpectFileOf(const std::filesystem::path& path, std::string_view bytes) {
  EXPECT_FALSE(std::filesystem::is_symlink(path)) << path;
  EXPECT_EQ(ReadBytes(path), bytes) << path;
}

}  // namespace zizu::test
