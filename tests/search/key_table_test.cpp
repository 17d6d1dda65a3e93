#include "search/key_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zizu {
namespace {

std::vector<std::uint32_t> Under(const KeyTable& table, std::u16string_view key) {
  const auto found = table.Find(key);
  return {found.begin(), found.end()};
}

TEST(KeyTable, EachKeyItsEntriesAscendingUnknownAndEmptyKeysNone) {
  KeyTableBuilder builder(8);
  // Keys out of their order and entries with gaps, as a list's entries without a key leave them.
  builder.Add(0, u"ijt");
  builder.Add(2, u"art");
  builder.Add(3, u"");
  builder.Add(5, u"ijt");
  builder.Add(6, u"a");
  builder.Add(9, u"ijt");
  builder.Add(10, u"art");
  const KeyTable table = builder.Finish();
  EXPECT_EQ(table.KeyCount(), 3u);
  EXPECT_EQ(Under(table, u"ijt"), (std::vector<std::uint32_t>{0, 5, 9}));
  EXPECT_EQ(Under(table, u"art"), (std::vector<std::uint32_t>{2, 10}));
  EXPECT_EQ(Under(table, u"a"), (std::vector<std::uint32_t>{6}));
  // Neither a key's beginning nor a longer key, nor the empty key, finds anything.
  for (const std::u16string_view key : {u"ij", u"ijtt", u"ar", u"", u"zz"})
    EXPECT_TRUE(table.Find(key).empty()) << key.size();
  EXPECT_TRUE(KeyTable().Find(u"ijt").empty());
}

}  // namespace
}  // namespace zizu
