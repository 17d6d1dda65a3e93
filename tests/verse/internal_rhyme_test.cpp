#include "verse/internal_rhyme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "verse/verse.h"

namespace zizu {
namespace {

// The groups of a text of one language as "binnenrijm: maan baan" and "stafrijm: wind water".
std::vector<std::u16string> Groups(std::u16string_view text, Language language) {
  const std::vector<std::u16string_view> lines = VerseTextLines(text);
  std::vector<std::u16string> shown;
  for (const InnerGroup& group :
       TextInnerGroups(lines, std::vector<Language>(lines.size(), language))) {
    shown.push_back(
        std::u16string(group.kind == InnerKind::Rhyme ? u"binnenrijm: " : u"stafrijm: ") +
        InnerGroupText(group, lines));
  }
  return shown;
}

struct InnerCase {
  const char* name;
  Language language;
  std::u16string_view text;
  std::vector<std::u16string> groups;
};

class InnerRhymeTest : public ::testing::TestWithParam<InnerCase> {};

TEST_P(InnerRhymeTest, FindsTheGroupsOfEachStanza) {
  EXPECT_EQ(Groups(GetParam().text, GetParam().language), GetParam().groups);
}

using G = std::vector<std::u16string>;

INSTANTIATE_TEST_SUITE_P(
    Cases, InnerRhymeTest,
    ::testing::Values(
        InnerCase{"InsideALine", Language::Dutch, u"de maan en de baan",
                  G{u"binnenrijm: maan baan"}},
        InnerCase{"InsideAndAtTheEnd", Language::Dutch, u"de maan schijnt\nop de baan",
                  G{u"binnenrijm: maan baan"}},
        // Rhymes that only end lines are the scheme's; function words never take part.
        InnerCase{"OnlyLineEnds", Language::Dutch, u"de maan\nde baan\nik hoor de zee\nen jij mee",
                  G{}},
        InnerCase{"FunctionWordsLeftOut", Language::Dutch, u"dat wat dan kan\nen als het gat", G{}},
        // The function words are the metre's (a weak "men" that rhymes with "pen"); adverbs are
        // content words.
        InnerCase{"MetreFunctionWords", Language::Dutch, u"men schrijft met de pen", G{}},
        InnerCase{"AdverbsTakePart", Language::Dutch, u"het is niet wat je ziet",
                  G{u"binnenrijm: niet ziet"}},
        // The same word twice is no rhyme; stanzas are apart.
        InnerCase{"SameWordTwice", Language::Dutch, u"maan maan en ster", G{}},
        InnerCase{"StanzasApart", Language::Dutch, u"de maan schijnt\n\nop de baan", G{}},
        InnerCase{"AlliterationRun", Language::Dutch,
                  u"de wind en het water\nwolken wuiven over wijde velden",
                  G{u"stafrijm: wind water", u"stafrijm: wolken wuiven wijde"}},
        // The stressed syllable counts: "gewoon" alliterates on its w.
        InnerCase{"StressedOnset", Language::Dutch, u"gewoon wat wind, geen goud",
                  G{u"stafrijm: gewoon wind"}},
        InnerCase{"DialectSj", Language::Dialect, u"de sjtraot sjtern sterk",
                  G{u"stafrijm: sjtraot sjtern"}},
        InnerCase{"DialectRhyme", Language::Dialect, u"de jaor en de haor\nich sjpring",
                  G{u"binnenrijm: jaor haor"}},
        InnerCase{"BothKinds", Language::Dutch, u"de maan en de baan\nbij zee zagen zij het",
                  G{u"binnenrijm: maan baan", u"stafrijm: zee zagen"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A group's words are its places in the text, so that a view can mark them.
TEST(InnerRhymeWordsTest, GiveTheirLineAndPlace) {
  const std::vector<std::u16string_view> lines = VerseTextLines(u"de maan schijnt\nop de Baan");
  const std::vector<InnerGroup> groups = StanzaInnerGroups(lines, 0, 2, Language::Dutch);
  ASSERT_EQ(groups.size(), 1U);
  EXPECT_EQ(groups[0].words, (std::vector<InnerWord>{{0, 3, 4}, {1, 6, 4}}));
  EXPECT_TRUE(StanzaInnerGroups(lines, 0, 1, Language::Dutch).empty());
}

}  // namespace
}  // namespace zizu
