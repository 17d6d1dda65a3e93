#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zizu {

// The items of a list box, with its sorted mode, its one selected item and an exact membership
// test. Items are numbered from 0.
// - Add in sorted mode puts the text at its place in DutchCollation order, otherwise at the end.
// - Put replaces an item in place: it keeps its index even in sorted mode.
// - Switching sorted mode on sorts the items; switching it off keeps their order.
// - Contains answers what a scan comparing every item exactly would answer, from a hash table.
// Sorted adds are gathered and merged in one sort when the items are next read; the order is the
// same as adding them one by one. Switching sorted mode on also drops the selection.
class ListControl {
 public:
  explicit ListControl(bool sorted = false);

  int Count() const;
  const std::u16string& Get(int i) const;
  const std::vector<std::u16string>& Items() const;

  void Put(int i, std::u16string text);
  void Delete(int i);
  void Add(std::u16string text);
  void Clear();
  // Replaces every item by `texts`, as Clear and an Add of each would; in sorted mode `texts` must
  // be in DutchCollation order already. The membership table is made only when first needed.
  void Assign(std::vector<std::u16string> texts);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool on);

  // True when some item equals `text` exactly (same length, same code units).
  bool Contains(std::u16string_view text) const;

  // Removes every item at index `from` or later that equals the item before it, so each run of
  // equal neighbours keeps its first item: what deleting from the end backwards would leave, in
  // one pass over the items from `from - 1` on. When no two items before `from` are equal
  // neighbours, that is what removing them from the whole list gives.
  void DeleteAdjacentDuplicates(int from = 0);
  // Puts the items in a new order: item i becomes the former item order[i]. `order` must be a
  // permutation of 0..Count()-1. Drops the selection; the sorted mode is not changed.
  void Reorder(const std::vector<int>& order);

  // The selected item, -1 for none. Clear, Add and Delete drop the selection.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int i);
  bool Selected(int i) const { return i == itemIndex_ && i >= 0; }

 private:
  void Flush() const;
  void Insert(std::u16string text);
  void Forget(const std::u16string& text);
  // Makes the membership table when an Assign left it to be made.
  void CountItems() const;

  mutable std::vector<std::u16string> items_;
  mutable std::vector<std::u16string> pending_;  // sorted adds not merged yet
  // Hashes a view as its string, so that Contains looks a view up without copying it.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view text) const {
      return std::hash<std::u16string_view>{}(text);
    }
  };
  mutable std::unordered_map<std::u16string, std::int32_t, TextHash, std::equal_to<>> counts_;
  mutable bool countsDue_ = false;  // counts_ is empty and still to be made from the items
  bool sorted_;
  // In sorted mode: known to be in collation order. A put in sorted mode may break the order;
  // adds are then placed one by one by binary search instead of being gathered.
  bool ordered_ = true;
  int itemIndex_ = -1;
};

}  // namespace zizu
