/*
 * Exercises the list through its public calls and compares the resulting texts, membership answers
 * and selection with expected values. Lists are mostly built by Filled and read back as UTF-8 by
 * Texts, and that reading is what merges gathered adds. Several tests run one list through a chain
 * of changes, so their steps depend on the order they stand in.
 */
#include "list_control.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "search/collation.h"
#include "search/search_fixture.h"

namespace zizu {
namespace {

using test::U16;
using test::Utf8;

// Reads nothing back, so a sorted list is returned with its texts still waiting to be merged.
ListControl Filled(bool sorted, std::initializer_list<std::string_view> texts) {
  ListControl list(sorted);
  for (auto t : texts) list.Add(U16(t));
  return list;
}

std::vector<std::string> Texts(const ListControl& list) { return Utf8(list.Items()); }

TEST(ListControlTest, AddPlacesTextsByMode) {
  EXPECT_EQ(Texts(Filled(true, {"kloa", "boa", "zee", "doa"})),
            (std::vector<std::string>{"boa", "doa", "kloa", "zee"}));
  EXPECT_EQ(Texts(Filled(false, {"kloa", "boa", "zee", "doa"})),
            (std::vector<std::string>{"kloa", "boa", "zee", "doa"}));
}

// The twelve words are read back after 4, 8 and 12 adds: the first batch fills an empty list, the
// other two are merged into existing items. "b" and "doa" each come twice, in different batches,
// so equal texts also meet across a merge. Count is checked after every add, also while texts are
// waiting.
TEST(ListControlTest, SortedAddsInterleavedWithReadsMatchOneByOneInsertion) {
  ListControl list(true);
  std::vector<std::u16string> expected;
  const DutchCollation& c = DutchCollation::Instance();
  const char* words[] = {"m", "b", "Doa", "z", "doa", "b", "é", "a", "e", "y", "doa", "kloa"};
  int added = 0;
  for (const char* w : words) {
    list.Add(U16(w));
    expected.push_back(U16(w));
    if (++added % 4 == 0) {
      std::stable_sort(expected.begin(), expected.end(),
                       [&](const auto& a, const auto& b) { return c.Compare(a, b) < 0; });
      EXPECT_EQ(list.Items(), expected) << "after " << added << " adds";
    }
    EXPECT_EQ(list.Count(), added);
  }
}

TEST(ListControlTest, SwitchingSortedMode) {
  ListControl list = Filled(false, {"c", "a", "b"});
  list.SetSorted(false);  // no change: nothing happens
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"c", "a", "b"}));
  list.SetSorted(true);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "b", "c"}));
  list.Put(0, U16("z"));  // stays at its index, breaking the order
  list.SetSorted(true);   // already on: does not sort again
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"z", "b", "c"}));
  list.SetSorted(false);
  list.Add(U16("a"));  // unsorted: appended
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"z", "b", "c", "a"}));
  // The order broken by the earlier Put does not matter now: switching on sorts all items anew.
  list.SetSorted(true);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "b", "c", "z"}));
}

TEST(ListControlTest, ContainsFollowsEveryChange) {
  ListControl list = Filled(true, {"doa", "doa", "kloa"});
  // Asked before the items are read, so the answer must cover adds not merged yet.
  EXPECT_TRUE(list.Contains(u"doa"));
  EXPECT_FALSE(list.Contains(u"Doa"));  // exact, case-sensitive
  EXPECT_FALSE(list.Contains(u"do"));
  list.Delete(0);
  EXPECT_TRUE(list.Contains(u"doa"));  // the second one is still there
  // Replaces the last "doa", so its count falls to zero; "kloa" keeps index 1.
  list.Put(0, U16("Doa"));
  EXPECT_FALSE(list.Contains(u"doa"));
  EXPECT_TRUE(list.Contains(u"Doa"));
  list.Delete(1);
  EXPECT_FALSE(list.Contains(u"kloa"));
  list.Clear();
  EXPECT_FALSE(list.Contains(u"Doa"));
  EXPECT_EQ(list.Count(), 0);
}

TEST(ListControlTest, SelectionIsDroppedByClearAddAndDelete) {
  ListControl list = Filled(false, {"a", "b", "c"});
  list.SetItemIndex(1);
  EXPECT_TRUE(list.Selected(1));
  list.Put(1, U16("x"));
  EXPECT_EQ(list.ItemIndex(), 1);
  list.Add(U16("d"));
  EXPECT_EQ(list.ItemIndex(), -1);
  list.SetItemIndex(2);
  // Deletes an item before the selected one: the selection is dropped, not moved along to index 1.
  list.Delete(0);
  EXPECT_EQ(list.ItemIndex(), -1);
  list.SetItemIndex(0);
  list.Clear();
  EXPECT_EQ(list.ItemIndex(), -1);
  list.SetItemIndex(5);  // out of range: nothing selected
  EXPECT_EQ(list.ItemIndex(), -1);
}

}  // namespace
}  // namespace zizu
