/*
 * Checks how one right-list line splits into a SpokenLine: the words to read, and a description
 * built from the qualifier and the tag after the tab. Seven inputs come from the line builders, so
 * a change to their layout can also fail here.
 */
#include "present/spoken_line.h"

#include <gtest/gtest.h>

#include <string>

#include "present/present_fixture.h"
#include "present/translation_view.h"

namespace zizu {
namespace {

using test::MakeEntry;

struct SpokenCase {
  const char* name;
  std::u16string line;
  SpokenLine spoken;
};

class SpeakRightLineTest : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpeakRightLineTest, ReadsTheWordsAndDescribesTheRest) {
  EXPECT_EQ(SpeakRightLine(GetParam().line), GetParam().spoken);
}

const WordEntry kNoun = MakeEntry(test::kHuus);
const WordEntry kVerb = MakeEntry({.headword = "goa", .form1 = "gingk", .form2 = "gegange"});

// In "Stein (L)" the parenthesis stays with the words, because only the tag after the tab becomes
// the description. An empty "()" adds no comma, and runs of spaces shrink to one.
INSTANTIATE_TEST_SUITE_P(
    RightListLines, SpeakRightLineTest,
    ::testing::Values(
        SpokenCase{"Separator", u"", {u"scheiding", u""}},
        SpokenCase{"BlankSeparator", u"    \t", {u"scheiding", u""}},
        SpokenCase{"DialectMain", DialectMainLine(kNoun), {u"huus, 't", u"zn, Brimmels"}},
        SpokenCase{"EmptyQualifier", DialectMainLine(kVerb), {u"goa", u"Brimmels"}},
        SpokenCase{"Plural", Form1Line(kNoun), {u"meervoud: hoezer, de", u"Brimmels"}},
        SpokenCase{"Diminutive", Form2Line(kNoun), {u"verkleinwoord: hoeske, 't", u"Brimmels"}},
        SpokenCase{"Conjugation", Form1Line(kVerb), {u"vervoeging 1: gingk", u"Brimmels"}},
        SpokenCase{"DutchMain", DutchMainLine(kNoun), {u"huis", u"zn, Nederlands"}},
        SpokenCase{"Place", PlaceLine(u"Stein (L)"), {u"Stein (L)", u"Plaatsnaam"}},
        SpokenCase{"NoTag", u"  los   woord ", {u"los woord", u""}}),
    [](const ::testing::TestParamInfo<SpokenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zizu
