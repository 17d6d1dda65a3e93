#include "search/rhyme_kinds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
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
    EXPECT_FALSE(row.padHelp.empty());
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

// The kinds by ear are the rows with a key or near keys; the index by ear finds a kind's table of
// keys by the kind's place in the table, so each row stands at its kind's place.
TEST(RhymeKindsTest, KindsByEarAreTheRowsWithAKey) {
  EXPECT_FALSE(ByEar(RhymeKind::Exact));
  EXPECT_FALSE(ByEar(RhymeKind::Sound));
  for (RhymeKind kind : {RhymeKind::Full, RhymeKind::Assonance, RhymeKind::Consonance,
                         RhymeKind::Alliteration, RhymeKind::Rich, RhymeKind::Near})
    EXPECT_TRUE(ByEar(kind));
  for (std::size_t i = 0; i < kRhymeKinds.size(); ++i) {
    const RhymeKindRow& row = kRhymeKinds[i];
    EXPECT_FALSE(row.earKey != nullptr && row.nearKeys != nullptr);
    EXPECT_EQ(static_cast<std::size_t>(row.kind), i);
  }
  EXPECT_EQ(RowOf(RhymeKind::Full).earKey({u"staat", u"a:t", Language::Dutch}), u"a:t");
  EXPECT_EQ(RowOf(RhymeKind::Assonance).earKey({u"bomen", u"o:men", Language::Dutch}), u"o:.e");
}

TEST(RhymeKindsTest, TheLabelsAsOneSentencePart) {
  EXPECT_EQ(KindLabelsText(),
            u"Exact rijm, klank rijm, volrijm, klinkerrijm, medeklinkerrijm, beginrijm, rijk "
            u"rijm of bijna-rijm");
}

// The bash completion offers after --soort exactly the words zizu takes.
TEST(RhymeKindsTest, TheCompletionOffersEveryKindsWord) {
  std::ifstream file(ZIZU_COMPLETION_FILE);
  ASSERT_TRUE(file) << ZIZU_COMPLETION_FILE;
  std::stringstream text;
  text << file.rdbuf();
  std::smatch found;
  const std::string completion = text.str();
  ASSERT_TRUE(
      std::regex_search(completion, found, std::regex(R"(--soort\)[^']*compgen -W '([^']*)')")))
      << "no list of words after --soort";
  std::set<std::string> offered;
  std::istringstream words(found[1].str());
  for (std::string word; words >> word;) offered.insert(word);
  std::set<std::string> taken;
  for (const RhymeKindRow& row : kRhymeKinds) taken.insert(std::string(row.word));
  EXPECT_EQ(offered, taken);
}

}  // namespace
}  // namespace zizu
