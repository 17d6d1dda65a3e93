/*
 * Checks the operations that sort, reverse and thin out the two result lists in place. Tests work
 * on a fresh state, call an operation and read the list back. Sorted mode matters throughout: it
 * decides where Add puts a text, and SortByEnding and DedupeLeftList change it.
 */
#include "search/list_operations.h"

#include <gtest/gtest.h>

#include "search/search_fixture.h"

namespace zizu {
namespace {

using test::U16;
using test::Utf8;
using Texts = std::vector<std::string>;

class ListOperationsTest : public ::testing::Test, public test::SearchFixture {
 protected:
  void FillLeft(bool sorted, const Texts& texts) {
    state.listBox1.SetSorted(sorted);
    for (const auto& t : texts) state.listBox1.Add(U16(t));
  }
};

TEST_F(ListOperationsTest, SortByEndingOrdersByReversedSpellingFromEitherMode) {
  for (bool sorted : {false, true}) {
    state.listBox1.Clear();
    // Read backwards the texts are aob, saod, aolk and eez, which puts doas last whichever mode
    // the list started in.
    FillLeft(sorted, {"boa", "doas", "kloa", "zee"});
    Button10Click(state);
    EXPECT_EQ(Left(), (Texts{"boa", "kloa", "zee", "doas"})) << "sorted " << sorted;
    EXPECT_FALSE(state.listBox1.Sorted());
    state.listBox1.Add(u"aa");  // sorted mode off: appended
    EXPECT_EQ(Left().back(), "aa");
  }
}

TEST_F(ListOperationsTest, OmkerenReversesEachItemInPlace) {
  FillLeft(true, {"", "a", "doa", "kloa"});
  omkeren(state);
  EXPECT_EQ(Left(), (Texts{"", "a", "aod", "aolk"}));
  EXPECT_TRUE(state.listBox1.Sorted());
}

TEST_F(ListOperationsTest, DedupeLeftListSortsThenKeepsFirstOfEachRun) {
  FillLeft(false, {"zoa", "Doa", "zoa", "doa", "zoa", "b", "b"});
  DedupeLeftList(state);
  // The three copies of zoa become one, while doa and Doa are different texts and both stay.
  EXPECT_EQ(Left(), (Texts{"b", "doa", "Doa", "zoa"}));
  EXPECT_TRUE(state.listBox1.Sorted());
  EXPECT_TRUE(NotInLeftList(state, u"Zoa"));
  EXPECT_FALSE(NotInLeftList(state, u"zoa"));
  state.listBox1.Delete(3);
  EXPECT_TRUE(NotInLeftList(state, u"zoa"));  // the removed copies are not counted
}

TEST_F(ListOperationsTest, DedupeRightListRemovesOnlyNeighbours) {
  for (auto t : {"a", "b", "a", "c", "c", "c"}) state.listBox2.Add(U16(t));
  DedupeRightList(state);
  // The second a stays because b stands between it and the first; only the run of c shrinks.
  EXPECT_EQ(Utf8(state.listBox2.Items()), (Texts{"a", "b", "a", "c"}));
  EXPECT_FALSE(state.listBox2.Sorted());
  EXPECT_FALSE(NotInRightList(state, u"c"));
  EXPECT_TRUE(NotInRightList(state, u"d"));
}

TEST_F(ListOperationsTest, EmptyListsChangeOnlySortedMode) {
  EXPECT_TRUE(NotInLeftList(state, u""));
  EXPECT_TRUE(NotInRightList(state, u"a"));
  DedupeRightList(state);
  omkeren(state);
  // SortByEnding leaves sorted mode off and DedupeLeftList turns it on, so the checks depend on
  // this order of calls.
  SortByEnding(state);
  EXPECT_FALSE(state.listBox1.Sorted());
  DedupeLeftList(state);
  EXPECT_TRUE(state.listBox1.Sorted());
  EXPECT_EQ(state.listBox1.Count(), 0);
  ShowResultCount(state);
  EXPECT_EQ(state.edit6, u"[0]");
}

TEST_F(ListOperationsTest, ShowResultCountCountsEveryItem) {
  FillLeft(false, Texts(137, "zoa"));
  ShowResultCount(state);
  EXPECT_EQ(state.edit6, u"[137]");
}

}  // namespace
}  // namespace zizu
