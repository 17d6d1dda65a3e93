// zizu_generate_data: writes word, place and sound-group sources at the full capacity of the
// word store, for the benchmarks and for timing the programs on large data.
//
//   zizu_generate_data DIR [--seed N] [--shared-dutch WORD]
//
// Writes DIR/woordenboek.csv, DIR/plaatsnamen.csv and DIR/rijmwoorden.txt (see generate_data.h).
// With --shared-dutch every entry has WORD as its Dutch word: the widest translation there is.
// Exit status 0 on success, 1 when a file cannot be written, 2 for wrong usage.

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "generate_data.h"

namespace {

struct Options {
  std::filesystem::path dir;
  std::uint32_t seed = 1;
  std::string sharedDutch;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--seed" && i + 1 < args.size()) {
      char* end = nullptr;
      const unsigned long seed = std::strtoul(args[++i].c_str(), &end, 10);
      if (args[i].empty() || *end != '\0') return false;
      options.seed = static_cast<std::uint32_t>(seed);
    } else if (args[i] == "--shared-dutch" && i + 1 < args.size() && !args[i + 1].empty()) {
      options.sharedDutch = args[++i];
    } else if (options.dir.empty() && !args[i].starts_with("-")) {
      options.dir = args[i];
    } else {
      return false;
    }
  }
  return !options.dir.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "Gebruik: zizu_generate_data MAP [--seed N] [--shared-dutch WOORD]\n";
    return 2;
  }
  try {
    std::cout << zizu::GenerateData(options.dir, options.seed, options.sharedDutch).summary << "\n";
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
