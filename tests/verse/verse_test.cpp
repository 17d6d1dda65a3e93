#include "verse/verse.h"

#include <gtest/gtest.h>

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

struct WordCase {
  const char* name;
  const char* word;
  Language language;
  int syllables;
  const char* rhymePart;
};

class WordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordTest, SyllablesAndRhymePart) {
  const WordCase& c = GetParam();
  EXPECT_EQ(WordSyllables(U16(c.word), c.language), c.syllables);
  EXPECT_EQ(U16ToUtf8(RhymePart(U16(c.word), c.language)), c.rhymePart);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordTest,
    ::testing::Values(
        // Words without a vowel letter.
        WordCase{"ElidedHet", "'t", kDutch, 0, ""}, WordCase{"ElidedDaar", "d’r", kDialect, 0, ""},
        WordCase{"Empty", "", kDutch, 0, ""},
        // y: a consonant at the start and between vowel letters, a vowel elsewhere.
        WordCase{"YAtStart", "yoga", kDutch, 2, "a"},
        WordCase{"YBetweenVowels", "royaal", kDutch, 2, "aal"},
        WordCase{"YAtEnd", "baby", kDutch, 2, "y"},
        WordCase{"YBetweenConsonants", "gymnastiek", kDutch, 3, "iek"},
        // j after i belongs to the vowel, also after a longer group.
        WordCase{"Ij", "rijm", kDutch, 1, "ijm"}, WordCase{"IjTwice", "blijheid", kDutch, 2, "eid"},
        WordCase{"EiJ", "Eijsden", kDutch, 2, "eijsden"},
        WordCase{"UiJ", "Kuijpers", kDutch, 2, "uijpers"},
        WordCase{"OoiJ", "Ooij", kDutch, 1, "ooij"},
        WordCase{"CapitalIJ", "IJsselmeer", kDutch, 3, "eer"},
        // Runs of vowel letters split by the table.
        WordCase{"NoGroupEa", "theater", kDutch, 3, "ater"},
        WordCase{"NoGroupIo", "radio", kDutch, 3, "o"},
        WordCase{"NoGroupIa", "piano", kDutch, 3, "o"},
        WordCase{"NoGroupOaInDutch", "koala", kDutch, 3, "a"},
        WordCase{"GroupOaInDialect", "koala", kDialect, 2, "a"},
        WordCase{"NoGroupUa", "januari", kDutch, 4, "i"},
        WordCase{"LongestGroupFirst", "kraaien", kDutch, 2, "aaien"},
        WordCase{"ThreeLetterGroup", "eeuw", kDutch, 1, "eeuw"},
        WordCase{"DialectOa", "doa", kDialect, 1, "oa"},
        WordCase{"DialectAo", "gaon", kDialect, 1, "aon"},
        WordCase{"DialectAeOo", "mäöt", kDialect, 1, "äöt"},
        WordCase{"DialectEGrave", "sjèèr", kDialect, 1, "èèr"},
        WordCase{"DialectEGraveNotE", "sjèèr", kDutch, 2, "èr"},
        // The diaeresis starts a nucleus and there stands for its plain letter.
        WordCase{"DiaeresisAfterGroup", "zeeën", kDutch, 2, "eeen"},
        WordCase{"DiaeresisAfterIe", "knieën", kDutch, 2, "ieen"},
        WordCase{"DiaeresisStartsGroup", "geëerd", kDutch, 2, "eerd"},
        WordCase{"DiaeresisI", "naïef", kDutch, 2, "ief"},
        WordCase{"DiaeresisIAlone", "ruïne", kDutch, 3, "ine"},
        WordCase{"DiaeresisBeforeEi", "beëindigen", kDutch, 4, "igen"},
        WordCase{"DiaeresisO", "coöperatie", kDutch, 5, "ie"},
        WordCase{"DiaeresisKeptAfterConsonant", "dös", kDialect, 1, "ös"},
        WordCase{"CapitalDiaeresis", "ZEEËN", kDutch, 2, "eeen"},
        // The rhyme part: from the nucleus before an unstressed single e.
        WordCase{"UnstressedEn", "lopen", kDutch, 2, "open"},
        WordCase{"UnstressedEnToo", "kopen", kDutch, 2, "open"},
        WordCase{"UnstressedEr", "water", kDutch, 2, "ater"},
        WordCase{"UnstressedErToo", "later", kDutch, 2, "ater"},
        WordCase{"OneNucleus", "straat", kDutch, 1, "aat"},
        WordCase{"DoubleEIsStressed", "zee", kDutch, 1, "ee"},
        WordCase{"SingleEAlone", "de", kDutch, 1, "e"},
        WordCase{"LongWord", "onverveerd", kDutch, 3, "eerd"},
        WordCase{"AcuteIsStressed", "café", kDutch, 2, "é"},
        WordCase{"AcceptedHiatus", "museum", kDutch, 2, "eum"},
        WordCase{"Apostrophe", "auto's", kDutch, 2, "o's"}),
    [](const auto& info) { return info.param.name; });

TEST(LineTest, SyllablesAreTheSumOverTheWords) {
  EXPECT_EQ(LineSyllables(U16("Ik zie de zee, d’r is niks"), kDutch), 6);
  EXPECT_EQ(LineSyllables(U16("Yoga – royaal!"), kDutch), 4);
  EXPECT_EQ(LineSyllables(U16("doa gaon we"), kDialect), 3);
  EXPECT_EQ(LineSyllables(U16("12 … ?"), kDutch), 0);
}

TEST(LineTest, LastWord) {
  EXPECT_EQ(LastWord(u"de zee."), u"zee");
  EXPECT_EQ(LastWord(u"kom 't"), u"'t");
  EXPECT_EQ(LastWord(U16("hij zei: ‘auto’s’")), U16("auto’s"));
  EXPECT_EQ(LastWord(u"'hallo'  "), u"'hallo");
  EXPECT_EQ(LastWord(u"  -- 12 "), u"");
  EXPECT_EQ(LastWord(u""), u"");
}

TEST(LineTest, WithSyllablesKeepsTheOrder) {
  const std::vector<std::u16string> texts = {u"zee", u"water", U16("d’r huus"), u"lopen",
                                             u"Sint Geertruid"};
  EXPECT_EQ(WithSyllables(texts, 2, kDutch), (std::vector<std::u16string>{u"water", u"lopen"}));
  EXPECT_EQ(WithSyllables(texts, 1, kDutch),
            (std::vector<std::u16string>{u"zee", U16("d’r huus")}));
}

struct StanzaCase {
  const char* name;
  const char* text;
  Language language;
  std::vector<std::string> letters;  // one per line, "" for a line without words
};

class SchemeTest : public ::testing::TestWithParam<StanzaCase> {};

TEST_P(SchemeTest, Letters) {
  const StanzaCase& c = GetParam();
  std::vector<std::string> letters;
  for (const VerseLine& line : RhymeScheme(U16(c.text), c.language)) {
    EXPECT_EQ(line.hasWords, !line.letter.empty());
    letters.push_back(U16ToUtf8(line.letter));
  }
  EXPECT_EQ(letters, c.letters);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SchemeTest,
    ::testing::Values(
        StanzaCase{"Aabb",
                   "Ik loop door de straat\nwaar niemand meer praat\nhet water is koud\n"
                   "ik word al oud",
                   kDutch,
                   {"A", "A", "B", "B"}},
        StanzaCase{"Abab", "de zee\nhet lopen\nik ga mee\nwij kopen", kDutch, {"A", "B", "A", "B"}},
        StanzaCase{"Abba", "zee\nlopen\nkopen\nmee", kDutch, {"A", "B", "B", "A"}},
        StanzaCase{"WithoutPartnerOrVowel",
                   "de zee\nik zeg 't\nhet water\nmee",
                   kDutch,
                   {"A", "-", "-", "A"}},
        StanzaCase{"LettersRestartPerStanza",
                   "zee\nmee\n\nlopen\nkopen\n",
                   kDutch,
                   {"A", "A", "", "A", "A", ""}},
        StanzaCase{"CrLfAndSpacesOnlyLine",
                   "zee\r\nwater\r\n  \t\r\nlater\r\nmee",
                   kDutch,
                   {"-", "-", "", "-", "-"}},
        StanzaCase{"PunctuationAndCase",
                   "De ZEE!\nKom mee,\n“Water”\nlater…",
                   kDutch,
                   {"A", "A", "B", "B"}},
        StanzaCase{"DialectVowels", "doa\nsjèèr\ngoa\nsjeer", kDialect, {"A", "-", "A", "-"}},
        StanzaCase{"DiaeresisRhymesPlain", "zeeën\nreeën", kDutch, {"A", "A"}},
        StanzaCase{"Empty", "", kDutch, {""}}),
    [](const auto& info) { return info.param.name; });

TEST(SchemeTest, SyllablesPerLine) {
  const std::vector<VerseLine> lines = RhymeScheme(U16("Ik zie de zee\n\nd’r"), kDutch);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].syllables, 4);
  EXPECT_FALSE(lines[1].hasWords);
  EXPECT_TRUE(lines[2].hasWords);
  EXPECT_EQ(lines[2].syllables, 0);
  EXPECT_EQ(U16ToUtf8(lines[2].letter), "-");
}

// After Z the groups go on as AA, AB …
TEST(SchemeTest, MoreThanTwentySixGroups) {
  std::u16string text;
  for (char vowel : {'a', 'o', 'u'}) {
    for (char consonant : std::string("bdfgklmnprst")) {
      const std::u16string word = {u'd', char16_t(vowel), char16_t(consonant)};
      text += word + u"\n" + word + u"\n";
    }
  }
  const std::vector<VerseLine> lines = RhymeScheme(text, kDutch);
  EXPECT_EQ(U16ToUtf8(lines[50].letter), "Z");
  EXPECT_EQ(U16ToUtf8(lines[52].letter), "AA");
  EXPECT_EQ(U16ToUtf8(lines[71].letter), "AJ");
}

TEST(VerseTextLinesTest, SplitsAtLineBreaks) {
  EXPECT_EQ(VerseTextLines(u"a\r\nb\n\nc\r"),
            (std::vector<std::u16string_view>{u"a", u"b", u"", u"c\r"}));
  EXPECT_EQ(VerseTextLines(u"a\n"), (std::vector<std::u16string_view>{u"a", u""}));
}

}  // namespace
}  // namespace zizu
