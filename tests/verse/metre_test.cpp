#include "verse/metre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "store/code_page.h"

namespace zizu {
namespace {

std::u16string U16(const char* utf8) {
  std::u16string text;
  EXPECT_TRUE(Utf8ToU16(utf8, text)) << utf8;
  return text;
}

constexpr Language kDutch = Language::Dutch;
constexpr Language kDialect = Language::Dialect;

// The weights of words as a Dutch reader stresses them.
TEST(MetreTest, WordPatterns) {
  const struct {
    const char* word;
    Language language;
    const char* pattern;
  } cases[] = {
      // simple words: stress on the stem, schwas and unstressed suffixes weak
      {"water", kDutch, "/x"},
      {"koning", kDutch, "/x"},
      {"kinderen", kDutch, "/xx"},
      {"appeltje", kDutch, "/xx"},
      {"vriendelijk", kDutch, "/xx"},
      {"tomaat", kDutch, "x/"},
      // a schwa that spelling hides, not the long e of a verb in -eren
      {"wimpels", kDutch, "/x"},
      {"wereld", kDutch, "/x"},
      {"krinkelende", kDutch, "/xxx"},
      {"hotelletje", kDutch, "x/xx"},
      {"studeren", kDutch, "x/x"},
      {"kinderen", kDutch, "/xx"},
      {"tekenen", kDutch, "/xx"},
      {"luistert", kDutch, "/x"},
      {"vertellen", kDutch, "x/x"},
      {"huis", kDutch, "/"},
      // compounds and stressed endings: the start main, the last member secondary
      {"olifant", kDutch, "/x\\"},
      {"olifanten", kDutch, "/x\\x"},
      {"ambtenaar", kDutch, "/x\\"},
      {"Nederland", kDutch, "/x\\"},
      {"zondag", kDutch, "/\\"},
      {"regenboog", kDutch, "/x\\"},
      {"stoomboot", kDutch, "/\\"},
      {"kirmesdaag", kDialect, "/x\\"},
      {"vandaag", kDutch, "x/"},  // no compound after a function word
      {"waarheid", kDutch, "/x"},
      // a secondary stress every second syllable before the main one
      {"carnaval", kDutch, "\\x/"},
      {"universiteit", kDutch, "\\x\\x/"},
      {"vastelaovend", kDialect, "\\x/x"},
      // unstressed prefixes
      {"gezellig", kDutch, "x/x"},
      {"vergeten", kDutch, "x/x"},
      {"bestaan", kDutch, "x/"},
      // loanwords and names from the table
      {"hotel", kDutch, "x/"},
      {"hotels", kDutch, "x/"},
      {"auto", kDutch, "/x"},
      {"familie", kDutch, "x/x"},
      // function words weak; a clitic without a vowel nothing, one that is sung a weak syllable
      {"de", kDutch, "."},
      {"mijn", kDutch, "."},
      {"onder", kDutch, ".x"},
      {"waarom", kDutch, "x."},
      {"'t", kDutch, ""},
      {"ich", kDialect, "."},
      {"veer", kDialect, "."},
      {"mit", kDialect, "."},
      {"d’r", kDialect, "."},  // sung as a weak syllable of its own
      {"veer", kDutch, "/"},   // a dialect function word is a word like any other in Dutch
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(U16ToUtf8(WordPattern(U16(c.word), c.language)), c.pattern);
  }
}

class GivenCounts : public SyllableCounts {
 public:
  int OwnCount(std::u16string_view word) const override { return word == u"hoi" ? 2 : kRulesCount; }
};

class GivenStresses : public StressPatterns {
 public:
  std::u16string_view OwnPattern(std::u16string_view word) const override {
    return word == u"olifant" ? u"x/x" : u"";
  }
};

// The writer's stresses come first, then the writer's counts, then the rules; a line's pattern
// runs its words together, or spaced.
TEST(MetreTest, OwnStressesAndCountsComeFirst) {
  const GivenCounts counts;
  const GivenStresses stresses;
  EXPECT_EQ(WordPattern(u"olifant", kDutch, &counts, &stresses), u"x/x");
  EXPECT_EQ(WordPattern(u"hoi", kDutch, &counts, &stresses), u"/x");
  EXPECT_EQ(LinePattern(u"De olifant, hoi!", kDutch, &counts, &stresses), u".x/x/x");
  EXPECT_EQ(LinePattern(u"De olifant 't hoi", kDutch, &counts, &stresses, true), u". x/x /x");
  EXPECT_TRUE(IsStressPattern(u"/x\\."));
  EXPECT_FALSE(IsStressPattern(u""));
  EXPECT_FALSE(IsStressPattern(u"/-x"));
  EXPECT_FALSE(IsStressPattern(std::u16string(100, u'x')));
}

// Where each syllable of a line stands, in the pattern's order: a word split by the rules by its
// syllables, one with an own count whole.
TEST(MetreTest, SyllablesInTheirPlaces) {
  const GivenCounts counts;
  const std::u16string line = u"Vastelaovend, hoi 't";
  const std::vector<PlacedSyllable> placed = LineSyllableWeights(line, kDialect, &counts);
  std::vector<std::u16string> texts;
  std::u16string weights;
  std::u16string vowels;
  for (const PlacedSyllable& s : placed) {
    texts.push_back(line.substr(s.start, s.end - s.start));
    weights += s.weight;
    vowels += line[s.vowel];
  }
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"Vas", u"te", u"lao", u"vend", u"hoi", u"hoi"}));
  EXPECT_EQ(weights, u"\\x/x/x");
  EXPECT_EQ(vowels, u"aeaeoo");
  EXPECT_EQ(weights,
            WordPattern(u"Vastelaovend", kDialect) + WordPattern(u"hoi", kDialect, &counts));
}

// Lines laid on a metre: their patterns, the syllables on its strong places (S), the beats and
// where they break it.
TEST(MetreTest, LinePatternsBeatsAndBreaks) {
  const struct {
    const char* line;
    Metre metre;
    const char* pattern;
    const char* places;
    std::vector<std::size_t> stressOnWeak = {};
    std::vector<std::size_t> extraWeak = {};
  } cases[] = {
      {"Ik loop en praat en lach en zing", Metre::Iambic, ". / . / . / . /", "-S-S-S-S"},
      {"de bomen buigen diep", Metre::Iambic, ". /x /x /", "-S-S-S"},
      {"Vaak de wind en soms de regen", Metre::Trochaic, "/ . / . / . /x", "S-S-S-S-"},
      {"Vrolijke kinderen zingen een liedje", Metre::Dactylic, "/xx /xx /x . /x", "S--S--S--S-"},
      {"In de nacht op de hei bij de maan", Metre::Anapestic, ". . / . . / . . /", "--S--S--S"},
      {"De koning van Holland", Metre::Amphibrachic, ". /x . /\\", "-S--S-"},
      // a feminine ending is one weak syllable more, no break
      {"ik zit alleen en kijk naar buiten", Metre::Iambic, ". / x/ . / . /x", "-S-S-S-S-"},
      // a headless line: begins on the beat
      {"loop en praat en lach en zing", Metre::Iambic, "/ . / . / . /", "S-S-S-S"},
      // a compound's secondary stress on the beat, a stressed word of one syllable off it
      {"ik zag een olifant vandaag", Metre::Iambic, ". / . /x\\ x/", "-S-S-S-S"},
      {"een tomaat is rood", Metre::Trochaic, ". x/ . /", "S-S-S"},
      // two syllables on one weak place
      {"de kinderen gaan naar school", Metre::Iambic, ". /xx / . /", "-S--S-S", {}, {3}},
      // a main stress on a weak place
      {"de tomaat water is koud", Metre::Iambic, ". x/ /x . /", "-S-S-S-", {2}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::u16string pattern = LinePattern(U16(c.line), kDutch, nullptr, nullptr, true);
    EXPECT_EQ(U16ToUtf8(pattern), c.pattern);
    const LineScan scan = ScanLine(pattern, c.metre);
    std::string places;
    for (bool strong : scan.strong) places += strong ? 'S' : '-';
    EXPECT_EQ(places, c.places);
    EXPECT_EQ(scan.beats, static_cast<int>(std::count(places.begin(), places.end(), 'S')));
    std::vector<std::size_t> onWeak;
    std::vector<std::size_t> extra;
    for (const MetreBreak& b : scan.breaks)
      (b.kind == BreakKind::StressOnWeak ? onWeak : extra).push_back(b.syllable);
    EXPECT_EQ(onWeak, c.stressOnWeak);
    EXPECT_EQ(extra, c.extraWeak);
  }
  EXPECT_EQ(ScanLine(u"", Metre::Iambic).beats, 0);
  EXPECT_EQ(ScanLine(u"/x \\ x/", Metre::Free).beats, 3);
  EXPECT_EQ(BreakReason(BreakKind::StressOnWeak), u"klemtoon op een zwakke plaats");
}

// A stanza's metre: the best fit of the five, or free.
TEST(MetreTest, StanzaMetres) {
  const struct {
    const char* name;
    std::vector<const char*> lines;
    Metre metre;
  } cases[] = {
      {"iambic",
       {"De zon gaat onder in de zee", "de wind waait koud en stil",
        "ik neem mijn oude jas maar mee", "en ga waar ik niet wil"},
       Metre::Iambic},
      {"trochaic",
       {"Zonneschijn en regenbogen", "kinderen die spelen gaan", "lachend met hun blijde ogen",
        "rennen ze de straat weer aan"},
       Metre::Trochaic},
      {"dactylic",
       {"Vrolijke kinderen zingen een liedje", "dansend en springend de weide weer in"},
       Metre::Dactylic},
      {"anapestic",
       {"In de nacht op de hei bij de maan", "zag ik vaag in de verte een man"},
       Metre::Anapestic},
      {"amphibrachic, many words of one syllable",
       {"Zie ginds komt de stoomboot uit Spanje weer aan", "hoe huppelt zijn paardje op en neer",
        "hoe waaien de wimpels al heen en al weer"},
       Metre::Amphibrachic},
      {"amphibrachic",
       {"De koning van Holland", "die reed op een paard", "hij zocht naar zijn dochter",
        "zo mooi en vermaard"},
       Metre::Amphibrachic},
      {"free",
       {"Koffie met een gebakje", "zoveel mensen hier bij elkaar", "eindelijk eens een dag vrij",
        "wie weet wat de toekomst brengt voor ons allemaal"},
       Metre::Free},
      {"no syllables", {"", "'t"}, Metre::Free},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::u16string> patterns;
    for (const char* line : c.lines)
      patterns.push_back(LinePattern(U16(line), kDutch, nullptr, nullptr, true));
    const StanzaMetre metre = StanzaMetreOf(patterns);
    EXPECT_EQ(U16ToUtf8(MetreName(metre.metre)), U16ToUtf8(MetreName(c.metre)));
    EXPECT_EQ(metre.lines.size(), c.lines.size());
  }
}

// The form: beats and the letter within the stanza, capital for a masculine ending, x without a
// partner, a repeat no partner of its own line.
TEST(MetreTest, StanzaForms) {
  auto form = [](std::vector<const char*> lines) {
    std::vector<FormLine> formLines;
    std::vector<std::u16string> patterns;
    for (const char* text : lines) {
      const std::u16string line = U16(text);
      FormLine f;
      f.verse = line.front() != u'[';
      if (f.verse) {
        f.pattern = LinePattern(line, kDutch, nullptr, nullptr, true);
        f.rhymeKey = MeasureLine(line, kDutch).rhymeKey;
        f.sameText = SameLineKey(line);
      }
      formLines.push_back(f);
      patterns.push_back(f.pattern);
    }
    return U16ToUtf8(StanzaForm(formLines, StanzaMetreOf(patterns).lines));
  };
  EXPECT_EQ(form({"De zon gaat onder in de zee", "de wind waait koud en stil",
                  "ik neem mijn oude jas maar mee", "en ga waar ik niet wil"}),
            "4A 3B 4A 3B");
  EXPECT_EQ(form({"Zonneschijn en regenbogen", "kinderen die spelen gaan",
                  "lachend met hun blijde ogen", "rennen ze de straat weer aan"}),
            "4a 4B 4a 4B");
  EXPECT_EQ(form({"De zon gaat onder in de zee", "de bomen buigen diep",
                  "ik neem mijn oude jas maar mee", "de wind waait koud en stil"}),
            "4A 3x 4A 3x");
  EXPECT_EQ(form({"[Refrein]", "Alaaf alaaf wat is het fijn", "Alaaf alaaf wat is het fijn"}),
            "4x 4x");
  EXPECT_EQ(form({}), "");
}

// A line held against the model's line at its place.
TEST(MetreTest, ComparisonWithTheModel) {
  const struct {
    const char* pattern;
    const char* model;
    int syllables;
    std::vector<std::size_t> otherStress;
    const char* text;
  } cases[] = {
      {"x/x/", "x/x/", 0, {}, "0"},
      {"x/x/x", "x/x/", 1, {}, "+1"},
      {"/x/", "x/x/", -1, {0, 1, 2}, "-1*"},
      {". /x \\", "x/x/", 0, {}, "0"},  // weak words and secondary stresses go either way
      {"", "x/", -2, {}, "-2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    const ModelDifference d = CompareWithModel(U16(c.pattern), U16(c.model));
    EXPECT_EQ(d.syllables, c.syllables);
    EXPECT_EQ(d.otherStress, c.otherStress);
    EXPECT_EQ(ModelDifferenceText(d), c.text);
  }
}

}  // namespace
}  // namespace zizu
