#include "sound_rhyme_bench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <utility>

#include "search/rhyme_kinds.h"
#include "search/rhyme_search.h"
#include "search/sound_rhymes.h"
#include "store/code_page.h"

namespace zizu::bench {

namespace {

// The candidate texts of `language`, as the kinds by ear scan them.
std::vector<std::u16string> CandidateTexts(const WordStore& store, Language language) {
  std::vector<std::u16string> texts;
  for (int k = 1; k <= store.wordCount; ++k) {
    const WordEntry& e = store.words[k];
    if (language == Language::Dialect) {
      for (const auto* form : {&e.headword, &e.form1, &e.form2}) texts.push_back(form->ToU16());
    } else {
      texts.push_back(e.dutch.ToU16());
    }
  }
  if (language == Language::Dutch) {
    for (int k = 1; k <= store.placeCount; ++k) texts.push_back(store.places[k].dutchName.ToU16());
  }
  return texts;
}

// A text whose key (SoundKeyOf with `kind`) the most candidates share: the widest search. For a
// kind of near keys, the text whose near keys hold the most candidates together.
std::u16string WidestText(const WordStore& store, Language language, RhymeKind kind) {
  std::map<std::u16string, std::pair<int, std::u16string>> byKey;  // count and first text
  for (std::u16string& text : CandidateTexts(store, language)) {
    std::u16string key = SoundKeyOf(text, language, kind);
    if (key.empty()) continue;
    auto& [count, first] = byKey[std::move(key)];
    if (count++ == 0) first = std::move(text);
  }
  const NearKeys nearKeys = RowOf(kind).nearKeys;
  std::pair<int, std::u16string> widest;
  for (auto& [key, found] : byKey) {
    int count = found.first;
    if (nearKeys != nullptr) {
      count = 0;
      for (const NearKey& near : nearKeys({found.second, key, language})) {
        const auto lines = byKey.find(near.key);
        if (lines != byKey.end()) count += lines->second.first;
      }
    }
    if (count > widest.first) widest = {count, found.second};
  }
  return widest.second;
}

void BuildIndex(benchmark::State& state, WordStore* store, Language language) {
  for (auto _ : state) {
    state.PauseTiming();
    // Reset with the clock stopped, so the clearing is not timed and no round finds the index of
    // the one before.
    store->derived->value.reset();
    state.ResumeTiming();
    PrepareSoundRhymes(*store, language);
  }
}

// How long asking whether the index is there takes while another thread builds it: 1 ms into
// the build (which takes tens of milliseconds on the full data), timed alone.
void ReadyDuringBuild(benchmark::State& state, WordStore* store, Language language) {
  bool answer = true;
  for (auto _ : state) {
    store->derived->value.reset();
    std::thread build([store, language] { PrepareSoundRhymes(*store, language); });
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto start = std::chrono::steady_clock::now();
    answer = SoundRhymesReady(*store, language);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(answer);
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    build.join();
  }
  state.counters["ready"] = answer ? 1 : 0;  // 0: asked before the build was done
}

void Search(benchmark::State& state, WordStore* store, Language language, RhymeKind kind,
            const std::u16string& typed) {
  // Outside the loop, so that a missing index is not built in the first timed round.
  PrepareSoundRhymes(*store, language);
  std::size_t lines = 0;
  for (auto _ : state) {
    const std::vector<ResultLine> found = FindRhymes(*store, typed, language, kind);
    benchmark::DoNotOptimize(found.data());
    lines = found.size();
  }
  state.counters["lines"] = static_cast<double>(lines);
}

// The arguments are copied into the registered benchmark, which runs after the caller's loop
// variables are gone; the store goes in as a pointer and is not copied.
void Register(const std::string& name, auto function, auto... args) {
  benchmark::RegisterBenchmark(name.c_str(), function, args...)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

}  // namespace

void RegisterSoundRhymeBenchmarks(WordStore& store) {
  for (Language language : {Language::Dialect, Language::Dutch}) {
    const std::string lang = language == Language::Dialect ? "Dialect" : "Dutch";
    Register("Rhyme/ByEarIndex/" + lang + "/build", BuildIndex, &store, language);
    benchmark::RegisterBenchmark(("Rhyme/ByEarIndex/" + lang + "/readyDuringBuild").c_str(),
                                 ReadyDuringBuild, &store, language)
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->Iterations(50);
    for (const RhymeKindRow& row : kRhymeKinds) {
      if (!ByEar(row.kind)) continue;
      const RhymeKind kind = row.kind;
      const std::u16string typed = WidestText(store, language, kind);
      Register("Rhyme/" + std::string(RowOf(kind).word) + "/" + lang + "/" + U16ToUtf8(typed),
               Search, &store, language, kind, typed);
    }
  }
}

}  // namespace zizu::bench
