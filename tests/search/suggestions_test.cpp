#include "search/suggestions.h"

#include <gtest/gtest.h>

#include "search/query.h"
#include "search/search_fixture.h"
#include "search/text_fold.h"

namespace zizu {
namespace {

using Texts = std::vector<std::u16string>;

// Texts in these tables are UTF-16 literals, so that ’ can stand in them; the store's ’ is the
// byte 92 ("\x92") in the fixture's Latin-1 texts.
class SuggestionStore : public test::SearchFixture {
 public:
  SuggestionStore() {
    Word("sjèèr", "sjèère", "", "schaar");
    Word("k\xC3\xB6mp\x92r", "", "", "kuiper");
    Word("hoes", "hoezer", "hoeske", "huis");
    Word("kat", "katte", "", "kat");
    Word("kater", "", "", "kater");
    Word("bèk", "", "", "beek");
    Word("sjék", "", "", "vergeetachtig");
    Word("strèk", "", "", "straat");
    for (const char* dutch : {"kaas", "Kaat", "baan", "baar", "baas", "bad", "bak", "bal"})
      Dutch(dutch);
    Place("Maastricht", "Mestreech");
  }
};

struct WordCase {
  const char* name;
  Language language;
  std::u16string typed;
  Texts suggestions;
};
void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

class SuggestWordsTest : public ::testing::TestWithParam<WordCase>, public SuggestionStore {};

TEST_P(SuggestWordsTest, OffersWhatTheUserMeant) {
  const WordCase& c = GetParam();
  const Texts suggestions = SuggestWords(*store, c.typed, c.language);
  EXPECT_EQ(suggestions, c.suggestions);
  for (const std::u16string& text : suggestions)
    EXPECT_FALSE(LookUpWords(*store, text, c.language).empty()) << test::Utf8(text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuggestWordsTest,
    ::testing::Values(
        // Rank 1: the beginning of a text without its accents, in any case, with either
        // apostrophe; a form leads to the same headword only once.
        WordCase{"AccentsLeftOut", Language::Dialect, u"sjee", {u"sjèèr", u"sjék"}},
        WordCase{"StraightApostrophe", Language::Dialect, u"komp'", {u"kömp’r"}},
        WordCase{"CapitalAndDiaeresis",
                 Language::Dutch,
                 u"BÄ",
                 {u"baan", u"baar", u"baas", u"bad", u"bak"}},
        WordCase{"PlaceNameInTheDialect", Language::Dialect, u"MÉSTR", {u"Mestreech"}},
        // Rank 2: a form gives its headword, after the headwords that fit at rank 1.
        WordCase{"FormGivesItsHeadword", Language::Dialect, u"hoezer", {u"hoes"}},
        WordCase{"FormBeforeOneEdit", Language::Dialect, u"katt", {u"kat", u"kater"}},
        // Rank 3: one edit from a beginning, after every rank 1 fit.
        WordCase{"SwapOfNeighbours", Language::Dutch, u"akas", {u"kaas"}},
        WordCase{"DeletionOfATypedLetter", Language::Dutch, u"maasstricht", {u"Maastricht"}},
        WordCase{"LetterLeftOut", Language::Dutch, u"mastricht", {u"Maastricht"}},
        WordCase{"StraySpace", Language::Dutch, u"kat ", {u"kat", u"kater"}},
        WordCase{"RankOneFirst", Language::Dutch, u"kät", {u"kat", u"kater", u"kaas"}},
        // A word with a capital is not offered: the lookup lower-cases what it is given.
        WordCase{"CapitalWordCannotBeFound", Language::Dutch, u"kaat", {u"kaas", u"kat", u"kater"}},
        // Rank 4: two edits once seven characters are typed, not before.
        WordCase{"TwoEditsOnALongWord", Language::Dutch, u"vregeetahctig", {u"vergeetachtig"}},
        WordCase{"TwoEditsOnAShortWord", Language::Dutch, u"aktre", {}},
        WordCase{"OneEditNeedsThreeLetters", Language::Dutch, u"ak", {}},
        WordCase{"FoundWordGetsNothing", Language::Dutch, u"kaas", {}},
        WordCase{"EmptyTextGetsNothing", Language::Dialect, u"", {}}),
    [](const auto& info) { return info.param.name; });

struct EndingCase {
  const char* name;
  Language language;
  RhymeKind kind;
  std::u16string typed;
  Texts suggestions;
};
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class SuggestEndingsTest : public ::testing::TestWithParam<EndingCase>, public SuggestionStore {};

TEST_P(SuggestEndingsTest, OffersEndingsThatRhyme) {
  const EndingCase& c = GetParam();
  const Texts suggestions = SuggestEndings(*store, c.typed, c.language, c.kind);
  EXPECT_EQ(suggestions, c.suggestions);
  for (const std::u16string& text : suggestions)
    EXPECT_FALSE(FindRhymes(*store, text, c.language, c.kind).empty()) << test::Utf8(text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuggestEndingsTest,
    ::testing::Values(
        // Folded equal first, the more frequent one before; then one edit away, most rhymes
        // first. "èr" of sjèèr rhymes on nothing (the vowel rule drops it).
        EndingCase{"AccentsThenOneEdit",
                   Language::Dialect,
                   RhymeKind::Exact,
                   u"ek",
                   {u"èk", u"ék", u"k", u"e", u"er"}},
        EndingCase{"SoundRhymeAlike",
                   Language::Dialect,
                   RhymeKind::Sound,
                   u"ek",
                   {u"èk", u"ék", u"k", u"e", u"er"}},
        EndingCase{"StraySpace", Language::Dialect, RhymeKind::Exact, u"kat ", {u"kat"}},
        EndingCase{"StraightApostrophe",
                   Language::Dialect,
                   RhymeKind::Exact,
                   u"P'R",
                   {u"p’r", u"’r", u"mp’r"}},
        // "as" of kaas and baas rhymes on nothing (the vowel rule drops them).
        EndingCase{"DutchWords",
                   Language::Dutch,
                   RhymeKind::Exact,
                   u"äs",
                   {u"s", u"aas", u"ad", u"ak", u"al"}},
        EndingCase{"FoundEndingGetsNothing", Language::Dialect, RhymeKind::Exact, u"at", {}},
        EndingCase{"EmptyEndingGetsNothing", Language::Dialect, RhymeKind::Sound, u"", {}}),
    [](const auto& info) { return info.param.name; });

TEST(SuggestionLineTest, JoinsTheSuggestions) {
  EXPECT_EQ(SuggestionLine({u"kat", u"kater"}), u"Bedoelt u: kat, kater?");
  EXPECT_EQ(SuggestionLine({u"kat"}), u"Bedoelt u: kat?");
  EXPECT_EQ(SuggestionLine({}), u"");
}

TEST(TextFoldTest, FoldsCaseAccentsLigaturesAndApostrophes) {
  EXPECT_EQ(FoldText(u"ÀÉÎÕÜÇÑÝŸŠŽØàéîõüçñýÿšžø"), u"aeioucnyyszoaeioucnyyszo");
  EXPECT_EQ(FoldText(u"Æsop œuvre ’t ‘s"), u"aesop oeuvre 't 's");
  EXPECT_EQ(FoldText(u"ß×÷ł"), u"ß×÷ł");
  char16_t out[8];
  EXPECT_EQ(std::u16string_view(out, FoldStored("\xC6\x9C\x92", out, 8)), u"aeoe'");
  EXPECT_EQ(std::u16string_view(out, FoldStored("\xC6\x9C\x92", out, 3)), u"aeo");
}

struct EditsCase {
  std::u16string typed;
  std::u16string text;
  int limit;
  int edits;
};

TEST(TextFoldTest, CountsEditsToABeginning) {
  const EditsCase cases[] = {
      {u"kat", u"kater", 1, 0},     {u"kta", u"kater", 1, 1},     {u"kat ", u"kat", 1, 1},
      {u"kaat", u"kat", 1, 1},      {u"xkat", u"kat", 1, 1},      {u"kbt", u"kat", 1, 1},
      {u"tak", u"kat", 2, 2},       {u"tak", u"kat", 1, 2},       {u"abcdef", u"ab", 2, 3},
      {u"badcfe", u"abcdef", 2, 3}, {u"badcfe", u"abcdef", 1, 2}, {u"ab", u"", 2, 2},
  };
  for (const EditsCase& c : cases) {
    EXPECT_EQ(PrefixEdits(c.typed, c.text, c.limit), c.edits)
        << test::Utf8(c.typed) << " / " << test::Utf8(c.text) << " / " << c.limit;
  }
  EXPECT_TRUE(WithinOneEdit(u"ek", u"ke"));
  EXPECT_TRUE(WithinOneEdit(u"ek", u"k"));
  EXPECT_TRUE(WithinOneEdit(u"ek", u"bek"));
  EXPECT_TRUE(WithinOneEdit(u"ek", u"er"));
  EXPECT_FALSE(WithinOneEdit(u"ek", u"re"));
  EXPECT_FALSE(WithinOneEdit(u"ek", u"beke"));
}

}  // namespace
}  // namespace zizu
