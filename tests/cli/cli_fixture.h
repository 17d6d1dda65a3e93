#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/bytes.h"
#include "support/temp_dir.h"
#include "support/zizu_process.h"

namespace zizu::test {

// zizu as a whole process in the test's own folder `root_`, the writer's own files in
// root_/eigen/zizuzazaduravid (its XDG_DATA_HOME there).
class ZizuFolderTest : public ::testing::Test {
 protected:
  // The writer's own file `name` (eigen-woorden.txt, lettergrepen.txt).
  std::filesystem::path OwnFile(std::string_view name) const {
    return root_ / "eigen" / "zizuzazaduravid" / name;
  }

  // Writes the writer's own file `name`, its folder made when missing.
  void WriteOwnFile(std::string_view name, std::string_view bytes) const {
    std::filesystem::create_directories(OwnFile(name).parent_path());
    WriteBytes(OwnFile(name), bytes);
  }

  // Writes the data folder `dir` (made when missing): the dictionary, the rhyme file and the
  // places as given.
  static void WriteSources(const std::filesystem::path& dir, std::string_view dictionary,
                           std::string_view rhymes, std::string_view places = "Heerlen;Heale\r\n") {
    std::filesystem::create_directories(dir);
    WriteBytes(dir / "woordenboek.csv", dictionary);
    WriteBytes(dir / "rijmwoorden.txt", rhymes);
    WriteBytes(dir / "plaatsnamen.csv", places);
  }

  // Runs zizu with `args` in `root_`.
  ZizuRun Run(const std::vector<std::string>& args) const {
    return RunZizu(args, root_.path(), {"env", "XDG_DATA_HOME=" + (root_ / "eigen").string()});
  }

  TempDir root_;
};

}  // namespace zizu::test
