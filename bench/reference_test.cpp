/*
 * Checks the list steps on small lists with hand-written results: the order by ending, the
 * reversal, the removal of duplicates, membership and the count text. Each test gets its own
 * fixture, so it starts with an empty sorted left list and an empty unsorted right list. FillLeft
 * sets the left list's mode and adds texts, and Utf8 turns the items back for comparison.
 */
#include "reference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/code_page.h"
#include "store/word_store.h"

namespace zizu::reference {
namespace {

using Texts = std::vector<std::string>;

// The reference's list steps, which the benchmarks hold the queries' lines
// against.
class ReferenceListTest : public ::testing::Test {
 protected:
  // A failed ASSERT_TRUE returns from FillLeft only; the test that called it runs on with a
  // shorter list.
  void FillLeft(bool sorted, const Texts& texts) {
    state.listBox1.SetSorted(sorted);
    for (const auto& t : texts) {
      std::u16string text;
      ASSERT_TRUE(Utf8ToU16(t, text));
      state.listBox1.Add(text);
    }
  }
  static Texts Utf8(const PlainList& list) {
    Texts texts;
    for (const auto& item : list.Items()) texts.push_back(U16ToUtf8(item));
    return texts;
  }
  Texts Left() const { return Utf8(state.listBox1); }

  WordStore store;
  // Declared after store because it keeps a reference to it.
  PlainState state{store};
};

TEST_F(ReferenceListTest, SortByEndingOrdersByReversedSpellingFromEitherMode) {
  for (bool sorted : {false, true}) {
    state.listBox1.Clear();
    FillLeft(sorted, {"boa", "doas", "kloa", "zee"});
    SortByEnding(state);
    // Reversed, the items are aob, saod, aolk and eez; sorted they are aob, aolk, eez, saod, which
    // spell back to this order.
    EXPECT_EQ(Left(), (Texts{"boa", "kloa", "zee", "doas"})) << "sorted " << sorted;
    EXPECT_FALSE(state.listBox1.Sorted());
    state.listBox1.Add(u"aa");  // sorted mode off: appended
    EXPECT_EQ(Left().back(), "aa");
  }
}

TEST_F(ReferenceListTest, OmkerenReversesEachItemInPlace) {
  FillLeft(true, {"", "a", "doa", "kloa"});
  omkeren(state);
  EXPECT_EQ(Left(), (Texts{"", "a", "aod", "aolk"}));
  EXPECT_TRUE(state.listBox1.Sorted());
}

TEST_F(ReferenceListTest, DedupeLeftListSortsThenKeepsFirstOfEachRun) {
  FillLeft(false, {"zoa", "Doa", "zoa", "doa", "zoa", "b", "b"});
  DedupeLeftList(state);
  // The copies of zoa and b go, while doa and Doa differ in case and both stay.
  EXPECT_EQ(Left(), (Texts{"b", "doa", "Doa", "zoa"}));
  EXPECT_TRUE(state.listBox1.Sorted());
  EXPECT_TRUE(NotInLeftList(state, u"Zoa"));
  EXPECT_FALSE(NotInLeftList(state, u"zoa"));
  state.listBox1.Delete(3);
  EXPECT_TRUE(NotInLeftList(state, u"zoa"));  // the removed copies are not counted
}

TEST_F(ReferenceListTest, DedupeRightListRemovesOnlyNeighbours) {
  for (auto t : {u"a", u"b", u"a", u"c", u"c", u"c"}) state.listBox2.Add(t);
  // Only the run of c is adjacent; the second a has b before it.
  DedupeRightList(state);
  EXPECT_EQ(Utf8(state.listBox2), (Texts{"a", "b", "a", "c"}));
  EXPECT_FALSE(state.listBox2.Sorted());
  EXPECT_FALSE(NotInRightList(state, u"c"));
  EXPECT_TRUE(NotInRightList(state, u"d"));
}

TEST_F(ReferenceListTest, EmptyListsChangeOnlySortedMode) {
  EXPECT_TRUE(NotInLeftList(state, u""));
  EXPECT_TRUE(NotInRightList(state, u"a"));
  DedupeRightList(state);
  omkeren(state);
  SortByEnding(state);
  EXPECT_FALSE(state.listBox1.Sorted());
  DedupeLeftList(state);
  EXPECT_TRUE(state.listBox1.Sorted());
  EXPECT_EQ(state.listBox1.Count(), 0);
  ShowResultCount(state);
  EXPECT_EQ(state.edit6, u"[0]");
}

TEST_F(ReferenceListTest, ShowResultCountCountsEveryItem) {
  FillLeft(false, Texts(137, "zoa"));
  ShowResultCount(state);
  EXPECT_EQ(state.edit6, u"[137]");
}

}  // namespace
}  // namespace zizu::reference
