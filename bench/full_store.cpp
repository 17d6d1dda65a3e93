/*
 * Generates and loads the data of a benchmark program, then hands the store to the caller's
 * function. WithFullStore keeps the FullStore alive only while run executes, so benchmarks that
 * use the store must be run inside it, not just registered.
 */
#include "full_store.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "generate_data.h"
#include "store/store_loader.h"

namespace zizu::bench {
namespace {

class StrictHost : public LoadHost {
 public:
  explicit StrictHost(const std::string& program) : program_(program) {}

  void ShowMessage(const std::string& text) override {
    FailProgram(program_, "melding bij het laden: " + text);
  }
  void RequestClose() override { FailProgram(program_, "het laden vraagt het venster te sluiten"); }

 private:
  // Held by reference, so the string must outlive the host.
  const std::string& program_;
};

}  // namespace

void FailProgram(const std::string& program, const std::string& message) {
  std::cerr << program << ": " << message << "\n";
  std::exit(1);
}

FullStore::FullStore(const std::string& program)
    : dir_(std::filesystem::temp_directory_path() /
           (program + "_" + std::to_string(static_cast<long>(::getpid())))) {
  try {
    GenerateData(dir_, 1);
    StrictHost host(program);
    LoadStore(dir_, *store_, host);
  } catch (const std::exception& error) {
    FailProgram(program, error.what());
  }
}

FullStore::~FullStore() {
  // With an error_code a failed removal does not throw, which in a destructor would terminate the
  // program.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

int WithFullStore(int argc, char** argv, const std::string& program,
                  const std::function<int(WordStore&)>& run) {
  // Initialize removes the options it knows from argv; checking the rest first means a mistyped
  // option costs no data generation.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  FullStore loaded(program);
  return run(loaded.store());
}

int RunBenchmarks() {
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace zizu::bench
