// zizu_suggestion_bench: "Bedoelt u …?" on full-capacity data.
//
// Generates the full-capacity sources (seed 1) into a temporary folder, loads them once and times
// SuggestWords and SuggestEndings on typed texts that find nothing, each picked from the data at
// start so that it exercises one kind of fit: an accented beginning typed without its accents, a
// long word with two slips, a one-letter lookup that fits thousands of texts at rank 1, and rhyme
// endings of one and of two characters. Before timing, each case must find nothing through its own
// search and get at least one suggestion, or the program stops. Target: at most 5 ms each.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "full_store.h"
#include "search/query.h"
#include "search/suggestions.h"
#include "search/text_fold.h"
#include "store/code_page.h"

namespace zizu::bench {

namespace {

WordStore* store = nullptr;

constexpr char kProgram[] = "zizu_suggestion_bench";

[[noreturn]] void Fail(const std::string& message) { FailProgram(kProgram, message); }

struct Case {
  std::string name;
  bool rhyme = false;
  Language language = Language::Dutch;
  RhymeKind kind = RhymeKind::Exact;
  std::u16string typed;
};

std::vector<std::u16string> Suggest(const Case& c) {
  return c.rhyme ? SuggestEndings(*store, c.typed, c.language, c.kind)
                 : SuggestWords(*store, c.typed, c.language);
}

bool FindsNothing(const Case& c) {
  return c.rhyme ? FindRhymes(*store, c.typed, c.language, c.kind).empty()
                 : LookUpWords(*store, c.typed, c.language).empty();
}

void TimeSuggestions(benchmark::State& state, const Case& c) {
  std::size_t count = 0;
  for (auto _ : state) {
    const std::vector<std::u16string> suggestions = Suggest(c);
    count = suggestions.size();
    benchmark::DoNotOptimize(suggestions.data());
  }
  state.counters["suggestions"] = static_cast<double>(count);
}

// The beginning of four characters of the first headword with an accent there, typed without
// its accents, that the lookup does not find as typed.
std::u16string UnaccentedBeginning() {
  for (int k = 1; k <= store->wordCount; ++k) {
    const std::u16string head = store->words[k].headword.ToU16().substr(0, 4);
    const std::u16string typed = FoldText(head);
    if (head.size() == 4 && typed != head && LookUpWords(*store, typed, Language::Dialect).empty())
      return typed;
  }
  Fail("geen trefwoord met een accent in het begin");
}

// The first Dutch word of ten or more characters, its second and third and its sixth and seventh
// characters swapped, that the lookup does not find so.
std::u16string TwoSlips() {
  for (int k = 1; k <= store->wordCount; ++k) {
    std::u16string word = store->words[k].dutch.ToU16();
    if (word.size() < 10 || word[1] == word[2] || word[5] == word[6]) continue;
    std::swap(word[1], word[2]);
    std::swap(word[5], word[6]);
    if (LookUpWords(*store, word, Language::Dutch).empty()) return word;
  }
  Fail("geen lang Nederlands woord");
}

void RegisterAll() {
  const Case cases[] = {
      {"Words/Dialect/accents", false, Language::Dialect, RhymeKind::Exact, UnaccentedBeginning()},
      {"Words/Dutch/two-slips", false, Language::Dutch, RhymeKind::Exact, TwoSlips()},
      // Š begins nothing; folded it is "s", which begins thousands of texts.
      {"Words/Dialect/rank-1-wide", false, Language::Dialect, RhymeKind::Exact, u"Š"},
      {"Words/Dutch/rank-1-wide", false, Language::Dutch, RhymeKind::Exact, u"Š"},
      // One character: every text's last character is one edit from it.
      {"Endings/Dialect/Exact/one-char", true, Language::Dialect, RhymeKind::Exact, u"ÿ"},
      {"Endings/Dutch/Sound/one-char", true, Language::Dutch, RhymeKind::Sound, u"ÿ"},
      {"Endings/Dialect/Sound/two-chars", true, Language::Dialect, RhymeKind::Sound, u"öà"},
  };
  for (const Case& c : cases) {
    const std::string name = c.name + "/" + U16ToUtf8(c.typed);
    if (!FindsNothing(c)) Fail(name + ": de zoekopdracht vindt iets");
    if (Suggest(c).empty()) Fail(name + ": geen suggesties");
    benchmark::RegisterBenchmark(name.c_str(), TimeSuggestions, c)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
}

}  // namespace

}  // namespace zizu::bench

int main(int argc, char** argv) {
  return zizu::bench::WithFullStore(argc, argv, zizu::bench::kProgram, [](zizu::WordStore& loaded) {
    zizu::bench::store = &loaded;
    zizu::bench::RegisterAll();
    return zizu::bench::RunBenchmarks();
  });
}
