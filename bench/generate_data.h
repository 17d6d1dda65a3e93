#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zizu {

// What the generated data holds that benchmarks and timings search for.
struct GeneratedData {
  std::string topDutch;      // the Dutch word shared by the most entries
  int topDutchCount = 0;     // how many entries share it
  std::string commonEnding;  // the first member of the last group: the most frequent ending
  std::string summary;       // one line in Dutch describing what was written
};

// Writes DIR/woordenboek.csv (a header line and 15,000 entries), DIR/plaatsnamen.csv (25,000
// places) and DIR/rijmwoorden.txt (50 groups of 250 endings each), creating DIR when needed. The
// same seed gives byte-identical files. The texts are ISO 8859-1 bytes (ASCII plus a few accented
// letters), so the files are read as ISO 8859-1. Group 50 holds the 250 endings that end the most
// dialect texts, most frequent first; "e" is in no group. With `sharedDutch` not empty, every
// entry's Dutch word is that text instead, and everything else stays as the seed makes it.
// Throws std::runtime_error (a Dutch message naming the folder or file) when the folder cannot be
// made or a file cannot be written.
GeneratedData GenerateData(const std::filesystem::path& dir, std::uint32_t seed,
                           const std::string& sharedDutch = {});

}  // namespace zizu
