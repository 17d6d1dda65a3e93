// zizu_word_list_bench: the Dutch word list (Debian's wdutch) as rhyme candidates: loading it with
// its rhyme keys, the frequency table, and the widest Dutch search of each kind over the
// full-capacity store and the list together. Needs /usr/share/dict/dutch; the table is the
// build's own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "full_store.h"
#include "search/rhyme_kinds.h"
#include "search/sound_rhymes.h"
#include "search/wide_rhymes.h"
#include "search/word_frequencies.h"
#include "search/word_list.h"

namespace zizu::bench {
namespace {

const std::filesystem::path kListPath{kDutchWordListPath};

// The resident memory of this process in bytes, now and at its highest so far.
struct Resident {
  double now = 0;
  double peak = 0;
};
Resident ResidentBytes() {
  std::ifstream status("/proc/self/status");
  Resident resident;
  for (std::string line; std::getline(status, line);) {
    const auto kilobytes = [&line] { return std::stod(line.substr(line.find(':') + 1)) * 1024; };
    if (line.starts_with("VmRSS:")) resident.now = kilobytes();
    if (line.starts_with("VmHWM:")) resident.peak = kilobytes();
  }
  return resident;
}

// What the first load of the list took in this process: the later ones reuse freed pages.
struct FirstLoad {
  double grownBytes = 0;      // resident after the load less before it
  double peakGrownBytes = 0;  // the highest resident during the load less before it
};

void LoadList(benchmark::State& state, FirstLoad first) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const WordList list = WordList::Load(kListPath);
    bytes = list.MemoryBytes();
    benchmark::DoNotOptimize(list.size());
  }
  state.counters["rss_growth_MB"] = first.grownBytes / 1e6;
  state.counters["rss_peak_growth_MB"] = first.peakGrownBytes / 1e6;
  state.counters["list_MB"] = static_cast<double>(bytes) / 1e6;
}

void LoadFrequencies(benchmark::State& state) {
  for (auto _ : state) {
    const WordFrequencies table = WordFrequencies::Load(ZIZU_FREQUENCY_TABLE_PATH);
    benchmark::DoNotOptimize(table.CountOf(u"tijd"));
  }
}

// An entry of the list whose key for `kind` the most entries share.
std::u16string WidestEntry(const WordList& list, RhymeKind kind) {
  std::map<std::u16string, std::pair<std::size_t, std::u16string>> byKey;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::u16string key = SoundKeyOf(list.Text(i), Language::Dutch, kind);
    if (key.empty()) continue;
    auto& [count, first] = byKey[key];
    if (count++ == 0) first = std::u16string(list.Text(i));
  }
  std::pair<std::size_t, std::u16string> widest;
  for (auto& [key, found] : byKey) {
    if (found.first > widest.first) widest = found;
  }
  return widest.second;
}

void RegisterWidest(WordStore& store, const WordList& list, RhymeKind kind) {
  // The described kinds scan every entry's ending; "e" ends the most of them.
  const std::u16string typed = ByEar(kind) ? WidestEntry(list, kind) : u"e";
  PrepareSoundRhymes(store, Language::Dutch);
  const std::string name = "Widest/" + std::string(RowOf(kind).word);
  benchmark::RegisterBenchmark(name.c_str(), [&store, &list, typed, kind](benchmark::State& state) {
    std::size_t found = 0;
    for (auto _ : state) {
      found = FindWideRhymes(store, {.list = &list, .ownWords = {}}, typed, Language::Dutch, kind)
                  .size();
      benchmark::DoNotOptimize(found);
    }
    state.counters["rhymes"] = static_cast<double>(found);
  })->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace zizu::bench

int main(int argc, char** argv) {
  using namespace zizu;
  if (!std::filesystem::exists(bench::kListPath))
    bench::FailProgram("zizu_word_list_bench", bench::kListPath.string() + " ontbreekt (wdutch)");
  // The first thing this process does, so that its memory is measured on fresh pages.
  const bench::Resident before = bench::ResidentBytes();
  const WordList list = WordList::Load(bench::kListPath);
  const bench::Resident after = bench::ResidentBytes();
  benchmark::RegisterBenchmark("LoadWordList", bench::LoadList,
                               bench::FirstLoad{after.now - before.now, after.peak - before.now})
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  if (std::filesystem::exists(ZIZU_FREQUENCY_TABLE_PATH))
    benchmark::RegisterBenchmark("LoadFrequencies", bench::LoadFrequencies)
        ->Unit(benchmark::kMillisecond);
  return bench::WithFullStore(argc, argv, "zizu_word_list_bench", [&list](WordStore& store) {
    for (const RhymeKindRow& row : kRhymeKinds) bench::RegisterWidest(store, list, row.kind);
    return bench::RunBenchmarks();
  });
}
