#include "store/word_store.h"

#include <gtest/gtest.h>

namespace zizu {
namespace {

// The tables come from zeroed memory rather than from constructed entries: every entry and slot,
// the first and the last included, must still read as empty.
TEST(WordStore, NewStoreIsEmptyThroughout) {
  const WordStore store;
  EXPECT_EQ(store.wordCount, 0);
  EXPECT_EQ(store.placeCount, 0);
  EXPECT_EQ(store.groupCount, 0);
  for (int k : {0, 1, kWordCapacity}) {
    EXPECT_TRUE(store.words[k].headword.Empty());
    EXPECT_TRUE(store.words[k].form3.Empty());
    EXPECT_EQ(store.words[k].dutch.View(), "");
  }
  for (int k : {0, 1, kPlaceCapacity}) {
    EXPECT_TRUE(store.places[k].dutchName.Empty());
    EXPECT_EQ(store.places[k].dialectName.View(), "");
  }
  EXPECT_TRUE(store.soundGroups.At(1, 1).Empty());
  EXPECT_TRUE(store.soundGroups.At(kGroupCapacity, kGroupSlots).Empty());
  EXPECT_EQ(CountForms(store), 0);
}

}  // namespace
}  // namespace zizu
