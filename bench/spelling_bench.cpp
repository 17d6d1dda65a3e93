// zizu_spelling_bench: the writing pad's spelling check and the language of its stanzas, on
// full-capacity data with Hunspell's Dutch dictionary loaded.
//
// Generates the full-capacity sources (seed 1) into a temporary folder, loads them and makes the
// SpellingChecker once (what the pad does off the interface thread when it first opens; timed on
// its own as Spelling/Checker/make), then times:
// - Spelling/Text/200: UnknownWords of a 200-line song, each stanza in its own language (the whole
//   text checked, as when the pad opens a file or the check is turned on); target ≤ 50 ms;
// - Spelling/Stanza/<language>: UnknownWords of one touched stanza of four lines: its language
//   decided and its lines checked, what a pause in typing costs; target ≤ 2 ms;
// - StanzaLanguage/<language>: the language of one stanza of four lines; target ≤ 1 ms;
// - Spelling/Corrections/<language>: the corrections of one unknown word, worked out only when
//   the context menu asks for them;
// - Spelling/Command/refrain10: what zizu spelling works out for a song with a refrain, the
//   corrections of each distinct word once (beside it, every word asked again where it stands).
// The song alternates dialect stanzas (six headwords of the store a line) and Dutch stanzas
// (common Dutch words), four lines each, with a blank line between. Before timing, the song's
// stanzas must get their languages right, or the program stops.

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

#include "full_store.h"
#include "pad/own_words.h"
#include "pad/spelling.h"
#include "verse/verse.h"

namespace zizu::bench {

namespace {

constexpr int kLines = 200;
constexpr int kStanzaLines = 4;
constexpr int kWordsPerLine = 6;

const WordStore* store = nullptr;
const SpellingChecker* checker = nullptr;

constexpr char kProgram[] = "zizu_spelling_bench";

[[noreturn]] void Fail(const std::string& message) { FailProgram(kProgram, message); }

constexpr const char16_t* kDutchWords[] = {
    u"de",      u"zon",    u"schijnt", u"op",     u"het",    u"water",  u"en",    u"wij",
    u"zingen",  u"een",    u"lied",    u"voor",   u"jou",    u"in",     u"nacht", u"als",
    u"sterren", u"boven",  u"stad",    u"vallen", u"morgen", u"komt",   u"weer",  u"licht",
    u"zomer",   u"winter", u"samen",   u"dansen", u"straat", u"liefde", u"hart",  u"huis"};

// A line of the song: dialect headwords from entry `entry` on, or Dutch words from `word` on.
std::u16string DialectLine(int& entry) {
  std::u16string line;
  for (int w = 0; w < kWordsPerLine; ++w) {
    entry = entry % store->wordCount + 1;
    if (w > 0) line += u' ';
    line += store->words[entry].headword.ToU16();
  }
  return line + u",";
}

std::u16string DutchLine(std::size_t& word) {
  std::u16string line;
  for (int w = 0; w < kWordsPerLine; ++w) {
    line += (w > 0 ? u" " : u"");
    line += kDutchWords[word++ % std::size(kDutchWords)];
  }
  return line + u",";
}

std::u16string Song() {
  std::u16string text;
  int entry = 1;
  std::size_t word = 0;
  for (int line = 0; line < kLines; ++line) {
    const bool dutch = (line / kStanzaLines) % 2 == 1;
    text += (dutch ? DutchLine(word) : DialectLine(entry)) + u"\n";
    if (line % kStanzaLines == kStanzaLines - 1 && line + 1 < kLines) text += u"\n";
  }
  return text;
}

std::u16string StanzaText(Language language) {
  std::u16string text;
  int entry = 100;
  std::size_t word = 3;
  for (int line = 0; line < kStanzaLines; ++line) {
    text += (language == Language::Dutch ? DutchLine(word) : DialectLine(entry)) + u"\n";
  }
  return text;
}

const char* Name(Language language) { return language == Language::Dutch ? "Dutch" : "Dialect"; }

void CheckSong(const std::u16string& song) {
  const std::vector<Stanza> stanzas = StanzaLanguages(song, *checker);
  if (stanzas.size() != kLines / kStanzaLines) Fail("het lied heeft niet 50 coupletten");
  for (std::size_t i = 0; i < stanzas.size(); ++i) {
    const Language expected = i % 2 == 1 ? Language::Dutch : Language::Dialect;
    if (stanzas[i].language != expected) Fail("couplet " + std::to_string(i + 1) + ": taal fout");
  }
}

void Unknown(benchmark::State& state, std::u16string text) {
  std::size_t found = 0;
  for (auto _ : state) {
    const std::vector<UnknownWord> unknown = UnknownWords(text, *checker, std::nullopt);
    found = unknown.size();
    benchmark::DoNotOptimize(unknown.data());
  }
  state.counters["lines"] = static_cast<double>(VerseTextLines(text).size());
  state.counters["unknown"] = static_cast<double>(found);
}

void LanguageOfStanza(benchmark::State& state, Language language) {
  const std::u16string text = StanzaText(language);
  std::vector<std::u16string_view> words;
  for (const SpellingWord& word : SpellingWords(text)) words.push_back(word.text);
  if (StanzaLanguage(words, *checker) != language) Fail("het couplet krijgt de verkeerde taal");
  for (auto _ : state) benchmark::DoNotOptimize(StanzaLanguage(words, *checker));
  state.counters["words"] = static_cast<double>(words.size());
}

void Corrections(benchmark::State& state, Language language, std::u16string word) {
  std::size_t found = 0;
  for (auto _ : state) {
    const std::vector<std::u16string> corrections = checker->Corrections(word, language);
    found = corrections.size();
    benchmark::DoNotOptimize(corrections.data());
  }
  state.counters["corrections"] = static_cast<double>(found);
}

// What zizu spelling --taal nederlands works out for a song whose refrain (a dialect stanza and a
// Dutch one) comes ten times: every unknown word with its corrections, each distinct word asked
// once (CorrectionsOf), or, with `eachTime`, every word asked again where it stands. "perWord"
// is the time per unknown word printed.
void Command(benchmark::State& state, bool eachTime) {
  std::u16string text;
  const std::u16string song = Song();
  const std::u16string refrain = song.substr(0, song.find(u"\n\n", song.find(u"\n\n") + 2) + 2);
  for (int i = 0; i < 10; ++i) text += refrain;
  const std::vector<UnknownWord> unknown = UnknownWords(text, *checker, Language::Dutch);
  for (auto _ : state) {
    if (eachTime) {
      for (const UnknownWord& word : unknown)
        benchmark::DoNotOptimize(checker->Corrections(word.word, word.language).data());
    } else {
      benchmark::DoNotOptimize(CorrectionsOf(unknown, *checker).data());
    }
  }
  state.counters["unknown"] = static_cast<double>(unknown.size());
  state.counters["perWord"] = benchmark::Counter(
      static_cast<double>(unknown.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void MakeChecker(benchmark::State& state) {
  const OwnWords own;
  for (auto _ : state) {
    const SpellingChecker made(*store, own);
    benchmark::DoNotOptimize(&made);
  }
}

void RegisterAll() {
  const std::u16string song = Song();
  CheckSong(song);
  benchmark::RegisterBenchmark("Spelling/Text/200", Unknown, song)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  for (Language language : {Language::Dialect, Language::Dutch}) {
    benchmark::RegisterBenchmark((std::string("Spelling/Stanza/") + Name(language)).c_str(),
                                 Unknown, StanzaText(language))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((std::string("StanzaLanguage/") + Name(language)).c_str(),
                                 LanguageOfStanza, language)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  // A headword with one letter doubled; a Dutch slip.
  std::u16string slip = store->words[100].headword.ToU16();
  slip.insert(slip.begin() + 2, slip[2]);
  benchmark::RegisterBenchmark("Spelling/Corrections/Dialect", Corrections, Language::Dialect, slip)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("Spelling/Corrections/Dutch", Corrections, Language::Dutch,
                               std::u16string(u"schijnd"))
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("Spelling/Command/refrain10", Command, false)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(1);
  benchmark::RegisterBenchmark("Spelling/Command/refrain10/eachWordAsked", Command, true)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(1);
  benchmark::RegisterBenchmark("Spelling/Checker/make", MakeChecker)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(3);
}

}  // namespace

}  // namespace zizu::bench

int main(int argc, char** argv) {
  using namespace zizu;
  return bench::WithFullStore(argc, argv, bench::kProgram, [](WordStore& loaded) {
    const OwnWords own;
    const SpellingChecker made(loaded, own);
    if (!made.HasDutchDictionary()) {
      std::cerr << bench::kProgram << ": " << made.DictionaryNotice() << "\n";
      return 1;
    }
    bench::store = &loaded;
    bench::checker = &made;
    bench::RegisterAll();
    return bench::RunBenchmarks();
  });
}
