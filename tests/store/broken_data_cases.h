#pragma once

// Broken data folders and what loading them must give. One table serves the loading through
// LoadStore (store_tests) and through `zizu info` (cli_tests).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "store/store_loader.h"
#include "store/word_store.h"

namespace zizu::broken {

namespace fs = std::filesystem;

enum class Failure { None, Io, Conversion };

struct BrokenDataCase {
  std::string name;
  // Fills the data folder `dir`; `outside` is a folder beside it, for the targets of links.
  std::function<void(const fs::path& dir, const fs::path& outside)> setup;
  int words = 0;
  int places = 0;
  int groups = 0;
  Failure failure = Failure::None;
  std::string errorFile;  // the file the error names
  long errorLine = 0;     // the line it names, 0 for none
  // Each message shown, as pieces that must all occur in it; numbers match with or without a
  // thousands separator.
  std::vector<std::vector<std::string>> messages;
  int closeRequests = 0;
  // True when the conversion fails before anything is written: every file of the folder, the
  // encoded files included, keeps its bytes. Otherwise only the encoded files made from a source
  // may change.
  bool dataUnchanged = false;
  bool needsNonRoot = false;  // root reads a file whatever its permissions
  // Pieces of which at least one must occur in the error's text (besides the file and line).
  std::vector<std::string> errorMentions;
  std::function<void(const WordStore&, const fs::path& dir)> check;
};

inline void Put(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The encoded form of ISO 8859-1 lines, each ended by CR LF; written here so that the inputs do
// not depend on the codec under test.
inline std::string Hex(const std::vector<std::string>& lines) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (const std::string& line : lines) {
    for (unsigned char c : line) {
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    }
    out += "\r\n";
  }
  return out;
}

inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

// A small valid folder: 2 words, 2 sound groups, 2 places. Cases replace one file of it.
inline const std::string kWordSource =
    CrLf({"kop;a;b;c;d;e;f;g;h;i;j", "doa;;;;doas;;doane;;;dood;", "kloa;;;;;;;;;klaar;"});
inline const std::string kSoundSource = CrLf({"**", "oa", "ao", "**", "ie"});
inline const std::string kPlaceSource = CrLf({"Brimmel;Brummel", "Echt;Ech"});

inline void PutSampleSources(const fs::path& dir) {
  Put(dir / kWordSourceName, kWordSource);
  Put(dir / kSoundSourceName, kSoundSource);
  Put(dir / kPlaceSourceName, kPlaceSource);
}

inline std::string Repeat(int count, const std::function<std::string(int)>& line) {
  std::string out;
  for (int i = 1; i <= count; ++i) out += line(i) + "\r\n";
  return out;
}

inline std::string Text(const ShortString<10>& s) { return std::string(s.View()); }
inline std::string Text(const ShortString<20>& s) { return std::string(s.View()); }
inline std::string Text(const ShortString<50>& s) { return std::string(s.View()); }
inline std::string Text(const ShortString<100>& s) { return std::string(s.View()); }

// CASES

}  // namespace zizu::broken
