#include "search/list_operations.h"

#include <string>

#include "search/collation.h"

namespace zizu {

bool NotInLeftList(const MainState& s, std::u16string_view text) {
  return !s.listBox1.Contains(text);
}

bool NotInRightList(const MainState& s, std::u16string_view text) {
  return !s.listBox2.Contains(text);
}

void DedupeLeftList(MainState& s) {
  s.listBox1.SetSorted(true);
  s.listBox1.DeleteAdjacentDuplicates();
}

void DedupeRightList(MainState& s) { s.listBox2.DeleteAdjacentDuplicates(); }

void omkeren(MainState& s) {
  const int count = s.listBox1.Count();
  for (int i = 0; i < count; ++i) {
    const std::u16string& text = s.listBox1.Get(i);
    s.listBox1.Put(i, std::u16string(text.rbegin(), text.rend()));
  }
}

// Switching sorted mode on, reversing every item, sorting the reversed texts and reversing them
// back comes to one sort by the texts read backwards. Distinct texts never compare equal, so that
// sort alone fixes the order and the spelling sort it would start from cannot show.
void SortByEnding(MainState& s) {
  ListControl& list = s.listBox1;
  list.Reorder(DutchCollation::Instance().SortOrder(list.Items(), /*backwards=*/true));
  list.SetSorted(false);
}

void Button10Click(MainState& s) { SortByEnding(s); }

void ShowResultCount(MainState& s) {
  std::u16string count;
  for (char c : std::to_string(s.listBox1.Count())) count.push_back(static_cast<char16_t>(c));
  s.edit6 = u"[" + count + u"]";
}

}  // namespace zizu
