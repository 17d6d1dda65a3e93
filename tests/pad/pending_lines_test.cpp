// The lines waiting for the spelling check: moved with the lines added or taken away above
// them, and taken in order, a chunk at a time.

#include "pad/pending_lines.h"

#include <gtest/gtest.h>

namespace zizu {
namespace {

std::vector<int> TakeAll(PendingLines& lines, int lineCount = 1000) {
  lines.QueueAll();
  std::vector<int> taken;
  while (lines.Queued() != 0) {
    for (int line : lines.TakeChunk(2, lineCount)) taken.push_back(line);
  }
  return taken;
}

TEST(PendingLinesTest, LinesMoveWithWhatIsAddedOrTakenAwayAboveThem) {
  struct Case {
    const char* what;
    int at;
    int moved;
    std::vector<int> left;
  };
  const Case cases[] = {
      {"two lines added after line 3", 3, 2, {2, 3, 7, 11}},
      {"lines 4 and 5 taken away", 3, -2, {2, 3, 7}},
      {"a line added at the end", 9, 1, {2, 3, 5, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PendingLines lines;
    for (int line : {2, 3, 5, 9}) lines.Add(line);
    lines.Shift(c.at, c.moved);
    EXPECT_EQ(TakeAll(lines), c.left);
  }
}

TEST(PendingLinesTest, AnEditMovesTheLinesBelowAndTheLinesChangedWait) {
  struct Case {
    const char* what;
    int first;
    int last;
    int lineCount;
    std::vector<int> left;
  };
  const Case cases[] = {
      {"line 3 split in two", 3, 4, 11, {2, 3, 4, 6, 10}},
      {"lines 3 to 5 joined", 3, 3, 8, {2, 3, 7}},
      {"line 6 changed in place", 6, 6, 10, {2, 3, 5, 6, 9}},
      {"the end of the text", 8, -1, 10, {2, 3, 5, 8, 9}},
      {"no line", -1, -1, 10, {2, 3, 5, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PendingLines lines(10);
    for (int line : {2, 5, 9}) lines.Add(line);
    lines.Edited(3, 3, 10);
    lines.Edited(c.first, c.last, c.lineCount);
    EXPECT_EQ(TakeAll(lines), c.left);
  }
}

TEST(PendingLinesTest, TheQueueGivesLinesInOrderThatStillWaitAndExist) {
  PendingLines lines;
  for (int line : {8, 1, 4, 6, 3}) lines.Add(line);
  lines.QueueAll();
  EXPECT_EQ(lines.Queued(), 5u);
  EXPECT_EQ(lines.TakeChunk(2, 100), (std::vector<int>{1, 3}));
  lines.Remove(4);    // checked meanwhile with its stanza
  lines.Shift(5, 1);  // a line added after line 5: 6 and 8 move down
  // 4 no longer waits; 9 is past the text's end.
  EXPECT_EQ(lines.TakeChunk(5, 9), (std::vector<int>{7}));
  EXPECT_EQ(lines.Queued(), 0u);
  EXPECT_FALSE(lines.Contains(1));
  EXPECT_TRUE(lines.Contains(9));  // still waiting, for a later check
  lines.Clear();
  EXPECT_FALSE(lines.Contains(9));
}

}  // namespace
}  // namespace zizu
