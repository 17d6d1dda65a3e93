#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zizu {

// The entries of a list filed under each of their keys, one key an entry at most, kept compactly:
// the keys sorted in one buffer, each with its run of entries (ascending) in one array. Made once
// by a KeyTableBuilder and read only after, so any number of threads may read it at once.
class KeyTable {
 public:
  // The entries filed under `key`, ascending; none for a key no entry has.
  std::span<const std::uint32_t> Find(std::u16string_view key) const;
  // How many keys are filed.
  std::size_t KeyCount() const { return keyStarts_.empty() ? 0 : keyStarts_.size() - 1; }
  // The bytes the table takes in memory.
  std::size_t MemoryBytes() const;

 private:
  friend class KeyTableBuilder;
  std::u16string_view Key(std::size_t k) const {
    return std::u16string_view(keys_).substr(keyStarts_[k], keyStarts_[k + 1] - keyStarts_[k]);
  }

  std::u16string keys_;                   // key k is keys_[keyStarts_[k], keyStarts_[k+1])
  std::vector<std::uint32_t> keyStarts_;  // ascending keys
  std::vector<std::uint32_t> runStarts_;  // key k's entries: entries_[runStarts_[k], ...[k+1])
  std::vector<std::uint32_t> entries_;
};

// Collects the key of each entry, entries added in ascending order, and makes their KeyTable.
class KeyTableBuilder {
 public:
  explicit KeyTableBuilder(std::size_t expectedEntries = 0);
  // Files `entry` (greater than every entry added before) under `key`; an empty key files it
  // under none.
  void Add(std::uint32_t entry, std::u16string_view key);
  // The table of everything added; the builder is left empty.
  KeyTable Finish();

 private:
  std::unordered_map<std::u16string, std::uint32_t> ids_;  // key -> its number in `texts_`
  std::vector<std::u16string_view> texts_;                 // the keys in ids_, by number
  std::vector<std::uint32_t> entryKeys_;                   // the number of entry n's key, or kNoKey
  std::size_t filed_ = 0;                                  // how many entries have a key
};

}  // namespace zizu
