#include "present/copy_text.h"

#include <gtest/gtest.h>

#include <string>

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

// The dialect word a line holds, as the rhyme search from the context menu takes it: only lines
// tagged "(Brimmels)" on the right, only dialect results on the left; no addition, no trailing
// spaces.
TEST(DialectWordTest, OnlyDialectLinesHoldOne) {
  const struct {
    std::u16string line;
    std::u16string word;
  } right[] = {{DialectMainLine(kNoun), u"huus"},
               {DialectMainLine(kVerb), u"g\u00EB"},
               {Form1Line(kNoun), u"hoezer"},
               {Form2Line(kVerb), u"gegange"},
               {DutchMainLine(kNoun), u""},
               {PlaceLine(u"Mestreech"), u""},
               {u"", u""},
               {u"\t(Brimmels)", u""}};
  for (const auto& c : right) EXPECT_EQ(DialectWordOfRightLine(c.line), c.word) << c.line.size();
  EXPECT_EQ(DialectWordOfLeftLine(u"jaor  ", Language::Dialect), u"jaor");
  EXPECT_EQ(DialectWordOfLeftLine(u"d'r huus", Language::Dialect), u"d'r huus");
  EXPECT_EQ(DialectWordOfLeftLine(u"jaar", Language::Dutch), u"");
}

class Rechts1ClickTest : public ::testing::Test, public test::PresentFixture {
 protected:
  void SetUp() override {
    state_.listBox1.Add(u"huis");
    state_.listBox2.Add(u"");
    state_.listBox2.Add(DialectMainLine(kNoun));
    state_.listBox2.Add(Form1Line(kNoun));
    state_.edit1 = u"oud";
  }
};

TEST_F(Rechts1ClickTest, RightListLineIsStripped) {
  state_.focus = FocusedControl::ListBox2;
  state_.listBox2.SetItemIndex(2);
  EXPECT_EQ(Rechts1Click(state_), u"hoezer, de");
  EXPECT_EQ(state_.edit1, u"hoezer, de");

  state_.listBox2.SetItemIndex(0);  // the separator line
  EXPECT_EQ(Rechts1Click(state_), u"");
  EXPECT_EQ(state_.edit1, u"");
}

TEST_F(Rechts1ClickTest, LeftListLineIsCopiedUnchanged) {
  state_.listBox1.Clear();
  state_.listBox1.Add(u"    huis   (zn)\t(x)");
  state_.listBox1.SetItemIndex(0);
  state_.focus = FocusedControl::ListBox1;
  EXPECT_EQ(Rechts1Click(state_), u"    huis   (zn)\t(x)");
  EXPECT_EQ(state_.edit1, u"    huis   (zn)\t(x)");
}

TEST_F(Rechts1ClickTest, NothingSelectedOrFocusElsewhereCopiesTheEmptyText) {
  state_.focus = FocusedControl::ListBox2;
  EXPECT_EQ(Rechts1Click(state_), u"");
  EXPECT_EQ(state_.edit1, u"");

  state_.listBox1.SetItemIndex(0);
  state_.listBox2.SetItemIndex(1);
  state_.edit1 = u"oud";
  state_.focus = FocusedControl::Other;
  EXPECT_EQ(Rechts1Click(state_), u"");
  EXPECT_EQ(state_.edit1, u"");
}

}  // namespace
}  // namespace zizu
