// What the rhyme panel's search asks for a word: the Dutch word list only for a Dutch word, its
// load started by the first one; nothing shown after a search that failed.

#include "ui/pad/rhyme_search.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "support/bytes.h"
#include "support/temp_dir.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test

TEST(PanelRhymeSearchTest, TheWordListJoinsOnlyADutchWordsSearch) {
  const test::TempDir dir;
  test::WriteBytes(dir.path() / "lijst", "kwijt\nstrijd\n");
  test::WriteBytes(dir.path() / "tabel", "kwijt\t939\nstrijd\t647\n");
  WordListWarmUp wordList(dir.path() / "lijst", dir.path() / "tabel");
  const WordStore store;
  RhymeSearch search(store, &wordList);

  const struct {
    const char16_t* word;
    Language language;
  } withoutList[] = {{u"jaor", Language::Dialect}, {u"", Language::Dutch}};
  for (const auto& [word, language] : withoutList) {
    search.SetWord(word, language);
    const PadRhymeQuery query = search.Query(RhymeKind::Full, 2);
    EXPECT_EQ(query.candidates.list, nullptr);
    EXPECT_EQ(query.frequencies, nullptr);
    EXPECT_FALSE(search.AwaitsWordList());
  }
  EXPECT_FALSE(wordList.Started()) << "nothing read before a Dutch word asks";

  search.SetWord(u"tijd", Language::Dutch);
  PadRhymeQuery query = search.Query(RhymeKind::Full, 2);
  EXPECT_EQ(query.syllables, 2);
  EXPECT_FALSE(query.translate) << "the list translates the rows it shows";
  ASSERT_TRUE(wordList.Started());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !search.AwaitsWordList(); }));
  query = search.Query(RhymeKind::Full, kAllSyllables);
  EXPECT_NE(query.candidates.list, nullptr);
  EXPECT_NE(query.frequencies, nullptr);
}

TEST(PanelRhymeSearchTest, AFailedSearchLeavesNothingShown) {
  const WordStore store;
  RhymeSearch search(store, nullptr);
  int asked = 0;
  bool failing = false;
  search.SetFinder([&](const WordStore&, std::u16string_view, const PadRhymeQuery&) {
    ++asked;
    if (failing) throw std::runtime_error("kapot");
    PadRhymes found;
    found.rhymePart = u"aor";
    return found;
  });
  search.SetWord(u"jaor", Language::Dialect);
  EXPECT_EQ(search.Find(search.Query(RhymeKind::Full, kAllSyllables)).rhymePart, u"aor");
  EXPECT_TRUE(search.shown());
  failing = true;  // the same word searched again, by another kind
  EXPECT_THROW(search.Find(search.Query(RhymeKind::Assonance, kAllSyllables)), std::runtime_error);
  EXPECT_FALSE(search.shown()) << "to be searched again";
  failing = false;
  search.Find(search.Query(RhymeKind::Assonance, kAllSyllables));
  EXPECT_TRUE(search.shown());

  search.SetWord(u"", Language::Dialect);
  EXPECT_FALSE(search.shown());
  EXPECT_TRUE(search.Find(search.Query(RhymeKind::Full, kAllSyllables)).rhymePart.empty());
  EXPECT_EQ(asked, 3) << "an empty word is not searched";
}

}  // namespace
}  // namespace zizu
