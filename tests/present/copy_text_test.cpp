#include "present/copy_text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "present/present_fixture.h"
#include "present/translation_view.h"

namespace zizu {
namespace {

using test::MakeEntry;

struct CopyCase {
  const char* name;
  std::u16string line;
  std::u16string copied;
};

class StripRightLineTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(StripRightLineTest, CopiesTheBareWord) {
  EXPECT_EQ(StripRightLine(GetParam().line), GetParam().copied);
}

const WordEntry kNoun = MakeEntry(test::kHuus);
const WordEntry kVerb = MakeEntry({.headword = "g\xEB", .form1 = "gingk", .form2 = "gegange"});
const WordEntry kBare = MakeEntry({.headword = "kiek", .dutch = "kijk"});

INSTANTIATE_TEST_SUITE_P(
    RightListLines, StripRightLineTest,
    ::testing::Values(CopyCase{"Separator", u"", u""},
                      // The spaces before the qualifier go with it.
                      CopyCase{"DialectMain", DialectMainLine(kVerb), u"g\u00EB"},
                      CopyCase{"DialectMainWithAddition", DialectMainLine(kNoun), u"huus, 't"},
                      CopyCase{"DialectMainEmptyQualifier", DialectMainLine(kBare), u"kiek"},
                      CopyCase{"Plural", Form1Line(kNoun), u"hoezer, de"},
                      CopyCase{"FirstConjugation", Form1Line(kVerb), u"gingk"},
                      CopyCase{"Diminutive", Form2Line(kNoun), u"hoeske, 't"},
                      CopyCase{"SecondConjugation", Form2Line(kVerb), u"gegange"},
                      CopyCase{"DutchMain", DutchMainLine(kNoun), u"huis"},
                      CopyCase{"Place", PlaceLine(u"Mestreech"), u"Mestreech"},
                      CopyCase{"PlaceWithSpaces", PlaceLine(u"Sint Geertruid"), u"Sint Geertruid"},
                      CopyCase{"WordWithSpaceParenthesis", PlaceLine(u"Stein (L)"), u"Stein"},
                      CopyCase{"ShorterThanIndent", u"ab", u""},
                      CopyCase{"TabOnly", u"\t(Brimmels)", u""}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return info.param.name; });

// Ctrl+C copies a left-list line as it stands and a right-list line stripped; a
// separator copies nothing.
TEST(CopyTextTest, LeftLinesAsTheyStandRightLinesStripped) {
  EXPECT_EQ(CopyText(ResultLine{u"    huis   (zn)\t(x)", LineKind::DutchWord, 1}),
            u"    huis   (zn)\t(x)");
  EXPECT_EQ(CopyText(TranslationLine{Form1Line(kNoun), TranslationKind::FirstForm, 1}),
            u"hoezer, de");
  EXPECT_EQ(CopyText(TranslationLine{u"", TranslationKind::Separator, 0}), u"");
}

// The words of the lines, as the context menu takes them from the lines'
// entries: the dialect word only of dialect lines (and of a dialect place name
// where the search was in the dialect), without addition or trailing spaces; a
// place line's word in the search's target language.
class LineWordTest : public ::testing::Test, public test::PresentFixture {
 protected:
  void SetUp() override {
    AddWord(test::kHuus);
    AddWord({.headword = "jaor  ", .form2 = "g\xEB", .dutch = "jaar"});
    AddPlace("Maastricht", "Mestreech");
  }
};

TEST_F(LineWordTest, RightLinesNameTheirEntrysWord) {
  using K = TranslationKind;
  // The line's text, kind and entry apart, not a TranslationLine in the table: gcc 12 at -O3
  // takes a string inside a nested aggregate of an array for uninitialized.
  const struct {
    std::u16string text;
    K kind;
    int entry;
    std::u16string dialect;
    std::u16string fromDutch;
    std::u16string fromDialect;
  } cases[] = {
      {DialectMainLine(store_.words[1]), K::DialectMain, 1, u"huus", u"huus", u"huus"},
      {DialectMainLine(store_.words[2]), K::DialectMain, 2, u"jaor", u"jaor", u"jaor"},
      {Form1Line(store_.words[1]), K::FirstForm, 1, u"hoezer", u"hoezer", u"hoezer"},
      {Form2Line(store_.words[2]), K::SecondForm, 2, u"g\u00EB", u"g\u00EB", u"g\u00EB"},
      {DutchMainLine(store_.words[2]), K::DutchMain, 2, u"", u"jaar", u"jaar"},
      {PlaceLine(u"Mestreech"), K::Place, 1, u"", u"Mestreech", u"Maastricht"},
      {u"", K::Separator, 0, u"", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const TranslationLine line{c.text, c.kind, c.entry};
    EXPECT_EQ(DialectWordOf(store_, line), c.dialect);
    EXPECT_EQ(WordOf(store_, line, Language::Dutch), c.fromDutch);
    EXPECT_EQ(WordOf(store_, line, Language::Dialect), c.fromDialect);
  }
}

TEST_F(LineWordTest, LeftLinesHoldADialectWordByTheirKind) {
  using K = LineKind;
  // Each line with its dialect word after a search in the dialect, and after one in Dutch.
  const std::tuple<ResultLine, std::u16string, std::u16string> cases[] = {
      {{u"jaor  ", K::Headword, 2}, u"jaor", u"jaor"},
      {{u"d'r huus", K::Form, 1}, u"d'r huus", u"d'r huus"},
      {{u"Mestreech", K::DialectPlaceName, 1}, u"Mestreech", u""},
      {{u"jaar", K::DutchWord, 2}, u"", u""},
      {{u"Maastricht", K::DutchPlaceName, 1}, u"", u""},
  };
  for (const auto& [line, inDialect, inDutch] : cases) {
    EXPECT_EQ(DialectWordOf(line, Language::Dialect), inDialect) << line.entry;
    EXPECT_EQ(DialectWordOf(line, Language::Dutch), inDutch) << line.entry;
  }
  EXPECT_EQ(WordOf(ResultLine{u"jaar  ", K::DutchWord, 2}), u"jaar");
}

}  // namespace
}  // namespace zizu
