#include "present/translation_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/present_fixture.h"

namespace zizu {
namespace {

using Lines = std::vector<std::u16string>;
using testing::MakeEntry;
using testing::Word;

// Every line kind, its exact pieces, and (for the copy tests) what Ctrl+C makes of it.
TEST(TranslationLineTest, LineFormats) {
  const WordEntry plain = MakeEntry({.headword = "huus",
                                     .qualifier = "zn",
                                     .form1 = "hoezer",
                                     .form1Addition = "de",
                                     .form2 = "hoeske",
                                     .form2Addition = "'t",
                                     .dutch = "huis"});
  const WordEntry verb = MakeEntry(
      {.headword = "goa", .headwordAddition = "ich goa", .form1 = "gingk", .form2 = "gegange"});
  const WordEntry accented = MakeEntry({.headword = "b\xEBlke", .dutch = "balk\xE9"});

  EXPECT_EQ(DialectMainLine(plain), u"    huus   (zn)\t(Brimmels)");
  EXPECT_EQ(DialectMainLine(verb), u"    goa, ich goa   ()\t(Brimmels)");
  EXPECT_EQ(DialectMainLine(accented), u"    b\u00EBlke   ()\t(Brimmels)");
  EXPECT_EQ(Form1Line(plain), u"        meervoud       : hoezer, de\t(Brimmels)");
  EXPECT_EQ(Form1Line(verb), u"        vervoeging 1   : gingk\t(Brimmels)");
  EXPECT_EQ(Form2Line(plain), u"        verkleinwoord: hoeske, 't\t(Brimmels)");
  EXPECT_EQ(Form2Line(verb), u"        vervoeging 2   : gegange\t(Brimmels)");
  EXPECT_EQ(DutchMainLine(plain), u"    huis   (zn)\t(Nederlands)");
  EXPECT_EQ(DutchMainLine(accented), u"    balk\u00E9   ()\t(Nederlands)");
  EXPECT_EQ(PlaceLine(u"Mestreech"), u"    Mestreech\t(Plaatsnaam)");
}

// With every column at its full width no line is cut: each reaches its longest length.
TEST(TranslationLineTest, FullWidthColumnsAreNeverCut) {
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

  EXPECT_EQ(DialectMainLine(bare).size(), 90u);
  EXPECT_EQ(DialectMainLine(full).size(), 102u);
  EXPECT_EQ(Form1Line(full).size(), 98u);
  EXPECT_EQ(Form1Line(bare).size(), 86u);
  EXPECT_EQ(Form2Line(full).size(), 96u);
  EXPECT_EQ(Form2Line(bare).size(), 86u);
  EXPECT_EQ(DutchMainLine(full).size(), 92u);
  EXPECT_EQ(PlaceLine(std::u16string(100, u'p')).size(), 117u);
}

class TranslationViewTest : public ::testing::Test, public testing::PresentFixture {
 protected:
  Lines Click(const std::u16string& text) {
    SelectLeft(text);
    ListBox1Click(state_);
    return state_.listBox2.Items();
  }
};

const std::u16string kHuus = u"    huus   (zn)\t(Brimmels)";
const std::u16string kHoezer = u"        meervoud       : hoezer, de\t(Brimmels)";

TEST_F(TranslationViewTest, DutchEntryWithPlural) {
  AddWord({.headword = "huus",
           .qualifier = "zn",
           .form1 = "hoezer",
           .form1Addition = "de",
           .dutch = "huis"});
  EXPECT_EQ(Click(u"huis"), (Lines{u"", kHuus, u"", kHoezer, u""}));
}

TEST_F(TranslationViewTest, DutchEntriesAreSeparatedByOneEmptyLine) {
  AddWord({.headword = "huus",
           .qualifier = "zn",
           .form1 = "hoezer",
           .form1Addition = "de",
           .dutch = "huis"});
  AddWord({.headword = "woonhoes", .dutch = "huis"});
  AddWord({.headword = "anders", .dutch = "huizen"});
  EXPECT_EQ(Click(u"huis"),
            (Lines{u"", kHuus, u"", kHoezer, u"", u"    woonhoes   ()\t(Brimmels)"}));
}

TEST_F(TranslationViewTest, Column9AloneGivesOneEmptyLineAfterTheMainLine) {
  AddWord({.headword = "kiek", .column9 = "x", .dutch = "kijk"});
  AddWord({.headword = "loer", .dutch = "kijk"});
  EXPECT_EQ(Click(u"kijk"),
            (Lines{u"", u"    kiek   ()\t(Brimmels)", u"", u"    loer   ()\t(Brimmels)"}));
}

TEST_F(TranslationViewTest, PlaceAfterFormsFollowsTwoEmptyLines) {
  AddWord({.headword = "huus",
           .qualifier = "zn",
           .form1 = "hoezer",
           .form1Addition = "de",
           .dutch = "huis"});
  AddPlace("huis", "Hoes");
  EXPECT_EQ(Click(u"huis"), (Lines{u"", kHuus, u"", kHoezer, u"", u"", u"    Hoes\t(Plaatsnaam)"}));
}

TEST_F(TranslationViewTest, DuplicatePlaceKeepsItsSeparatorOnly) {
  AddPlace("Maastricht", "Mestreech");
  AddPlace("Maastricht", "Mestreech");
  EXPECT_EQ(Click(u"Maastricht"), (Lines{u"", u"    Mestreech\t(Plaatsnaam)", u""}));
}

TEST_F(TranslationViewTest, EqualEntriesAreBothShownTowardsTheDialect) {
  AddWord({.headword = "kat", .dutch = "kat"});
  AddWord({.headword = "kat", .dutch = "kat"});
  const std::u16string kat = u"    kat   ()\t(Brimmels)";
  EXPECT_EQ(Click(u"kat"), (Lines{u"", kat, u"", kat}));
}

TEST_F(TranslationViewTest, DutchSourceShowsNothingForDialectTexts) {
  AddWord({.headword = "huus", .form1 = "hoezer", .dutch = "huis", .form3 = "hoes"});
  AddPlace("Maastricht", "Mestreech");
  EXPECT_TRUE(Click(u"Mestreech").empty());
  EXPECT_TRUE(Click(u"huus").empty());
  EXPECT_TRUE(Click(u"Huis").empty());  // case matters
  EXPECT_TRUE(Click(u"hui").empty());   // the whole text must be equal
}

TEST_F(TranslationViewTest, TargetMustBeDialectOrAll) {
  AddWord({.headword = "huus", .dutch = "huis"});
  AddPlace("huis", "Hoes");
  state_.comboBox2.items = {u"Nederlands"};
  state_.comboBox2.itemIndex = 0;
  EXPECT_TRUE(Click(u"huis").empty());

  state_.comboBox2.items = {u"Alle talen"};
  EXPECT_EQ(Click(u"huis"),
            (Lines{u"", u"    huus   ()\t(Brimmels)", u"", u"    Hoes\t(Plaatsnaam)"}));
}

TEST_F(TranslationViewTest, DialectFormAndHeadwordWithTheSameDutchGiveOneLine) {
  AddWord({.headword = "hoes", .qualifier = "zn", .form2 = "hoeske", .dutch = "huis"});
  AddWord({.headword = "hoeske", .qualifier = "zn", .dutch = "huis"});
  AddWord({.headword = "hoeske", .qualifier = "vkw", .dutch = "huisje"});
  SelectSource(u"Brimmels Dialect");
  EXPECT_EQ(Click(u"hoeske"), (Lines{u"", u"    huis   (zn)\t(Nederlands)", u"",
                                     u"    huisje   (vkw)\t(Nederlands)"}));
}

TEST_F(TranslationViewTest, DialectMatchesEveryDialectColumn) {
  AddWord({.headword = "a", .dutch = "kop"});
  AddWord({.headword = "b", .form1 = "a", .dutch = "hoofd"});
  AddWord({.headword = "c", .dutch = "kruin", .form3 = "a"});
  AddWord({.headword = "d", .dutch = "top", .form3 = "b"});
  SelectSource(u"Brimmels Dialect");
  EXPECT_EQ(Click(u"a"),
            (Lines{u"", u"    kop   ()\t(Nederlands)", u"", u"    hoofd   ()\t(Nederlands)", u"",
                   u"    kruin   ()\t(Nederlands)"}));
}

TEST_F(TranslationViewTest, DialectFormThreeOnly) {
  AddWord({.headword = "gaon", .dutch = "gaan", .form3 = "geit"});
  SelectSource(u"Brimmels Dialect");
  EXPECT_EQ(Click(u"geit"), (Lines{u"", u"    gaan   ()\t(Nederlands)"}));
}

TEST_F(TranslationViewTest, DialectPlaces) {
  AddWord({.headword = "Mestreech", .dutch = "Maastricht"});
  AddPlace("Maastricht", "Mestreech");
  AddPlace("Maastricht", "Mestreech");
  SelectSource(u"Brimmels Dialect");
  EXPECT_EQ(Click(u"Mestreech"), (Lines{u"", u"    Maastricht   ()\t(Nederlands)", u"",
                                        u"    Maastricht\t(Plaatsnaam)", u""}));
}

TEST_F(TranslationViewTest, NoSelectionClearsTheRightList) {
  AddWord({.headword = "huus", .dutch = "huis"});
  ASSERT_FALSE(Click(u"huis").empty());
  state_.listBox1.SetItemIndex(-1);
  ListBox1Click(state_);
  EXPECT_EQ(state_.listBox2.Count(), 0);
}

TEST(SelectedLineTest, ScansFromTheLastLine) {
  ListControl list(false);
  EXPECT_EQ(SelectedLine(list), u"");
  list.Add(u"een");
  list.Add(u"twee");
  EXPECT_EQ(SelectedLine(list), u"");
  list.SetItemIndex(1);
  EXPECT_EQ(SelectedLine(list), u"twee");
}

}  // namespace
}  // namespace zizu
