// zizu_bench: the core on full-capacity data, beside a plain reference of the
// same steps.
//
// At start the program generates full-capacity sources (seed 1) into a
// temporary folder and loads them once; the folder is removed at the end. Every
// search runs as "NAME/ours" (the core) and, for the wide ones, as
// "NAME/reference" (bench/reference.cpp); before either is timed, both run once
// and must give the same lines in the same order, the same count text and the
// same sorted mode, or the program stops with the first difference. The report
// ends with a table of the speed-ups. Google Benchmark options apply, for
// example:
//   zizu_bench --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true zizu_bench --benchmark_filter=Rhyme

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench_checks.h"
#include "generate_data.h"
#include "internal_rhyme_bench.h"
#include "present/translation_view.h"
#include "reference.h"
#include "search/query.h"
#include "search/result_order.h"
#include "search/rhyme_kinds.h"
#include "search/rhyme_search.h"
#include "search/word_lookup.h"
#include "sound_rhyme_bench.h"
#include "speedup_reporter.h"
#include "store/code_page.h"
#include "store/source_check.h"
#include "store/store_loader.h"
#include "verse_bench.h"

namespace zizu::bench {

namespace {

namespace fs = std::filesystem;
using reference::PlainState;

// The generated data, loaded once for all benchmarks but the loading itself;
// beside it the same data with one Dutch word shared by every entry, for the
// widest translation there is.
struct Data {
  fs::path dir;
  GeneratedData generated;
  WordStore store;
  GeneratedData shared;
  WordStore sharedStore;
};
Data* data = nullptr;

// Full-capacity data fits the tables exactly, so any message of the loading is
// a fault.
class StrictHost : public LoadHost {
 public:
  void ShowMessage(const std::string& text) override { Fail("melding bij het laden: " + text); }
  void RequestClose() override { Fail("het laden vraagt het venster te sluiten"); }
};

// --- Searches
// ------------------------------------------------------------------------------------

enum class Kind { Lookup, Rhyme };

struct SearchCase {
  std::string name;
  Kind kind = Kind::Lookup;
  bool dialect = false;  // the source language: the dialect, or else Dutch
  RhymeKind rhymeKind = RhymeKind::Exact;
  std::u16string text;  // typed into the lookup or the rhyme edit
};

Language SourceOf(const SearchCase& c) { return c.dialect ? Language::Dialect : Language::Dutch; }

// Our search: the query the main window's handler calls.
std::vector<ResultLine> OurLines(const SearchCase& c) {
  if (c.kind == Kind::Lookup) return LookUpWords(data->store, c.text, SourceOf(c));
  return FindRhymes(data->store, c.text, SourceOf(c), c.rhymeKind);
}

// "[n]", as the count display shows n lines.
std::u16string CountText(std::size_t n) {
  const std::string digits = std::to_string(n);
  return u"[" + std::u16string(digits.begin(), digits.end()) + u"]";
}

void Prepare(PlainState& s, const SearchCase& c) {
  s.comboBox1 = c.dialect ? kDialectLabel : kDutchLabel;
  s.comboBox2 = c.dialect ? kDutchLabel : kDialectLabel;
  s.comboBox3 = RowOf(c.rhymeKind).label;
  (c.kind == Kind::Lookup ? s.edit3 : s.edit4) = c.text;
}

void Search(PlainState& s, const SearchCase& c) {
  if (c.kind == Kind::Lookup) {
    reference::LookUp(s);
  } else {
    reference::SearchRhymes(s);
  }
}

// True the first time it is asked about `name`: each case is checked once,
// before the first timing of either side, whichever runs first.
bool FirstTime(const std::string& name) {
  static std::set<std::string> checked;
  return checked.insert(name).second;
}

void CheckSearch(const SearchCase& c) {
  if (!FirstTime(c.name)) return;
  // The lookup leaves the list in sorted mode, the rhyme search ordered by
  // ending.
  const std::vector<std::u16string> ours = Texts(OurLines(c));
  PlainState theirs(data->store);
  Prepare(theirs, c);
  Search(theirs, c);
  ExpectSameList(c.name + ", linkerlijst", ours, c.kind == Kind::Lookup, theirs.listBox1);
  ExpectSameText(c.name + ", aantal", CountText(ours.size()), theirs.edit6);
  ExpectSameList(c.name + ", rechterlijst", {}, false, theirs.listBox2);
}

void OurSearch(benchmark::State& state, const SearchCase& c) {
  CheckSearch(c);
  std::vector<ResultLine> lines;
  for (auto _ : state) {
    lines = OurLines(c);
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["lines"] = static_cast<double>(lines.size());
}

void ReferenceSearch(benchmark::State& state, const SearchCase& c) {
  CheckSearch(c);
  PlainState s(data->store);
  Prepare(s, c);
  for (auto _ : state) {
    // Every run starts as a word lookup leaves the list: empty and in sorted
    // mode.
    state.PauseTiming();
    s.listBox1.Clear();
    s.listBox1.SetSorted(true);
    state.ResumeTiming();
    Search(s, c);
    benchmark::DoNotOptimize(s.listBox1.Items().data());
  }
  state.counters["lines"] = s.listBox1.Count();
}

// --- Translation lines
// ---------------------------------------------------------------------------

// The left list after a Dutch lookup of `word`, with `word` selected.
void SelectLookedUp(PlainState& s, const std::u16string& word) {
  s.edit3 = word;
  reference::LookUp(s);
  for (int i = 0; i < s.listBox1.Count(); ++i) {
    if (s.listBox1.Get(i) == word) s.listBox1.SetItemIndex(i);
  }
  if (s.listBox1.ItemIndex() < 0) Fail("\"" + U16ToUtf8(word) + "\" niet gevonden");
}

void CheckTranslation(const std::string& name, WordStore* store, const std::u16string& word) {
  if (!FirstTime(name)) return;
  // The main window shows the lines of the selected word, found by a Dutch
  // lookup.
  std::vector<std::u16string> ours;
  for (TranslationLine& line : TranslationLines(*store, word, Language::Dutch))
    ours.push_back(std::move(line.text));
  PlainState theirs(*store);
  SelectLookedUp(theirs, word);
  reference::ShowTranslation(theirs);
  ExpectSameList(name + ", rechterlijst", ours, false, theirs.listBox2);
}

void OurTranslation(benchmark::State& state, const std::string& name, WordStore* store,
                    const std::u16string& word) {
  CheckTranslation(name, store, word);
  std::vector<TranslationLine> lines;
  for (auto _ : state) {
    lines = TranslationLines(*store, word, Language::Dutch);
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["lines"] = static_cast<double>(lines.size());
}

void ReferenceTranslation(benchmark::State& state, const std::string& name, WordStore* store,
                          const std::u16string& word) {
  CheckTranslation(name, store, word);
  PlainState s(*store);
  SelectLookedUp(s, word);
  for (auto _ : state) {
    reference::ShowTranslation(s);
    benchmark::DoNotOptimize(s.listBox2.Items().data());
  }
  state.counters["lines"] = s.listBox2.Count();
}

// --- Ordering by ending
// --------------------------------------------------------------------------

// 45,000 texts in store order: the non-empty dialect forms, then Dutch place
// names to fill up. Texts that several entries share stand in it more than
// once, as after a lookup.
const std::vector<std::u16string>& SortItems() {
  static const std::vector<std::u16string> items = [] {
    constexpr std::size_t kCount = 45000;
    std::vector<std::u16string> texts;
    const WordStore& store = data->store;
    for (int k = 1; k <= store.wordCount && texts.size() < kCount; ++k) {
      for (const auto* field :
           {&store.words[k].headword, &store.words[k].form1, &store.words[k].form2}) {
        if (!field->Empty() && texts.size() < kCount) texts.push_back(field->ToU16());
      }
    }
    for (int k = 1; k <= store.placeCount && texts.size() < kCount; ++k)
      texts.push_back(store.places[k].dutchName.ToU16());
    return texts;
  }();
  return items;
}

// Fills the reference's left list, unsorted, as a rhyme search leaves it before
// the ordering.
void FillUnsorted(PlainState& s) {
  s.listBox1.Clear();
  s.listBox1.SetSorted(false);
  for (const std::u16string& text : SortItems()) s.listBox1.Add(text);
}

// The same texts as the rhyme search gathers them before its ordering.
std::vector<ResultLine> UnsortedLines() {
  std::vector<ResultLine> lines;
  for (const std::u16string& text : SortItems()) lines.push_back({text, LineKind::Headword, 1});
  return lines;
}

// Ours orders by ending as the rhyme search does (SortLines backwards); with
// texts that stand more than once the order of equal texts is the finding
// order, which no one can tell apart.
void CheckSort(const std::string& name) {
  if (!FirstTime(name)) return;
  std::vector<ResultLine> ours = UnsortedLines();
  SortLines(ours, /*backwards=*/true);
  PlainState theirs(data->store);
  FillUnsorted(theirs);
  reference::SortByEnding(theirs);
  ExpectSameList(name, Texts(std::move(ours)), false, theirs.listBox1);
}

void OurSort(benchmark::State& state, const std::string& name) {
  CheckSort(name);
  std::vector<ResultLine> lines;
  for (auto _ : state) {
    state.PauseTiming();
    lines = UnsortedLines();
    state.ResumeTiming();
    SortLines(lines, /*backwards=*/true);
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["lines"] = static_cast<double>(lines.size());
}

void ReferenceSort(benchmark::State& state, const std::string& name) {
  CheckSort(name);
  PlainState s(data->store);
  for (auto _ : state) {
    state.PauseTiming();
    FillUnsorted(s);
    state.ResumeTiming();
    reference::SortByEnding(s);
    benchmark::DoNotOptimize(s.listBox1.Items().data());
  }
  state.counters["lines"] = s.listBox1.Count();
}

// --- Loading
// -------------------------------------------------------------------------------------

// The three conversions of the plain sources and the three loads, into a store
// allocated once.
void Load(benchmark::State& state) {
  auto store = std::make_unique<WordStore>();
  StrictHost host;
  for (auto _ : state) LoadStore(data->dir, *store, host);
  if (store->wordCount != kWordCapacity || store->placeCount != kPlaceCapacity ||
      store->groupCount != kGroupCapacity)
    Fail("de gegenereerde gegevens vullen de tabellen niet");
  state.counters["words"] = store->wordCount;
  state.counters["places"] = store->placeCount;
}

// Kilobytes of the process's resident memory: its peak since the last
// ResetMemoryPeak ("VmHWM"), or what it holds now ("VmRSS").
long MemoryKb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field)) return std::stol(line.substr(field.size() + 1));
  }
  return 0;
}

void ResetMemoryPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A word source of `megabytes` MB far beyond the capacity, loaded as a start
// loads it: converted line by line into its encoded file and read back. The
// counter peak_extra_MB is the resident memory a second load adds at its peak
// beyond what the process held after the first: a whole source held in memory
// would show as its size again, a streamed one as (nearly) nothing, whatever
// the source's size. (The whole process on a 200 MB source: /usr/bin/time -v.)
void LoadHugeSource(benchmark::State& state) {
  const fs::path dir = data->dir / ("groot" + std::to_string(state.range(0)));
  fs::create_directories(dir);
  {
    std::ofstream words(dir / kWordSourceName, std::ios::binary);
    words << "kop;a;b;c;d;e;f;g;h;i;j\r\n";
    const std::string line = "hoes;zn;onz.;'t;hoezer;de;hoeske;'t;;huis;vorm\r\n";
    const std::size_t lines = static_cast<std::size_t>(state.range(0)) * 1000000 / line.size();
    std::string block;
    for (int i = 0; i < 1000; ++i) block += line;
    for (std::size_t i = 0; i < lines / 1000; ++i) words << block;
  }
  std::ofstream(dir / kSoundSourceName, std::ios::binary) << "**\r\noa\r\n";
  std::ofstream(dir / kPlaceSourceName, std::ios::binary) << "Echt;Ech\r\n";
  auto store = std::make_unique<WordStore>();
  // Only the message on the words beyond the capacity is expected.
  class OverflowHost : public LoadHost {
   public:
    void ShowMessage(const std::string& text) override {
      if (text.find("meer dan 15000 woorden") == std::string::npos) Fail("melding: " + text);
    }
    void RequestClose() override { Fail("het laden vraagt het venster te sluiten"); }
  } host;
  LoadStore(dir, *store, host);  // the store's pages touched before the peak is measured
  long extraKb = 0;
  for (auto _ : state) {
    const long before = MemoryKb("VmRSS:");
    ResetMemoryPeak();
    LoadStore(dir, *store, host);
    extraKb = std::max(extraKb, MemoryKb("VmHWM:") - before);
  }
  if (store->wordCount != kWordCapacity) Fail("de grote bron vult de woordentabel niet");
  state.counters["source_MB"] = static_cast<double>(state.range(0));
  state.counters["peak_extra_MB"] = static_cast<double>(extraKb) / 1024;
  fs::remove_all(dir);
}

// zizu controleer's work: the three plain sources read and checked line by
// line.
void Check(benchmark::State& state) {
  std::size_t findings = 0;
  for (auto _ : state) {
    findings =
        static_cast<std::size_t>(CheckSources(data->dir, [](const SourceFinding&) {}).findings);
    benchmark::DoNotOptimize(findings);
  }
  state.counters["findings"] = static_cast<double>(findings);
}

// --- Registration
// --------------------------------------------------------------------------------

// The letter that begins the most lines of a lookup in the given language:
// stored texts whose first character is it, place names folded to upper case.
std::u16string CommonLetter(bool dialect) {
  const WordStore& store = data->store;
  int counts[26] = {};
  auto count = [&counts](std::string_view text, bool fold) {
    if (text.empty()) return;
    char c = text[0];
    if (fold && c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c >= 'a' && c <= 'z') ++counts[c - 'a'];
  };
  for (int k = 1; k <= store.wordCount; ++k)
    count((dialect ? store.words[k].headword : store.words[k].dutch).View(), false);
  for (int k = 1; k <= store.placeCount; ++k) {
    if (!dialect) count(store.places[k].dutchName.View(), true);
    count(store.places[k].dialectName.View(), true);
  }
  int best = 0;
  for (int i = 1; i < 26; ++i) {
    if (counts[i] > counts[best]) best = i;
  }
  return std::u16string(1, static_cast<char16_t>(u'a' + best));
}

void Register(const std::string& name, auto function, auto... args) {
  benchmark::RegisterBenchmark(name.c_str(), function, args...)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

void RegisterSearch(const SearchCase& c) {
  Register(c.name + "/ours", OurSearch, c);
  Register(c.name + "/reference", ReferenceSearch, c);
}

void RegisterTranslation(const std::string& prefix, WordStore* store, const std::string& word) {
  const std::string name = prefix + Cp1252ToUtf8(word);
  Register(name + "/ours", OurTranslation, name, store, Cp1252ToU16(word));
  Register(name + "/reference", ReferenceTranslation, name, store, Cp1252ToU16(word));
}

// Every search the benchmarks time: the widest lookups and rhyme searches there
// are.
std::vector<SearchCase> SearchCases() {
  const std::u16string dutchLetter = CommonLetter(false);
  const std::u16string dialectLetter = CommonLetter(true);
  const std::u16string ending = Cp1252ToU16(data->generated.commonEnding);
  const std::string dl = U16ToUtf8(dutchLetter);
  const std::string bl = U16ToUtf8(dialectLetter);
  return {
      {"Lookup/Dutch/" + dl, Kind::Lookup, false, RhymeKind::Exact, dutchLetter},
      {"Lookup/Dialect/" + bl, Kind::Lookup, true, RhymeKind::Exact, dialectLetter},
      {"Lookup/Dutch/" + dl + "a", Kind::Lookup, false, RhymeKind::Exact, dutchLetter + u"a"},
      {"Rhyme/Exact/Dialect/e", Kind::Rhyme, true, RhymeKind::Exact, u"e"},
      {"Rhyme/Exact/Dialect/oa", Kind::Rhyme, true, RhymeKind::Exact, u"oa"},
      {"Rhyme/Exact/Dutch/en", Kind::Rhyme, false, RhymeKind::Exact, u"en"},
      {"Rhyme/Sound/Dialect/e", Kind::Rhyme, true, RhymeKind::Sound, u"e"},
      {"Rhyme/Sound/Dutch/e", Kind::Rhyme, false, RhymeKind::Sound, u"e"},
      {"Rhyme/SoundGroup/Dialect/" + Cp1252ToUtf8(data->generated.commonEnding), Kind::Rhyme, true,
       RhymeKind::Sound, ending},
  };
}

const std::string kSortName = "SortByEnding/45000";

void RegisterAll() {
  Register("Load/full/ours", Load);
  Register("Check/full/ours", Check);
  for (const int megabytes : {16, 64, 256}) {
    benchmark::RegisterBenchmark("Load/HugeSource/ours", LoadHugeSource)
        ->Arg(megabytes)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  for (const SearchCase& c : SearchCases()) RegisterSearch(c);
  RegisterTranslation("Translation/Dutch/", &data->store, data->generated.topDutch);
  RegisterTranslation("Translation/SharedByAll/", &data->sharedStore, data->shared.topDutch);
  Register(kSortName + "/ours", OurSort, kSortName);
  Register(kSortName + "/reference", ReferenceSort, kSortName);
  RegisterVerseBenchmarks(data->store, Cp1252ToU16(data->generated.commonEnding));
  RegisterSoundRhymeBenchmarks(data->store);
  RegisterInternalRhymeBenchmarks(data->store);
}

// Keeps the first tenth of each table: the same kinds of text, small enough for
// the reference to go through every check in a few seconds.
void KeepFirstTenth(WordStore& store) {
  store.wordCount /= 10;
  store.placeCount /= 10;
}

// The checks alone, without timing: every search, both translations and the
// ordering by ending, each compared with the reference on the first tenth of
// the data. A difference ends the program (Fail); returns when every check
// agrees.
void CheckAll() {
  KeepFirstTenth(data->store);
  KeepFirstTenth(data->sharedStore);
  for (const SearchCase& c : SearchCases()) CheckSearch(c);
  const std::u16string word = data->store.words[1].dutch.ToU16();
  CheckTranslation("Translation/Dutch", &data->store, word);
  CheckTranslation("Translation/SharedByAll", &data->sharedStore,
                   Cp1252ToU16(data->shared.topDutch));
  // A place name's lines: a separator and the name in the other language.
  CheckTranslation("Translation/Place", &data->store, data->store.places[1].dutchName.ToU16());
  CheckSort(kSortName);
}

}  // namespace

}  // namespace zizu::bench

int main(int argc, char** argv) {
  using namespace zizu;
  using namespace zizu::bench;
  // --check: compare the core with the reference and end, without timing
  // anything.
  const bool checkOnly = argc == 2 && std::string_view(argv[1]) == "--check";
  if (!checkOnly) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  }

  Data loaded;
  loaded.dir = std::filesystem::temp_directory_path() /
               ("zizu_bench_" + std::to_string(static_cast<long>(::getpid())));
  try {
    loaded.generated = GenerateData(loaded.dir, 1);
    StrictHost host;
    LoadStore(loaded.dir, loaded.store, host);
    const std::filesystem::path shared = loaded.dir / "gedeeld";
    loaded.shared = GenerateData(shared, 1, "x");
    LoadStore(shared, loaded.sharedStore, host);
  } catch (const std::exception& error) {
    std::cerr << "zizu_bench: " << error.what() << "\n";
    return 1;
  }
  data = &loaded;
  if (checkOnly) {
    CheckAll();
    std::filesystem::remove_all(loaded.dir);
    std::cout << "zizu_bench: de kern geeft bij elke controle wat de "
                 "referentie geeft\n";
    return 0;
  }
  benchmark::AddCustomContext("data", loaded.generated.summary);
  RegisterAll();

  SpeedupReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::filesystem::remove_all(loaded.dir);
  return 0;
}
