/*
 * Checks how the two language selectors and the rhyme kind selector start, and how a change in one
 * language selector rebuilds the other. The changed box keeps its items; the opposite box is
 * refilled with the other language first and selected, so the two do not show the same language
 * afterwards. A change also empties both lists but leaves the typed texts, the result count and
 * the rhyme kind alone.
 */
#include "search/main_state.h"

#include <gtest/gtest.h>

#include "search/rhyme_kinds.h"
#include "search/search_fixture.h"

namespace zizu {
namespace {

using Items = std::vector<std::u16string>;

class SelectorTest : public ::testing::Test, public test::SearchFixture {
 protected:
  // Selects Klank rijm, which is not the start value, so a handler that reset the rhyme kind would
  // be caught by ExpectOnlyListsCleared.
  void FillLists() {
    state.listBox1.Add(u"doa");
    state.listBox2.Add(u"boa\t(Nederlands)");
    state.edit3 = u"do";
    state.edit4 = u"oa";
    state.edit6 = u"[1]";
    state.comboBox3.Select(RowOf(RhymeKind::Sound).label);
  }
  void ExpectOnlyListsCleared() {
    EXPECT_EQ(state.listBox1.Count(), 0);
    EXPECT_EQ(state.listBox2.Count(), 0);
    EXPECT_EQ(state.edit3, u"do");
    EXPECT_EQ(state.edit4, u"oa");
    EXPECT_EQ(state.edit6, u"[1]");
    EXPECT_EQ(state.comboBox3.Text(), u"Klank rijm");
  }
};

TEST_F(SelectorTest, StartState) {
  EXPECT_EQ(state.comboBox1.items, (Items{u"Nederlands", u"Brimmels Dialect"}));
  EXPECT_EQ(state.comboBox1.Text(), u"Nederlands");
  EXPECT_EQ(state.comboBox2.items, (Items{u"Brimmels Dialect", u"Nederlands"}));
  EXPECT_EQ(state.comboBox2.Text(), u"Brimmels Dialect");
  // The described kinds first, in their order; the kinds by ear after them.
  EXPECT_EQ(state.comboBox3.items,
            (Items{u"Exact rijm", u"Klank rijm", u"Volrijm", u"Klinkerrijm"}));
  EXPECT_EQ(state.comboBox3.Text(), u"Exact rijm");
}

TEST_F(SelectorTest, SourceChangeRebuildsTarget) {
  FillLists();
  state.comboBox1.Select(kDialectLabel);
  ComboBox1Change(state);
  EXPECT_EQ(state.comboBox1.items, (Items{u"Nederlands", u"Brimmels Dialect"}));
  EXPECT_EQ(state.comboBox2.items, (Items{u"Nederlands", u"Brimmels Dialect"}));
  EXPECT_EQ(state.comboBox2.Text(), u"Nederlands");
  ExpectOnlyListsCleared();

  // Choosing Dutch again gives the target its start order back.
  state.comboBox1.Select(kDutchLabel);
  ComboBox1Change(state);
  EXPECT_EQ(state.comboBox2.items, (Items{u"Brimmels Dialect", u"Nederlands"}));
  EXPECT_EQ(state.comboBox2.Text(), u"Brimmels Dialect");
}

TEST_F(SelectorTest, TargetChangeRebuildsSource) {
  FillLists();
  state.comboBox2.Select(kDutchLabel);  // the second item right after start-up
  ComboBox2Change(state);
  EXPECT_EQ(state.comboBox1.items, (Items{u"Brimmels Dialect", u"Nederlands"}));
  EXPECT_EQ(state.comboBox1.Text(), u"Brimmels Dialect");
  EXPECT_EQ(state.comboBox2.items, (Items{u"Brimmels Dialect", u"Nederlands"}));
  ExpectOnlyListsCleared();
}

TEST(ComboBoxTest, SelectingByTextAndByIndex) {
  ComboBox box;
  EXPECT_EQ(box.Text(), u"");
  EXPECT_FALSE(box.Select(u"a"));
  // Fill selects the first item, so Text() is a without a call to Select.
  box.Fill({u"a", u"b"});
  EXPECT_EQ(box.Text(), u"a");
  EXPECT_TRUE(box.Select(u"b"));
  EXPECT_EQ(box.ItemIndex(), 1);
  EXPECT_FALSE(box.Select(u"B"));  // exact text only; the selection stays
  EXPECT_FALSE(box.Select(u""));
  EXPECT_EQ(box.Text(), u"b");
  box.SetItemIndex(2);  // outside the items: none selected
  EXPECT_EQ(box.ItemIndex(), -1);
  EXPECT_EQ(box.Text(), u"");
  // Text() is empty with nothing selected, yet that must not count as showing an empty label.
  EXPECT_FALSE(SelectorShows(box, u""));
}

}  // namespace
}  // namespace zizu
