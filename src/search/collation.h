#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zizu {

// The order of a list in sorted mode, character by character from the first character, so that
// equal texts stand next to each other and texts with a common beginning stand together:
// 1. Two texts are compared at their first differing character, each character placed as ICU's
//    Dutch collation places it on its own, with its accents but without case (secondary
//    strength). A text that is the beginning of another comes first: "maas" before "Maastricht".
// 2. Texts equal so far (they differ only in case) are compared the same way with case, lower
//    case first (tertiary strength): "doa" before "Doa" before "dob".
// 3. Last by UTF-16 code units, so that only identical texts compare equal.
// A character that ICU ignores at a strength (a control character) is placed there by its code,
// before every character that ICU does place. A surrogate pair is one character, an unpaired
// surrogate a character of its own.
// The places of U+0000 to U+00FF and of the store's other characters (’ “ ” – — … € and the rest
// of Windows-1252) are worked out once, when the instance is made; any other character is placed
// by ICU the first time it is compared and remembered. Safe to use from several threads.
class DutchCollation {
 public:
  // The one instance; made on first use. Throws ZizuError when ICU has no Dutch collation.
  static const DutchCollation& Instance();

  // <0, 0 or >0 as a sorts before, equal to or after b. 0 only for identical texts.
  int Compare(std::u16string_view a, std::u16string_view b) const;
  // Compare on the texts read from their last code unit to their first: the order of the texts
  // that reversing every code unit would give. (SortOrder with `backwards` is what the searches
  // use; this pairwise form is what the tests check that order against.)
  int CompareBackwards(std::u16string_view a, std::u16string_view b) const;
  // The order that sorts `texts` ascending (with `backwards`, by CompareBackwards): element i is
  // the index of the i-th text.
  std::vector<int> SortOrder(const std::vector<std::u16string>& texts,
                             bool backwards = false) const;
  std::vector<int> SortOrder(const std::vector<std::u16string_view>& texts,
                             bool backwards = false) const;

  ~DutchCollation();
  DutchCollation(const DutchCollation&) = delete;
  DutchCollation& operator=(const DutchCollation&) = delete;

 private:
  DutchCollation();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zizu
