#include "pad/pad_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zizu {
namespace {

// `|` marks the cursor, `[` and `]` a selection (the cursor at its end).
struct Marked {
  std::u16string text;
  std::size_t start = 0;
  std::size_t end = 0;
};

// Drops the marks and takes the length of the text gathered so far as the offset, so offsets count
// UTF-16 units without marks. "Det ja|or is good" gives 6 for both ends, "kroa[, ]" gives 4 and 6.
// Without a mark both stay 0.
Marked Parse(std::u16string_view marked) {
  Marked m;
  for (char16_t c : marked) {
    if (c == u'|') {
      m.start = m.end = m.text.size();
    } else if (c == u'[') {
      m.start = m.text.size();
    } else if (c == u']') {
      m.end = m.text.size();
    } else {
      m.text += c;
    }
  }
  return m;
}

TEST(RhymeWordAtTest, WordAtOrBeforeTheCursorOrSelected) {
  const struct {
    const char* name;
    std::u16string_view marked;
    std::u16string_view word;
  } cases[] = {
      {"after the last word", u"Det jaor|", u"jaor"},
      {"inside a word", u"Det ja|or is good", u"jaor"},
      {"at a word's start", u"Det |jaor", u"jaor"},
      {"after punctuation and spaces", u"Det jaor, |", u"jaor"},
      {"apostrophe inside the word", u"'t kin|d’s", u"kind’s"},
      {"on an empty line after a stanza", u"Det jaor\n\n|", u"jaor"},
      {"at a line's start, the line's word", u"Det jaor\n|haor", u"haor"},
      {"Windows line ends", u"Det jaor\r\n|", u"jaor"},
      {"selection", u"[mien haor] en de kroa", u"haor"},
      {"selection of several words: the last", u"[de kroa en haor]", u"haor"},
      {"selection without a word: the cursor's", u"kroa[, ]", u"kroa"},
      {"accented word", u"zoë|", u"zoë"},
      {"no word before the cursor", u"|  ", u""},
      {"empty text", u"|", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Marked m = Parse(c.marked);
    EXPECT_EQ(RhymeWordAt(m.text, m.start, m.end), c.word);
  }
}

// On a reduced word that ends its line, the panel rhymes on the word the line leans on; a
// selection, a reduced word inside the line and a word of its own keep theirs.
TEST(RhymeWordAtTest, AReducedLastWordLeansOnTheWordBefore) {
  const struct {
    const char* name;
    std::u16string_view marked;
    std::u16string_view word;
  } cases[] = {
      {"at the end", u"ik zag het|", u"zag"},           {"inside it", u"ik zag h|et.", u"zag"},
      {"next line", u"ik zag het\nen l|ag", u"lag"},    {"selected", u"ik zag [het]", u"het"},
      {"inside the line", u"ik zag het| niet", u"het"}, {"a full word", u"ik zag jou|", u"jou"},
      {"only the reduced word", u"het|", u"het"},       {"no vowel", u"ik zag xqzw|", u"xqzw"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Marked m = Parse(c.marked);
    EXPECT_EQ(RhymeWordAt(m.text, m.start, m.end, Language::Dutch), c.word);
  }
}

TEST(RhymeWordAtTest, PositionsBeyondTheTextAreClamped) {
  // Both offsets lie past the four letters and count as 4, the cursor right behind the word.
  EXPECT_EQ(RhymeWordAt(u"jaor", 10, 20), u"jaor");
}

TEST(InsertionTextTest, SpaceBeforeTheWordUnlessAtALineStartOrAfterASpace) {
  const struct {
    const char* name;
    std::u16string_view marked;
    bool spaceBefore;
  } cases[] = {
      {"after a word", u"Det jaor|", true},
      {"after a comma", u"Det jaor,|", true},
      {"after a space", u"Det |", false},
      {"after a tab", u"Det\t|", false},
      {"at the start", u"|Det", false},
      {"at a line's start", u"Det\n|", false},
      {"at a Windows line's start", u"Det\r\n|", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Marked m = Parse(c.marked);
    // Only the end offset is passed; the character before it decides. After "Det jaor," the result
    // is " haor", after a tab or line break plain "haor".
    EXPECT_EQ(InsertionText(m.text, m.end, u"haor"), c.spaceBefore ? u" haor" : u"haor");
  }
}

TEST(LineRhymeWordTest, LastWordWithAVowelCliticsJoinTheWordBefore) {
  const struct {
    const char* name;
    std::u16string_view line;
    std::u16string_view word;
  } cases[] = {
      {"last word", u"veer sjpringe", u"sjpringe"},
      {"punctuation after it", u"veer sjpringe,", u"sjpringe"},
      {"a vowel-less clitic after it", u"doa zaog ich 't", u"ich"},
      {"two clitics", u"det geit d'r 't", u"geit"},
      {"a reduced word after it", u"doa zaog se", u"zaog"},
      {"only clitics", u"'t d'r", u""},
      {"no words", u"12, 13!", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LineRhymeWord(c.line, Language::Dialect), c.word);
  }
}

TEST(ReplacementTextTest, TheWordTakesTheSelectionsPlaceSpacesAroundKept) {
  // The whole selection is replaced, "veer" included in the third case, and just the white space
  // at its two ends survives. A selection of nothing but spaces has no word for them to surround,
  // so the new word comes alone.
  EXPECT_EQ(ReplacementText(u"sjpringe", u"zinge"), u"zinge");
  EXPECT_EQ(ReplacementText(u" sjpringe ", u"zinge"), u" zinge ");
  EXPECT_EQ(ReplacementText(u"veer sjpringe\t", u"zinge"), u"zinge\t");
  EXPECT_EQ(ReplacementText(u"  ", u"zinge"), u"zinge");
}

// What no pad file can hold as it stands goes; a whole surrogate pair and every other control
// character stay.
TEST(DropUnwritable, DropsNulsAndHalvesOfSurrogatePairs) {
  const struct {
    const char* name;
    std::u16string text;
    std::u16string kept;
    std::size_t dropped;
  } cases[] = {
      {"nothing to drop", u"Det jaor\tis\x01 \u00A0kroa \U0001F600",
       u"Det jaor\tis\x01 \u00A0kroa \U0001F600", 0},
      {"NUL inside", std::u16string(u"Det\0 jaor", 9), u"Det jaor", 1},
      {"NULs only", std::u16string(u"\0\0", 2), u"", 2},
      {"lone high half at the end", u"kroa\xD83D", u"kroa", 1},
      {"lone low half at the start", u"\xDE00kroa", u"kroa", 1},
      {"two high halves, then a low", u"a\xD83D\xD83D\xDE00", u"a\xD83D\xDE00", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::u16string text = c.text;
    EXPECT_EQ(DropUnwritable(text), c.dropped);
    EXPECT_EQ(text, c.kept);
  }
}

TEST(SuggestedNameTest, TheFirstLineWithWordsAsAFileName) {
  const struct {
    std::u16string_view text;
    std::u16string_view name;
  } cases[] = {
      {u"Vastelaovend kump\nweer in 't jaor", u"Vastelaovend kump"},
      {u"\n  \n\t Det   jaor\u00A0al ", u"Det jaor al"},
      {u"Wae/wat? \"Kirmes\": 1*2 <dao>|hie\\", u"Waewat Kirmes 12 daohie"},
      {u"...Refrein.\r\nveer", u"Refrein"},
      {u"-- ** --\nLaatste", u"Laatste"},
      {u"", u"naamloos"},
      {u" \n ?! \n", u"naamloos"},
      {u"een heel lang liedje over de kirmes in het dorp en alles wat daar gebeurt",
       u"een heel lang liedje over de kirmes in het dorp en alles wat"},
      {std::u16string_view(u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"),
       std::u16string_view(u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SuggestedName(c.text), c.name) << std::string(c.text.begin(), c.text.end());
  }
}

}  // namespace
}  // namespace zizu
