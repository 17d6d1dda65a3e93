#include "pad/word_list_files.h"

#include <cstdlib>
#include <system_error>

#include "search/word_list.h"

namespace zizu {

namespace {

std::filesystem::path FromEnvironment(const char* name) {
  // The environment is read, never changed, by the program: getenv is safe here.
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

// The folder of the running program, empty when it cannot be told.
std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

std::filesystem::path WordListPath() {
  std::filesystem::path path = FromEnvironment("ZIZU_WOORDENLIJST");
  return path.empty() ? std::filesystem::path(kDutchWordListPath) : path;
}

std::filesystem::path FrequencyTablePath() {
  if (std::filesystem::path path = FromEnvironment("ZIZU_FREQUENTIES"); !path.empty()) return path;
  const std::filesystem::path folder = ProgramFolder();
  std::error_code error;
  std::filesystem::path beside = folder / "woordfrequenties.txt";
  if (std::filesystem::exists(beside, error)) return beside;
  return folder / ".." / "share" / "zizuzazaduravid-lexicon" / "woordfrequenties.txt";
}

}  // namespace zizu
