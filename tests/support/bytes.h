#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace zizu::test {

// Replaces the file at `path` by exactly these bytes; a file that cannot be written fails the test.
inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

// The bytes of the file at `path`; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `prefix`, the number `n` and `suffix`, as "w12;nl".
inline std::string Numbered(std::string_view prefix, int n, std::string_view suffix = {}) {
  std::string out(prefix);
  return out.append(std::to_string(n)).append(suffix);
}

}  // namespace zizu::test
