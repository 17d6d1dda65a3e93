#include "search/suggestions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "search/collation.h"
#include "search/query.h"
#include "search/search_fixture.h"
#include "search/text_fold.h"
#include "store/code_page.h"

namespace zizu {
namespace {

using Texts = std::vector<std::u16string>;

// The fewest edits from `typed` to any beginning of `text`: the whole table, no shortcuts.
int PlainPrefixEdits(std::u16string_view typed, std::u16string_view text) {
  const std::size_t m = typed.size(), n = text.size();
  std::vector<std::vector<int>> d(m + 1, std::vector<int>(n + 1));
  for (std::size_t i = 0; i <= m; ++i) d[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= n; ++j) d[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= m; ++i) {
    for (std::size_t j = 1; j <= n; ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                          d[i - 1][j - 1] + (typed[i - 1] != text[j - 1] ? 1 : 0)});
      if (i > 1 && j > 1 && typed[i - 1] == text[j - 2] && typed[i - 2] == text[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return *std::min_element(d[m].begin(), d[m].end());
}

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
    Group({"\xC3\xAFr", "\xC3\xA9k"});  // ïr ék
  }
};

// A text typed in a language and the suggestions it gets; `kind` is the rhyme kind of an ending.
struct SuggestionCase {
  const char* name;
  Language language;
  std::u16string typed;
  Texts suggestions;
  RhymeKind kind = RhymeKind::Exact;
};
void PrintTo(const SuggestionCase& c, std::ostream* os) { *os << c.name; }
using WordCase = SuggestionCase;
using EndingCase = SuggestionCase;

class SuggestWordsTest : public ::testing::TestWithParam<WordCase>, public SuggestionStore {};
class SuggestEndingsTest : public ::testing::TestWithParam<EndingCase>, public SuggestionStore {};

// The suggestions must be the case's, and each of them must find something when searched for.
void ExpectSuggestions(const SuggestionCase& c, const Texts& suggestions,
                       const std::function<bool(const std::u16string&)>& findsSomething) {
  EXPECT_EQ(suggestions, c.suggestions);
  for (const std::u16string& text : suggestions)
    EXPECT_TRUE(findsSomething(text)) << test::Utf8(text);
}

TEST_P(SuggestWordsTest, OffersWhatTheUserMeant) {
  const WordCase& c = GetParam();
  ExpectSuggestions(c, SuggestWords(*store, c.typed, c.language), [&](const std::u16string& text) {
    return !LookUpWords(*store, text, c.language).empty();
  });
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
        WordCase{"FoundPlaceNameGetsNothing", Language::Dialect, u"MESTR", {}},
        WordCase{"EmptyTextGetsNothing", Language::Dialect, u"", {}}),
    [](const auto& info) { return info.param.name; });

TEST_P(SuggestEndingsTest, OffersEndingsThatRhyme) {
  const EndingCase& c = GetParam();
  ExpectSuggestions(c, SuggestEndings(*store, c.typed, c.language, c.kind),
                    [&](const std::u16string& text) {
                      return !FindRhymes(*store, text, c.language, c.kind).empty();
                    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuggestEndingsTest,
    ::testing::Values(
        // Folded equal first, the more frequent one before; then one edit away, most rhymes
        // first. "èr" of sjèèr rhymes on nothing (the vowel rule drops it).
        EndingCase{"AccentsThenOneEdit",
                   Language::Dialect,
                   u"ek",
                   {u"èk", u"ék", u"k", u"e", u"er"},
                   RhymeKind::Exact},
        EndingCase{"SoundRhymeAlike",
                   Language::Dialect,
                   u"ek",
                   {u"èk", u"ék", u"k", u"e", u"er"},
                   RhymeKind::Sound},
        EndingCase{"StraySpace", Language::Dialect, u"kat ", {u"kat"}, RhymeKind::Exact},
        EndingCase{"StraightApostrophe",
                   Language::Dialect,
                   u"P'R",
                   {u"p’r", u"’r", u"mp’r"},
                   RhymeKind::Exact},
        // "as" of kaas and baas rhymes on nothing (the vowel rule drops them).
        EndingCase{"DutchWords",
                   Language::Dutch,
                   u"äs",
                   {u"s", u"aas", u"ad", u"ak", u"al"},
                   RhymeKind::Exact},
        EndingCase{"FoundEndingGetsNothing", Language::Dialect, u"at", {}, RhymeKind::Exact},
        // Sound rhyme finds hoezer on "oez" (two characters may follow), and sjék on "ïr"
        // through its sound group; exact rhyme finds neither.
        EndingCase{"ExactFindsNothing", Language::Dialect, u"oez", {u"oes"}, RhymeKind::Exact},
        EndingCase{
            "SoundFindsWithCharactersAfter", Language::Dialect, u"oez", {}, RhymeKind::Sound},
        EndingCase{"SoundFindsThroughAGroup", Language::Dialect, u"ïr", {}, RhymeKind::Sound},
        EndingCase{"EmptyEndingGetsNothing", Language::Dialect, u"", {}, RhymeKind::Sound}),
    [](const auto& info) { return info.param.name; });

// SuggestWords against the rules applied plainly, candidate by candidate, on random stores whose
// texts share beginnings, accents, capitals and forms.
TEST(SuggestWordsRandomTest, FollowsTheRanksPlainlyApplied) {
  std::mt19937 random(11);
  const char* pieces[] = {"k", "a", "\xE4", "t", "T", "\xE8", "e", "r", " "};
  auto text = [&](int most) {
    std::string t;
    for (int i = 1 + static_cast<int>(random() % most); i > 0; --i) t += pieces[random() % 9];
    return t;
  };
  int compared = 0, offered = 0;
  for (int run = 0; run < 300; ++run) {
    auto store = std::make_unique<WordStore>();
    for (int k = 1; k <= 12; ++k) {
      WordEntry& e = store->words[++store->wordCount];
      e.headword.Assign(text(6));
      e.form1.Assign(text(8));
      e.dutch.Assign(text(8));
    }
    for (int k = 1; k <= 4; ++k) {
      PlaceEntry& p = store->places[++store->placeCount];
      p.dutchName.Assign(text(8));
      p.dialectName.Assign(text(8));
    }
    const Language language = run % 2 ? Language::Dialect : Language::Dutch;
    const std::u16string typed = Cp1252ToU16(text(8));
    if (!LookUpWords(*store, typed, language).empty()) continue;
    // Every candidate with its rank and what it offers.
    const std::u16string folded = FoldText(typed);
    const int limit = folded.size() >= 7 ? 2 : folded.size() >= 3 ? 1 : 0;
    std::vector<std::pair<int, std::u16string>> fits;
    auto offer = [&](const auto& field, const auto& shown, bool form) {
      if (field.Empty() || shown.Empty()) return;
      const std::u16string candidate = FoldText(field.ToU16());
      const int edits = PlainPrefixEdits(folded, candidate);
      int rank = 0;
      if (candidate.starts_with(folded)) {
        rank = form ? 2 : 1;
      } else if (edits <= limit) {
        rank = edits + 2;
      }
      if (rank > 0 && !LookUpWords(*store, shown.ToU16(), language).empty())
        fits.emplace_back(rank, shown.ToU16());
    };
    for (int k = 1; k <= store->wordCount; ++k) {
      const WordEntry& e = store->words[k];
      if (language == Language::Dutch) offer(e.dutch, e.dutch, false);
      if (language == Language::Dialect) {
        offer(e.headword, e.headword, false);
        offer(e.form1, e.headword, true);
      }
    }
    for (int k = 1; k <= store->placeCount; ++k) {
      if (language == Language::Dutch)
        offer(store->places[k].dutchName, store->places[k].dutchName, false);
      offer(store->places[k].dialectName, store->places[k].dialectName, false);
    }
    const DutchCollation& collation = DutchCollation::Instance();
    std::sort(fits.begin(), fits.end(), [&](const auto& a, const auto& b) {
      return a.first != b.first ? a.first < b.first : collation.Compare(a.second, b.second) < 0;
    });
    Texts expected;
    for (const auto& fit : fits) {
      if (expected.size() < 5 &&
          std::find(expected.begin(), expected.end(), fit.second) == expected.end())
        expected.push_back(fit.second);
    }
    ASSERT_EQ(SuggestWords(*store, typed, language), expected)
        << test::Utf8(typed) << " run " << run;
    ++compared;
    offered += !expected.empty();
  }
  // Many runs find nothing as typed and get suggestions: the comparison is not an empty one.
  EXPECT_GT(compared, 150);
  EXPECT_GT(offered, 50);
}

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
  // Against the plain table over every beginning, on random texts of a small alphabet, where
  // slips and swaps are common.
  std::mt19937 random(7);
  auto text = [&random](int length) {
    std::u16string t;
    for (int i = 0; i < length; ++i) t.push_back(static_cast<char16_t>(u'a' + random() % 3));
    return t;
  };
  for (int run = 0; run < 20000; ++run) {
    const std::u16string typed = text(1 + random() % 9), candidate = text(random() % 12);
    const int limit = random() % 3;
    const int plain = std::min(PlainPrefixEdits(typed, candidate), limit + 1);
    ASSERT_EQ(PrefixEdits(typed, candidate, limit), plain)
        << test::Utf8(typed) << " / " << test::Utf8(candidate) << " / " << limit;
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
