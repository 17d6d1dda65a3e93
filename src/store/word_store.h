#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "store/short_string.h"

namespace zizu {

inline constexpr int kWordCapacity = 15000;   // entries of words, numbered 1..15000
inline constexpr int kPlaceCapacity = 25000;  // entries of places, numbered 1..25000
inline constexpr int kGroupCapacity = 50;     // sound groups, numbered 1..50
inline constexpr int kGroupSlots = 250;       // member slots per group, numbered 1..250

// Zeroed memory of `bytes` bytes straight from the system, in large pages where the system has
// them; throws std::bad_alloc when there is none. FreeTable gives it back.
void* ZeroedPages(std::size_t bytes);

// Gives back a table's memory.
struct FreeTable {
  std::size_t bytes = 0;
  void operator()(void* table) const;
};

// A table of fixed capacity, owning its entries.
template <typename Entry>
using Table = std::unique_ptr<Entry[], FreeTable>;

// A table of `count` empty entries. Its memory comes zeroed from the system, untouched: a
// full-capacity store costs nothing until its entries are filled, where constructing every entry
// would write all of it (about 30 ms at every start), and filling it takes a few large pages
// rather than thousands of small ones. An entry whose bytes are all zero is empty: every text
// field's length is 0.
template <typename Entry>
Table<Entry> EmptyTable(std::size_t count) {
  static_assert(std::is_trivially_copyable_v<Entry> && std::is_trivially_destructible_v<Entry>,
                "zeroed memory holds such entries without constructing them");
  const std::size_t bytes = count * sizeof(Entry);
  return Table<Entry>(static_cast<Entry*>(ZeroedPages(bytes)), FreeTable{bytes});
}

// One dictionary entry: one line of the word file, its eleven columns in file order.
// The two columns without a meaning of their own keep their column number as their name.
struct WordEntry {
  ShortString<50> headword;          // the dialect headword
  ShortString<10> column2;           // stored as the file has it; no search or view reads it
  ShortString<20> qualifier;         // shown after the headword in the translation lines
  ShortString<10> headwordAddition;  // shown after the headword, after ", "
  ShortString<50> form1;             // "vervoeging 1", or "meervoud" with an addition
  ShortString<10> form1Addition;
  ShortString<50> form2;  // "vervoeging 2", or "verkleinwoord" with an addition
  ShortString<10> form2Addition;
  ShortString<10> column9;  // only tested for being empty: non-empty opens the form block
  ShortString<50> dutch;    // the Dutch translation
  ShortString<50> form3;    // the last column: everything after the tenth ";"
};

// One place name: one line of the place file.
struct PlaceEntry {
  ShortString<100> dutchName;
  ShortString<100> dialectName;
};

// The sound groups of the sound rhyme: 50 groups of 250 member endings of up to 10 characters.
// A slot the loader did not fill holds the empty text. Allocated once, at full capacity.
class SoundGroupTable {
 public:
  using Slot = ShortString<10>;

  SoundGroupTable() : slots_(EmptyTable<Slot>(kGroupCapacity * kGroupSlots)) {}

  // group in 1..kGroupCapacity, slot in 1..kGroupSlots.
  Slot& At(int group, int slot) { return slots_[(group - 1) * kGroupSlots + (slot - 1)]; }
  const Slot& At(int group, int slot) const {
    return slots_[(group - 1) * kGroupSlots + (slot - 1)];
  }
  // Empties every slot.
  void Clear() {
    for (int i = 0; i < kGroupCapacity * kGroupSlots; ++i) slots_[i].Clear();
  }

 private:
  Table<Slot> slots_;
};

// Everything the program knows while it runs. The tables are allocated once at full capacity and
// are 1-based: words[1..wordCount], places[1..placeCount], soundGroups.At(1..groupCount, 1..250).
// Element 0 of words and places is never used.
struct WordStore {
  WordStore()
      : words(EmptyTable<WordEntry>(kWordCapacity + 1)),
        places(EmptyTable<PlaceEntry>(kPlaceCapacity + 1)) {}

  Table<WordEntry> words;
  std::int32_t wordCount = 0;
  Table<PlaceEntry> places;
  std::int32_t placeCount = 0;
  SoundGroupTable soundGroups;
  std::int32_t groupCount = 0;
  // The number of non-empty headword, form1 and form2 texts; set only by CountForms' callers.
  std::int32_t formCount = 0;
};

// The number of non-empty headword, form1 and form2 fields of words[1..wordCount] (blanks count).
std::int32_t CountForms(const WordStore& store);

}  // namespace zizu
