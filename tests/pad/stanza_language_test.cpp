/*
 * Checks how a text in two languages is handled line by line. LineLanguages gives each line the
 * language of its stanza, and MixedRhymeScheme takes such a list to count syllables and letter the
 * rhymes, so a dialect line can rhyme with a Dutch one. The Dutch rows of the first test need
 * hunspell's Dutch dictionary, since words like "water" are not in the fixture's store.
 */
#include "pad/stanza_language.h"

#include <gtest/gtest.h>

#include "pad/own_words.h"
#include "support/temp_dir.h"

namespace zizu {
namespace {

// A few dialect words with their Dutch words; own words "Zjoep" and "hoi".
class StanzaLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [dialect, dutch] : {std::pair{"jaor", "jaar"},
                                         {"kump", "komen"},
                                         {"vastelaovend", "carnaval"},
                                         {"weer", "weer"}}) {
      // Entries start at index 1. These words are plain ASCII, so they go into the store without
      // conversion.
      WordEntry& e = store_.words[++store_.wordCount];
      e.headword.Assign(dialect);
      e.dutch.Assign(dutch);
    }
    own_.Parse("Zjoep\nhoi\n", dir_ / "eigen-woorden.txt");
  }

  test::TempDir dir_;
  WordStore store_;
  OwnWords own_;
};

TEST_F(StanzaLanguageTest, EachStanzaGetsOneLanguage) {
  const SpellingChecker checker(store_, own_);
  const struct {
    const char* name;
    std::u16string_view text;
    // One entry per line, blank ones too: n line breaks give n + 1 entries, so even the empty text
    // has one.
    std::vector<Language> lines;
  } cases[] = {
      {"empty", u"", {Language::Dialect}},
      {"blank lines only", u"\n  \n", {Language::Dialect, Language::Dialect, Language::Dialect}},
      {"dialect stanza", u"Vastelaovend kump weer in 't jaor", {Language::Dialect}},
      {"Dutch stanza with a name",
       u"Kwiebus loopt door de straat\nen zingt een lied",
       {Language::Dutch, Language::Dutch}},
      {"own words only", u"Zjoep hoi", {Language::Dialect}},
      {"one word, unknown", u"kump!", {Language::Dialect}},
      {"one word, Dutch", u"water", {Language::Dutch}},
      {"dialect, a line of stars, Dutch",
       u"in 't jaor kump\n***\nde zon op het water\n\nhoi kump",
       {Language::Dialect, Language::Dialect, Language::Dutch, Language::Dialect,
        Language::Dialect}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Lines without words get the dialect, also between stanzas. In the last row the stars part
    // two stanzas as a blank line would; they and the blank line after the Dutch one both come out
    // as dialect.
    EXPECT_EQ(LineLanguages(c.text, checker), c.lines);
  }
  EXPECT_EQ(StanzaLanguage({}, checker), Language::Dialect) << "a stanza without words";
}

// Each line counted by its own language's vowel groups, lettered over the whole text: a dialect
// line and a Dutch line rhyme when their keys, each made by its own rules, are the same.
TEST_F(StanzaLanguageTest, MixedSchemeMeasuresEachLineInItsLanguage) {
  const std::u16string_view text =
      u"Vastelaovend kump weer\nin 't jaor\n\nop het meer\nin de haven";
  // Written out by hand, so this test does not depend on how a language is recognised or on an
  // installed dictionary. It needs one entry per line of the text, the blank one included.
  const std::vector<Language> languages = {Language::Dialect, Language::Dialect, Language::Dialect,
                                           Language::Dutch, Language::Dutch};
  const std::vector<VerseLine> mixed = MixedRhymeScheme(text, languages);
  ASSERT_EQ(mixed.size(), 5u);
  EXPECT_EQ(mixed[0].syllables, 6) << "ao is one vowel in the dialect";
  EXPECT_EQ(mixed[0].letter, u"A");
  // "jaor" rhymes with no other line, and such a line gets a dash instead of a letter.
  EXPECT_EQ(mixed[1].letter, u"-");
  EXPECT_FALSE(mixed[2].hasWords);
  EXPECT_EQ(mixed[3].letter, u"A") << "the Dutch meer rhymes with the dialect weer";
  EXPECT_EQ(mixed[4].syllables, 4);
  EXPECT_EQ(mixed[0].syllables,
            RhymeScheme(u"Vastelaovend kump weer", Language::Dialect)[0].syllables);
  // Read as Dutch, the a and o of "Vastelaovend" are two vowels: five syllables plus two, against
  // four plus two in the dialect.
  EXPECT_EQ(RhymeScheme(u"Vastelaovend kump weer", Language::Dutch)[0].syllables, 7);
  EXPECT_EQ(LanguageTag(Language::Dutch), u"nl");
  EXPECT_EQ(LanguageTag(Language::Dialect), u"br");
}

}  // namespace
}  // namespace zizu
