#include "internal_rhyme_bench.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "verse/internal_rhyme.h"
#include "verse/verse.h"

namespace zizu::bench {

namespace {

constexpr int kLines = 5000;
constexpr int kStanzaLength = 8;
constexpr int kWordsPerLine = 7;

// 5,000 lines of seven dialect headwords each, a blank line after every eighth.
std::u16string LongText(const WordStore& store) {
  std::u16string text;
  int entry = 1;
  for (int line = 0; line < kLines; ++line) {
    for (int w = 0; w < kWordsPerLine; ++w) {
      entry = entry % store.wordCount + 1;
      text += store.words[entry].headword.ToU16();
      text += w + 1 < kWordsPerLine ? u" " : u"\n";
    }
    if (line % kStanzaLength == kStanzaLength - 1) text += u"\n";
  }
  return text;
}

// One keystroke in the middle of the text: the lines, the stanza around the cursor, its groups.
void Keystroke(benchmark::State& state, const WordStore* store) {
  const std::u16string text = LongText(*store);
  std::size_t groups = 0;
  for (auto _ : state) {
    const std::vector<std::u16string_view> lines = VerseTextLines(text);
    const std::size_t cursor = lines.size() / 2;
    std::size_t first = cursor;
    while (first > 0 && !LineWords(lines[first - 1]).empty()) --first;
    std::size_t end = cursor;
    while (end < lines.size() && !LineWords(lines[end]).empty()) ++end;
    const std::vector<InnerGroup> found =
        StanzaInnerGroups(lines, first, end - first, Language::Dialect);
    benchmark::DoNotOptimize(found.data());
    groups = found.size();
  }
  state.counters["groups"] = static_cast<double>(groups);
}

void WholeText(benchmark::State& state, const WordStore* store) {
  const std::u16string text = LongText(*store);
  const std::vector<std::u16string_view> lines = VerseTextLines(text);
  const std::vector<Language> languages(lines.size(), Language::Dialect);
  std::size_t groups = 0;
  for (auto _ : state) {
    const std::vector<InnerGroup> found = TextInnerGroups(lines, languages);
    benchmark::DoNotOptimize(found.data());
    groups = found.size();
  }
  state.counters["groups"] = static_cast<double>(groups);
}

}  // namespace

void RegisterInternalRhymeBenchmarks(WordStore& store) {
  benchmark::RegisterBenchmark("Verse/InnerRhyme/5000/keystroke", Keystroke, &store)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("Verse/InnerRhyme/5000/wholeText", WholeText, &store)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

}  // namespace zizu::bench
