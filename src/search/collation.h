#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zizu {

// The order of a list in sorted mode: ICU's Dutch collation at tertiary strength, ties broken by
// comparing the UTF-16 code units, so that only identical texts compare equal.
class DutchCollation {
 public:
  // The one instance; created on first use. Throws std::runtime_error when ICU has no collator.
  static const DutchCollation& Instance();

  // <0, 0 or >0 as a sorts before, equal to or after b.
  int Compare(std::u16string_view a, std::u16string_view b) const;
  // A key whose byte order (std::string comparison) is Compare's order. For sorting many texts.
  std::string SortKey(std::u16string_view text) const;
  // Appends SortKey(text) to `out`; lets a caller keep many keys in one buffer.
  void AppendSortKey(std::u16string_view text, std::string& out) const;
  // The order that sorts `texts` ascending: element i is the index of the i-th text. With
  // `backwards`, each text is compared as read from its last character to its first. One key
  // per text.
  std::vector<int> SortOrder(const std::vector<std::u16string>& texts,
                             bool backwards = false) const;

  ~DutchCollation();
  DutchCollation(const DutchCollation&) = delete;
  DutchCollation& operator=(const DutchCollation&) = delete;

 private:
  DutchCollation();
  struct Impl;
  Impl* impl_;
};

}  // namespace zizu
