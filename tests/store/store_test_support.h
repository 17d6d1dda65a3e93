#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "store/line_codec.h"
#include "store/store_loader.h"

namespace zizu::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("zizu-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An encoded file of these lines of store text (Windows-1252), each ended by CR LF.
inline std::string Encoded(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) out += HexEncodeLine(line) + "\r\n";
  return out;
}

// Records what the loading asks of its window, in order.
class RecordingHost : public LoadHost {
 public:
  void ShowMessage(const std::string& text) override { events.push_back(text); }
  void RequestClose() override { events.push_back("<close>"); }

  std::vector<std::string> events;
};

}  // namespace zizu::test
