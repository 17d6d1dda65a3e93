#include "verse_bench.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "search/query.h"
#include "store/code_page.h"
#include "verse/verse.h"

namespace zizu::bench {

namespace {

constexpr int kLines = 200;
constexpr int kWordsPerLine = 6;

// 200 lines of six dialect headwords each. With `stanzaLength`, a blank line follows every
// `stanzaLength` lines (not counted among the 200); the last words come from a small set, so
// that most lines have partners.
std::u16string VerseText(WordStore& store, int stanzaLength) {
  std::u16string text;
  int entry = 1;
  auto nextWord = [&]() {
    entry = entry % store.wordCount + 1;
    return store.words[entry].headword.ToU16();
  };
  for (int line = 0; line < kLines; ++line) {
    for (int w = 0; w < kWordsPerLine - 1; ++w) text += nextWord() + u" ";
    text += store.words[1 + (line * 7) % 23].headword.ToU16() + u",\n";
    if (stanzaLength > 0 && line % stanzaLength == stanzaLength - 1) text += u"\n";
  }
  return text;
}

void Scheme(benchmark::State& state, WordStore* store, int stanzaLength) {
  const std::u16string text = VerseText(*store, stanzaLength);
  for (auto _ : state) benchmark::DoNotOptimize(RhymeScheme(text, Language::Dialect).data());
  state.counters["lines"] = kLines;
}

// The lines of the widest search, as zizu rijm --klank --taal brimmels gets them.
std::vector<std::u16string> WidestResult(const WordStore& store, const std::u16string& ending) {
  std::vector<std::u16string> texts;
  for (ResultLine& line : FindRhymes(store, ending, Language::Dialect, RhymeKind::Sound))
    texts.push_back(std::move(line.text));
  return texts;
}

void Syllables(benchmark::State& state, WordStore* store, const std::u16string& ending) {
  const std::vector<std::u16string> lines = WidestResult(*store, ending);
  for (auto _ : state) {
    int total = 0;
    for (const std::u16string& line : lines) total += LineSyllables(line, Language::Dialect);
    benchmark::DoNotOptimize(total);
  }
  state.counters["lines"] = static_cast<double>(lines.size());
}

// One line of `state.range(0)` equal vowels (or vowel pairs "ie", or "éa"), as a paste of a held
// key gives: its syllables, rhyme part and rhyme key, what the margin asks of a line.
void VowelRun(benchmark::State& state, std::u16string_view unit, Language language) {
  std::u16string line;
  while (line.size() < static_cast<std::size_t>(state.range(0))) line += unit;
  for (auto _ : state) benchmark::DoNotOptimize(MeasureLine(line, language).syllables);
  state.SetComplexityN(state.range(0));
}

// Debian's Dutch word list (wdutch), one word a line in UTF-8; empty when it is not installed.
std::vector<std::u16string> DutchWordList() {
  std::vector<std::u16string> words;
  std::ifstream in("/usr/share/dict/dutch");
  for (std::string line; std::getline(in, line);) {
    std::u16string word;
    if (!line.empty() && Utf8ToU16(line, word)) words.push_back(std::move(word));
  }
  return words;
}

// The rhyme key of every word of the Dutch word list, as the index by ear of the whole list
// makes them: the stress rules, the rhyme part and its sound.
void WordListRhymeKeys(benchmark::State& state) {
  const std::vector<std::u16string> words = DutchWordList();
  if (words.empty()) {
    state.SkipWithError("/usr/share/dict/dutch is missing (apt-get install wdutch)");
    return;
  }
  for (auto _ : state) {
    std::size_t total = 0;
    for (const std::u16string& word : words)
      total += RhymeKey(LineRhymePart(word, Language::Dutch), Language::Dutch).size();
    benchmark::DoNotOptimize(total);
  }
  state.counters["words"] = static_cast<double>(words.size());
}

// The syllables of every word of the Dutch word list.
void WordListSyllables(benchmark::State& state) {
  const std::vector<std::u16string> words = DutchWordList();
  if (words.empty()) {
    state.SkipWithError("/usr/share/dict/dutch is missing (apt-get install wdutch)");
    return;
  }
  for (auto _ : state) {
    int total = 0;
    for (const std::u16string& word : words) total += LineSyllables(word, Language::Dutch);
    benchmark::DoNotOptimize(total);
  }
  state.counters["words"] = static_cast<double>(words.size());
}

void Register(const std::string& name, auto function, auto... args) {
  benchmark::RegisterBenchmark(name.c_str(), function, args...)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

}  // namespace

void RegisterVerseBenchmarks(WordStore& store, const std::u16string& widestEnding) {
  Register("Verse/RhymeScheme/200/stanzas", Scheme, &store, 4);
  Register("Verse/RhymeScheme/200/oneStanza", Scheme, &store, 0);
  Register("Verse/Syllables/SoundGroup/Dialect/" + U16ToUtf8(widestEnding), Syllables, &store,
           widestEnding);
  for (auto [name, unit] : {std::pair{"a", u"a"}, {"ie", u"ie"}, {"ieë", u"ie\u00EB"}}) {
    for (Language language : {Language::Dutch, Language::Dialect}) {
      benchmark::RegisterBenchmark(("Verse/VowelRun/" + std::string(name) +
                                    (language == Language::Dutch ? "/Dutch" : "/Dialect"))
                                       .c_str(),
                                   VowelRun, std::u16string_view(unit), language)
          ->RangeMultiplier(10)
          ->Range(1000, 100000)
          ->Complexity()
          ->Unit(benchmark::kMillisecond);
    }
  }
  Register("Verse/RhymeKey/DutchWordList", WordListRhymeKeys);
  Register("Verse/Syllables/DutchWordList", WordListSyllables);
}

}  // namespace zizu::bench
