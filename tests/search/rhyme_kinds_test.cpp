#include "search/rhyme_kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zizu {
namespace {

// The selectors show these labels and zizu takes these words; the first row is the default.
TEST(RhymeKindsTest, EachKindHasItsLabelAndWord) {
  EXPECT_EQ(RowOf(RhymeKind::Exact).label, u"Exact rijm");
  EXPECT_EQ(RowOf(RhymeKind::Exact).word, "exact");
  EXPECT_EQ(RowOf(RhymeKind::Sound).label, u"Klank rijm");
  EXPECT_EQ(RowOf(RhymeKind::Sound).word, "klank");
  EXPECT_EQ(RowOf(RhymeKind::Full).label, u"Volrijm");
  EXPECT_EQ(RowOf(RhymeKind::Full).word, "volrijm");
  EXPECT_EQ(RowOf(RhymeKind::Assonance).label, u"Klinkerrijm");
  EXPECT_EQ(RowOf(RhymeKind::Assonance).word, "klinkerrijm");
  EXPECT_EQ(kRhymeKinds.front().kind, RhymeKind::Exact);
}

TEST(RhymeKindsTest, LabelsAndWordsAreUniqueAndLeadBackToTheirKind) {
  std::set<std::u16string_view> labels;
  std::set<std::string_view> words;
  for (const RhymeKindRow& row : kRhymeKinds) {
    EXPECT_TRUE(labels.insert(row.label).second);
    EXPECT_TRUE(words.insert(row.word).second);
    EXPECT_FALSE(row.help.empty());
    EXPECT_EQ(RhymeKindLabelled(row.label), row.kind);
    EXPECT_EQ(RhymeKindNamed(row.word), row.kind);
    EXPECT_EQ(&RowOf(row.kind), &row);
  }
}

// Only a whole label or word names a kind: no piece of a text, no other case.
TEST(RhymeKindsTest, OtherTextsNameNoKind) {
  for (std::u16string_view label : {u"", u"Exact", u"Klank", u"exact rijm", u"Exact rijm "})
    EXPECT_EQ(RhymeKindLabelled(label), std::nullopt);
  for (std::string_view word : {"", "Exact", "klan", "klankrijm", "Klank rijm"})
    EXPECT_EQ(RhymeKindNamed(word), std::nullopt);
}

}  // namespace
}  // namespace zizu
