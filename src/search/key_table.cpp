#include "search/key_table.h"

#include <algorithm>
#include <numeric>

namespace zizu {

namespace {

constexpr std::uint32_t kNoKey = UINT32_MAX;

}  // namespace

std::span<const std::uint32_t> KeyTable::Find(std::u16string_view key) const {
  std::size_t low = 0;
  std::size_t high = KeyCount();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const int order = Key(middle).compare(key);
    if (order == 0)
      return std::span<const std::uint32_t>(entries_).subspan(
          runStarts_[middle], runStarts_[middle + 1] - runStarts_[middle]);
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return {};
}

std::size_t KeyTable::MemoryBytes() const {
  return keys_.capacity() * sizeof(char16_t) +
         (keyStarts_.capacity() + runStarts_.capacity() + entries_.capacity()) *
             sizeof(std::uint32_t);
}

KeyTableBuilder::KeyTableBuilder(std::size_t expectedEntries) {
  entryKeys_.reserve(expectedEntries);
}

void KeyTableBuilder::Add(std::uint32_t entry, std::u16string_view key) {
  if (key.empty()) return;
  const auto [at, added] =
      ids_.try_emplace(std::u16string(key), static_cast<std::uint32_t>(texts_.size()));
  // A node of the map never moves, so the view of its key stays good.
  if (added) texts_.emplace_back(at->first);
  entryKeys_.resize(entry, kNoKey);
  entryKeys_.push_back(at->second);
  ++filed_;
}

KeyTable KeyTableBuilder::Finish() {
  std::vector<std::uint32_t> sorted(texts_.size());
  std::iota(sorted.begin(), sorted.end(), 0u);
  std::sort(sorted.begin(), sorted.end(),
            [&](std::uint32_t a, std::uint32_t b) { return texts_[a] < texts_[b]; });
  // Each key's place in the sorted order, then the runs counted and filled in entry order.
  std::vector<std::uint32_t> place(texts_.size());
  KeyTable table;
  std::size_t length = 0;
  for (const std::u16string_view text : texts_) length += text.size();
  table.keys_.reserve(length);
  table.keyStarts_.reserve(texts_.size() + 1);
  table.keyStarts_.push_back(0);
  for (std::uint32_t k = 0; k < sorted.size(); ++k) {
    place[sorted[k]] = k;
    table.keys_ += texts_[sorted[k]];
    table.keyStarts_.push_back(static_cast<std::uint32_t>(table.keys_.size()));
  }
  table.runStarts_.assign(texts_.size() + 1, 0);
  for (const std::uint32_t key : entryKeys_) {
    if (key != kNoKey) ++table.runStarts_[place[key] + 1];
  }
  std::partial_sum(table.runStarts_.begin(), table.runStarts_.end(), table.runStarts_.begin());
  table.entries_.resize(filed_);
  std::vector<std::uint32_t> next(table.runStarts_.begin(), table.runStarts_.end() - 1);
  for (std::uint32_t n = 0; n < entryKeys_.size(); ++n) {
    if (entryKeys_[n] != kNoKey) table.entries_[next[place[entryKeys_[n]]]++] = n;
  }
  *this = KeyTableBuilder();
  return table;
}

}  // namespace zizu
