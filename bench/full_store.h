#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "store/word_store.h"

namespace zizu::bench {

// Writes "`program`: `message`" to standard error and ends the program with exit code 1.
[[noreturn]] void FailProgram(const std::string& program, const std::string& message);

// The full-capacity sources (seed 1) generated into a temporary folder named after `program` and
// the process, and loaded, for a benchmark program that times searches on them. The data fits the
// tables exactly, so any message of the loading is a fault: that, or an error while generating
// or loading, ends the program (FailProgram). The folder is removed again when the object goes.
class FullStore {
 public:
  explicit FullStore(const std::string& program);
  ~FullStore();
  FullStore(const FullStore&) = delete;
  FullStore& operator=(const FullStore&) = delete;

  WordStore& store() { return *store_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<WordStore> store_ = std::make_unique<WordStore>();
};

// The main of a benchmark program on the full-capacity data: Google Benchmark reads its
// arguments (2 for one it does not know), the data is made (FullStore) and `run` is given it, to
// register the benchmarks and call RunBenchmarks; what `run` returns is the exit code.
int WithFullStore(int argc, char** argv, const std::string& program,
                  const std::function<int(WordStore&)>& run);

// Runs the registered benchmarks and ends Google Benchmark; returns the program's exit code, 0.
int RunBenchmarks();

}  // namespace zizu::bench
