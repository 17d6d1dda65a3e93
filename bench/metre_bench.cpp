// zizu_metre_bench: the metre of a song as the pad and zizu metrum measure it: 200 lines (every
// stanza with its patterns, beats, metre and form), the one stanza a keystroke touches in a
// 5,000-line text, and for scale the whole 5,000 lines.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "pad/stanza_metre.h"
#include "verse/verse.h"

namespace zizu {
namespace {

// Stanzas of four lines in the five metres and free verse, a label before every fifth.
constexpr const char16_t* kLines[] = {
    u"De zon gaat onder in de zee",
    u"de wind waait koud en stil",
    u"ik neem mijn oude jas maar mee",
    u"en ga waar ik niet wil",
    u"Zonneschijn en regenbogen",
    u"kinderen die spelen gaan",
    u"lachend met hun blijde ogen",
    u"rennen ze de straat weer aan",
    u"Vrolijke kinderen zingen een liedje",
    u"dansend en springend de weide weer in",
    u"In de nacht op de hei bij de maan",
    u"zag ik vaag in de verte een man",
    u"De koning van Holland",
    u"die reed op een paard",
    u"hij zocht naar zijn dochter",
    u"zo mooi en vermaard",
    u"Koffie met een gebakje",
    u"zoveel mensen hier bij elkaar",
    u"eindelijk eens een dag vrij",
    u"wie weet wat de toekomst brengt voor ons allemaal",
};

std::u16string SongText(int lines) {
  std::u16string text;
  constexpr int kCount = static_cast<int>(std::size(kLines));
  for (int i = 0; i < lines; ++i) {
    if (i % 20 == 0) text += u"[Refrein]\n";
    text += kLines[i % kCount];
    text += u'\n';
    if (i % 4 == 3) text += u'\n';
  }
  return text;
}

void Song(benchmark::State& state) {
  const std::u16string text = SongText(static_cast<int>(state.range(0)));
  const std::vector<Language> languages(VerseTextLines(text).size(), Language::Dutch);
  for (auto _ : state) benchmark::DoNotOptimize(MeasureSong(text, languages).stanzas.data());
  state.counters["lines"] = static_cast<double>(state.range(0));
}

// What a keystroke costs: the touched stanza of a 5,000-line text measured again, its lines
// taken from the text as the editor holds it.
void TouchedStanza(benchmark::State& state) {
  const std::u16string text = SongText(5000);
  const std::vector<std::u16string_view> lines = VerseTextLines(text);
  const std::size_t middle = lines.size() / 2;
  std::size_t first = middle;
  while (first > 0 && !lines[first - 1].empty()) --first;
  std::size_t end = middle;
  while (end < lines.size() && !lines[end].empty()) ++end;
  const std::vector<std::u16string_view> stanza(lines.begin() + first, lines.begin() + end);
  for (auto _ : state) benchmark::DoNotOptimize(MeasureStanza(stanza, Language::Dutch).form);
  state.counters["lines"] = static_cast<double>(stanza.size());
}

BENCHMARK(Song)->Arg(200)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TouchedStanza)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace zizu

BENCHMARK_MAIN();
