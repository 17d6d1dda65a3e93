/*
 * Keeps a list box's texts in items_ and, in counts_, how often each one occurs. While a sorted
 * list is in order, new texts wait in pending_, and Flush sorts and merges them before an index is
 * used or the items are handed out. Counting and membership need no merge, because both cover the
 * waiting texts too. Assign puts off the counting, and edits to single texts catch up on it before
 * they change anything.
 */
#include "list_control.h"

#include <algorithm>
#include <iterator>

#include "search/collation.h"

namespace zizu {

namespace {

bool Before(const std::u16string& a, const std::u16string& b) {
  return DutchCollation::Instance().Compare(a, b) < 0;
}

// Moves the texts out: result[k] is the former from[order[k]], so {2, 0, 1} turns a, b, c into c,
// a, b. An index listed twice would find its text already moved away.
template <typename T>
std::vector<T> Permuted(std::vector<T>& from, const std::vector<int>& order) {
  std::vector<T> to;
  to.reserve(from.size());
  for (int i : order) to.push_back(std::move(from[i]));
  return to;
}

}  // namespace

ListControl::ListControl(bool sorted) : sorted_(sorted) {}

int ListControl::Count() const { return static_cast<int>(items_.size() + pending_.size()); }

const std::u16string& ListControl::Get(int i) const {
  Flush();
  return items_[i];
}

const std::vector<std::u16string>& ListControl::Items() const {
  Flush();
  return items_;
}

void ListControl::Flush() const {
  if (pending_.empty()) return;
  std::vector<std::u16string> batch =
      Permuted(pending_, DutchCollation::Instance().SortOrder(pending_));
  // Only moved-from strings are left here; they must go, or Count would still include them.
  pending_.clear();
  if (items_.empty()) {
    items_ = std::move(batch);
    return;
  }
  // Only identical texts compare equal, so any merge gives the order of one-by-one inserts.
  std::vector<std::u16string> merged;
  merged.reserve(items_.size() + batch.size());
  std::merge(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()),
             std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()),
             std::back_inserter(merged), Before);
  items_ = std::move(merged);
}

void ListControl::Put(int i, std::u16string text) {
  Flush();
  // Must come before the change: a table made afterwards would already hold the new text, and the
  // increment below would count it twice.
  CountItems();
  Forget(items_[i]);
  ++counts_[text];
  items_[i] = std::move(text);
  if (sorted_) ordered_ = false;
}

void ListControl::Delete(int i) {
  Flush();
  CountItems();
  Forget(items_[i]);
  items_.erase(items_.begin() + i);
  itemIndex_ = -1;
}

void ListControl::Add(std::u16string text) {
  CountItems();
  itemIndex_ = -1;
  ++counts_[text];
  if (!sorted_) {
    items_.push_back(std::move(text));
  } else if (ordered_) {
    // Gathering relies on the merge in Flush, which needs items_ in order; so pending_ is empty
    // whenever ordered_ is false.
    pending_.push_back(std::move(text));
  } else {
    Insert(std::move(text));
  }
}

void ListControl::Insert(std::u16string text) {
  auto at = std::upper_bound(items_.begin(), items_.end(), text, Before);
  items_.insert(at, std::move(text));
}

void ListControl::Clear() {
  items_.clear();
  pending_.clear();
  counts_.clear();
  countsDue_ = false;
  ordered_ = true;
  itemIndex_ = -1;
}

void ListControl::Assign(std::vector<std::u16string> texts) {
  Clear();
  items_ = std::move(texts);
  // Set after Clear, which resets it.
  countsDue_ = true;
}

void ListControl::CountItems() const {
  if (!countsDue_) return;
  countsDue_ = false;
  for (const auto* texts : {&items_, &pending_}) {
    for (const std::u16string& text : *texts) ++counts_[text];
  }
}

void ListControl::SetSorted(bool on) {
  if (on == sorted_) return;
  if (!on) {
    Flush();
    sorted_ = false;
    return;
  }
  // Nothing waits in pending_ here: only sorted mode fills it, and switching that off flushes.
  items_ = Permuted(items_, DutchCollation::Instance().SortOrder(items_));
  sorted_ = true;
  ordered_ = true;
  itemIndex_ = -1;
}

bool ListControl::Contains(std::u16string_view text) const {
  CountItems();
  return counts_.find(text) != counts_.end();
}

void ListControl::Forget(const std::u16string& text) {
  auto it = counts_.find(text);
  // Contains tests only for presence, so an entry must vanish with its last copy.
  if (it != counts_.end() && --it->second == 0) counts_.erase(it);
}

void ListControl::DeleteAdjacentDuplicates(int from) {
  Flush();
  CountItems();
  // The kept item before position i equals item i - 1 whenever item i - 1 was removed, so
  // comparing with the last kept item is comparing with the neighbour.
  std::size_t kept = std::min<std::size_t>(std::max(from, 0), items_.size());
  // With from 0 and a, a, b: the second a is forgotten, b moves to slot 1, and kept ends at 2, the
  // new size.
  for (std::size_t i = kept; i < items_.size(); ++i) {
    if (kept > 0 && items_[i] == items_[kept - 1]) {
      Forget(items_[i]);
      continue;
    }
    if (kept != i) items_[kept] = std::move(items_[i]);
    ++kept;
  }
  if (kept == items_.size()) return;
  items_.resize(kept);
  itemIndex_ = -1;
}

void ListControl::Reorder(const std::vector<int>& order) {
  Flush();
  items_ = Permuted(items_, order);
  if (sorted_) ordered_ = false;
  itemIndex_ = -1;
}

void ListControl::SetItemIndex(int i) { itemIndex_ = (i >= 0 && i < Count()) ? i : -1; }

}  // namespace zizu
