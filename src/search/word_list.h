#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search/key_table.h"
#include "search/rhyme_kinds.h"
#include "store/language.h"

namespace zizu {

// Where Debian's wdutch package puts its list of Dutch words.
inline constexpr std::string_view kDutchWordListPath = "/usr/share/dict/dutch";

// What an entry of the word list is as a rhyme candidate.
enum class ListEntryUse {
  Word,  // a word in lower case, or a phrase of them
  Name,  // an entry with a capital: a name, rhyming on its last word
  // All capitals (an abbreviation), a dot or a digit, a hyphen at either end, or a last word
  // spelled out letter by letter (no vowel in it or before its apostrophe: "sms'je", "pc's")
  LeftOut,
};
ListEntryUse UseOfListEntry(std::u16string_view entry);

// The Dutch words of a word list (one entry per line, UTF-8), each entry once, in the list's
// order by ending, with the rhyme keys of the kinds by ear. Entries rhyme on their last word; the
// left-out entries (UseOfListEntry) are not kept.
class WordList {
 public:
  // Thrown by Load when `stop` turned true: the load was given up, its result is not wanted.
  struct Stopped {};
  // Reads `path`. Throws ZizuError naming the file when it cannot be read or is not UTF-8, and
  // Stopped soon after `stop` (when given) turns true.
  static WordList Load(const std::filesystem::path& path, const std::atomic<bool>* stop = nullptr);
  // Reads the list from `bytes`, as Load reads a file named `path`.
  static WordList Parse(std::string_view bytes, const std::filesystem::path& path);

  std::size_t size() const { return starts_.size() - 1; }
  // Entry `i` (0-based, in the order by ending) and whether it is a name.
  std::u16string_view Text(std::size_t i) const {
    return std::u16string_view(texts_).substr(starts_[i], starts_[i + 1] - starts_[i]);
  }
  bool IsName(std::size_t i) const { return names_[i]; }
  // The entries whose SoundKeyOf for `kind` (a kind with an `earKey`) is `key`, ascending.
  std::span<const std::uint32_t> WithKey(std::u16string_view key, RhymeKind kind) const;

  // The bytes the list takes in memory, roughly (for the benchmarks).
  std::size_t MemoryBytes() const;

 private:
  // The list of `entries` (views of the kept entries, in the list's own order), without its keys.
  static WordList FromEntries(const std::vector<std::u16string_view>& entries);
  void BuildKeys(const std::atomic<bool>* stop = nullptr);

  std::u16string texts_;               // every entry after the other
  std::vector<std::uint32_t> starts_;  // entry i is texts_[starts_[i], starts_[i+1])
  std::vector<bool> names_;
  std::array<KeyTable, kRhymeKinds.size()>
      keys_;  // by the kind's place in kRhymeKinds; the kinds without a key stay empty
};

}  // namespace zizu
