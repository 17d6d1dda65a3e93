#include "present/translation_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/present_fixture.h"

namespace zizu {
namespace {

using Lines = std::vector<std::u16string>;
using test::MakeEntry;
using test::Word;

// Every line kind, its exact pieces, and (for the copy tests) what Ctrl+C makes
// of it.
TEST(TranslationLineTest, LineFormats) {
  // A copy, because the shared noun is const. Only the headword's addition goes; "de" and "'t"
  // stay on the forms, which therefore keep their noun labels.
  Word noAddition = test::kHuus;
  noAddition.headwordAddition.clear();
  const WordEntry plain = MakeEntry(noAddition);
  const WordEntry verb = MakeEntry(
      {.headword = "goa", .headwordAddition = "ich goa", .form1 = "gingk", .form2 = "gegange"});
  // A \x escape takes in every hex digit that follows it. "\xEBlke" works because l is not one;
  // before a letter from a to f the literal would have to be split.
  const WordEntry accented = MakeEntry({.headword = "b\xEBlke", .dutch = "balk\xE9"});

  EXPECT_EQ(DialectMainLine(plain), u"    huus   (zn)\t(Brimmels)");
  EXPECT_EQ(DialectMainLine(verb), u"    goa, ich goa   ()\t(Brimmels)");
  EXPECT_EQ(DialectMainLine(accented), u"    b\u00EBlke   ()\t(Brimmels)");
  // The label is padded so that the colon follows 15 characters: "meervoud" takes seven spaces and
  // "vervoeging 1" three. "verkleinwoord" has no padding, so its colon comes after 13.
  EXPECT_EQ(Form1Line(plain), u"        meervoud       : hoezer, de\t(Brimmels)");
  EXPECT_EQ(Form1Line(verb), u"        vervoeging 1   : gingk\t(Brimmels)");
  EXPECT_EQ(Form2Line(plain), u"        verkleinwoord: hoeske, 't\t(Brimmels)");
  EXPECT_EQ(Form2Line(verb), u"        vervoeging 2   : gegange\t(Brimmels)");
  EXPECT_EQ(DutchMainLine(plain), u"    huis   (zn)\t(Nederlands)");
  EXPECT_EQ(DutchMainLine(accented), u"    balk\u00E9   ()\t(Nederlands)");
  EXPECT_EQ(PlaceLine(u"Mestreech"), u"    Mestreech\t(Plaatsnaam)");
}

// With every column at its full width no line is cut: each reaches its longest
// length.
TEST(TranslationLineTest, FullWidthColumnsAreNeverCut) {
  // The parentheses matter: with braces, std::string would take 50 and 'w' as two characters
  // instead of a count and a fill.
  const std::string w50(50, 'w'), w20(20, 'q'), w10(10, 'a');
  const WordEntry full = MakeEntry({.headword = w50,
                                    .qualifier = w20,
                                    .headwordAddition = w10,
                                    .form1 = w50,
                                    .form1Addition = w10,
                                    .form2 = w50,
                                    .form2Addition = w10,
                                    .dutch = w50});
  WordEntry bare = full;
  bare.headwordAddition.Clear();
  bare.form1Addition.Clear();
  bare.form2Addition.Clear();

  // 4 for the indent, 50 for the word, 3 spaces, 22 for the qualifier in parentheses, the tab and
  // 10 for "(Brimmels)" make 90. An addition costs 12 more, its 10 characters and the ", " before
  // them, hence 102 below.
  EXPECT_EQ(DialectMainLine(bare).size(), 90u);
  EXPECT_EQ(DialectMainLine(full).size(), 102u);
  EXPECT_EQ(Form1Line(full).size(), 98u);
  EXPECT_EQ(Form1Line(bare).size(), 86u);
  // With its addition the line has the unpadded diminutive label: 23 + 50 + 12 + 11 = 96. Without
  // it the label is "vervoeging 2", padded to 25: 25 + 50 + 11 = 86. The qualifier is the same in
  // both entries, so it does not choose the label.
  EXPECT_EQ(Form2Line(full).size(), 96u);
  EXPECT_EQ(Form2Line(bare).size(), 86u);
  EXPECT_EQ(DutchMainLine(full).size(), 92u);
  EXPECT_EQ(PlaceLine(std::u16string(100, u'p')).size(), 117u);
}

// The cases fill this by position, Dutch name first; swapped names would still compile.
struct PlaceNames {
  std::string dutchName;
  std::string dialectName;
};

// The lines of a word of the source language (what a click on it shows), in a
// store of the given entries and places.
struct ViewCase {
  // Becomes the suffix of the test's name, so it must be unique in the suite and hold no spaces or
  // punctuation.
  const char* name;
  std::vector<Word> words;
  std::vector<PlaceNames> places;
  Language source;
  std::u16string clicked;
  Lines expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ViewCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }

class TranslationViewTest : public ::testing::TestWithParam<ViewCase>,
                            public test::PresentFixture {};

TEST_P(TranslationViewTest, ShowsTheLinesOfTheClickedWord) {
  const ViewCase& c = GetParam();
  for (const Word& w : c.words) AddWord(w);
  for (const PlaceNames& p : c.places) AddPlace(p.dutchName, p.dialectName);
  // Kinds and entry numbers are dropped here; NameTheirKindAndEntry compares those.
  Lines texts;
  for (const TranslationLine& line : TranslationLines(store_, c.clicked, c.source))
    texts.push_back(line.text);
  EXPECT_EQ(texts, c.expected);
}

// Not the noun of the fixture header, which is reached only as test::kHuus. This one has no
// article and no second form, so towards the dialect it gives one main line and one form line.
const Word kHuus{.headword = "huus",
                 .qualifier = "zn",
                 .form1 = "hoezer",
                 .form1Addition = "de",
                 .dutch = "huis"};
const std::u16string kHuusLine = u"    huus   (zn)\t(Brimmels)";
const std::u16string kHoezerLine = u"        meervoud       : hoezer, de\t(Brimmels)";
// An entry with forms and a place, whose texts the Dutch source must not find.
const std::vector<Word> kDialectTexts = {
    {.headword = "huus", .form1 = "hoezer", .dutch = "huis", .form3 = "hoes"}};
const std::vector<PlaceNames> kMaastricht = {{"Maastricht", "Mestreech"}};

// An entry opens with an empty line, and forms get one before and one after them. The next word
// shares that last empty line: "huus" with its plural and then "woonhoes" give six lines, not
// seven. A place does not share it, so two empty lines precede "Hoes". Repeats differ by
// direction: towards the dialect equal word lines are both shown, towards Dutch a repeated one
// disappears with its separator, and a repeated place loses its text but leaves its separator.
INSTANTIATE_TEST_SUITE_P(
    Clicks, TranslationViewTest,
    ::testing::Values(
        ViewCase{"DutchEntryWithPlural",
                 {kHuus},
                 {},
                 Language::Dutch,
                 u"huis",
                 {u"", kHuusLine, u"", kHoezerLine, u""}},
        ViewCase{"DutchEntriesAreSeparatedByOneEmptyLine",
                 {kHuus,
                  {.headword = "woonhoes", .dutch = "huis"},
                  {.headword = "anders", .dutch = "huizen"}},
                 {},
                 Language::Dutch,
                 u"huis",
                 {u"", kHuusLine, u"", kHoezerLine, u"", u"    woonhoes   ()\t(Brimmels)"}},
        ViewCase{
            "EveryEntryWithFormsMergesAtItsSeam",
            {kHuus, kHuus, {.headword = "kot", .form2 = "kotje", .dutch = "huis"}},
            {},
            Language::Dutch,
            u"huis",
            {u"", kHuusLine, u"", kHoezerLine, u"", kHuusLine, u"", kHoezerLine, u"",
             u"    kot   ()\t(Brimmels)", u"", u"        vervoeging 2   : kotje\t(Brimmels)", u""}},
        ViewCase{"Column9AloneGivesOneEmptyLineAfterTheMainLine",
                 {{.headword = "kiek", .column9 = "x", .dutch = "kijk"},
                  {.headword = "loer", .dutch = "kijk"}},
                 {},
                 Language::Dutch,
                 u"kijk",
                 {u"", u"    kiek   ()\t(Brimmels)", u"", u"    loer   ()\t(Brimmels)"}},
        ViewCase{"PlaceAfterFormsFollowsTwoEmptyLines",
                 {kHuus},
                 {{"huis", "Hoes"}},
                 Language::Dutch,
                 u"huis",
                 {u"", kHuusLine, u"", kHoezerLine, u"", u"", u"    Hoes\t(Plaatsnaam)"}},
        ViewCase{"DuplicatePlaceKeepsItsSeparatorOnly",
                 {},
                 {{"Maastricht", "Mestreech"}, {"Maastricht", "Mestreech"}},
                 Language::Dutch,
                 u"Maastricht",
                 {u"", u"    Mestreech\t(Plaatsnaam)", u""}},
        ViewCase{"EqualEntriesAreBothShownTowardsTheDialect",
                 {{.headword = "kat", .dutch = "kat"}, {.headword = "kat", .dutch = "kat"}},
                 {},
                 Language::Dutch,
                 u"kat",
                 {u"", u"    kat   ()\t(Brimmels)", u"", u"    kat   ()\t(Brimmels)"}},
        ViewCase{"DutchSourceIgnoresDialectPlaceName",
                 kDialectTexts,
                 kMaastricht,
                 Language::Dutch,
                 u"Mestreech",
                 {}},
        ViewCase{
            "DutchSourceIgnoresHeadword", kDialectTexts, kMaastricht, Language::Dutch, u"huus", {}},
        ViewCase{"CaseMatters", kDialectTexts, kMaastricht, Language::Dutch, u"Huis", {}},
        ViewCase{"WholeTextMustBeEqual", kDialectTexts, kMaastricht, Language::Dutch, u"hui", {}},
        ViewCase{"EmptyWordShowsNothing", kDialectTexts, kMaastricht, Language::Dutch, u"", {}},
        ViewCase{"DutchWordAndPlaceName",
                 {{.headword = "huus", .dutch = "huis"}},
                 {{"huis", "Hoes"}},
                 Language::Dutch,
                 u"huis",
                 {u"", u"    huus   ()\t(Brimmels)", u"", u"    Hoes\t(Plaatsnaam)"}},
        ViewCase{"DialectFormAndHeadwordWithTheSameDutchGiveOneLine",
                 {{.headword = "hoes", .qualifier = "zn", .form2 = "hoeske", .dutch = "huis"},
                  {.headword = "hoeske", .qualifier = "zn", .dutch = "huis"},
                  {.headword = "hoeske", .qualifier = "vkw", .dutch = "huisje"}},
                 {},
                 Language::Dialect,
                 u"hoeske",
                 {u"", u"    huis   (zn)\t(Nederlands)", u"", u"    huisje   (vkw)\t(Nederlands)"}},
        ViewCase{"DialectMatchesEveryDialectColumn",
                 {{.headword = "a", .dutch = "kop"},
                  {.headword = "b", .form1 = "a", .dutch = "hoofd"},
                  {.headword = "c", .dutch = "kruin", .form3 = "a"},
                  {.headword = "d", .dutch = "top", .form3 = "b"}},
                 {},
                 Language::Dialect,
                 u"a",
                 {u"", u"    kop   ()\t(Nederlands)", u"", u"    hoofd   ()\t(Nederlands)", u"",
                  u"    kruin   ()\t(Nederlands)"}},
        ViewCase{"DialectFormThreeOnly",
                 {{.headword = "gaon", .dutch = "gaan", .form3 = "geit"}},
                 {},
                 Language::Dialect,
                 u"geit",
                 {u"", u"    gaan   ()\t(Nederlands)"}},
        ViewCase{"DialectPlaces",
                 {{.headword = "Mestreech", .dutch = "Maastricht"}},
                 {{"Maastricht", "Mestreech"}, {"Maastricht", "Mestreech"}},
                 Language::Dialect,
                 u"Mestreech",
                 {u"", u"    Maastricht   ()\t(Nederlands)", u"", u"    Maastricht\t(Plaatsnaam)",
                  u""}}),
    [](const auto& info) { return info.param.name; });

// Separate from the class above because TEST_F supplies no parameter.
class TranslationLinesTest : public ::testing::Test, public test::PresentFixture {};

// The query names what each line is and the entry it came from, so that a
// caller can show a line's meaning without searching again.
TEST_F(TranslationLinesTest, NameTheirKindAndEntry) {
  AddWord(kHuus);
  AddWord({.headword = "kot", .dutch = "huis"});
  AddPlace("huis", "Hoes");
  using K = TranslationKind;
  EXPECT_EQ(TranslationLines(store_, u"huis", Language::Dutch),
            (std::vector<TranslationLine>{{u"", K::Separator, 0},
                                          {kHuusLine, K::DialectMain, 1},
                                          {u"", K::Separator, 0},
                                          {kHoezerLine, K::FirstForm, 1},
                                          {u"", K::Separator, 0},
                                          {u"    kot   ()\t(Brimmels)", K::DialectMain, 2},
                                          {u"", K::Separator, 0},
                                          {u"    Hoes\t(Plaatsnaam)", K::Place, 1}}));
  EXPECT_EQ(TranslationLines(store_, u"hoezer", Language::Dialect),
            (std::vector<TranslationLine>{{u"", K::Separator, 0},
                                          {u"    huis   (zn)\t(Nederlands)", K::DutchMain, 1}}));
  EXPECT_EQ(TranslationLines(store_, u"", Language::Dutch), std::vector<TranslationLine>{});
}

}  // namespace
}  // namespace zizu
