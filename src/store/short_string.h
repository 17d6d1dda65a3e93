#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/code_page.h"

namespace zizu {

// A text field of fixed capacity N holding 8-bit characters in the store's code page
// (Windows-1252, see code_page.h).
// Assigning a longer text keeps its first N characters; the default is the empty text.
template <std::size_t N>
class ShortString {
  static_assert(N > 0 && N <= 255, "the length is kept in one byte");

 public:
  static constexpr std::size_t kCapacity = N;

  ShortString() = default;
  explicit ShortString(std::string_view cp1252) { Assign(cp1252); }

  void Assign(std::string_view cp1252) {
    size_ = static_cast<std::uint8_t>(std::min(cp1252.size(), N));
    std::copy_n(cp1252.data(), size_, chars_.data());
  }
  void Clear() { size_ = 0; }

  std::string_view View() const { return {chars_.data(), size_}; }
  std::size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }

  // The text as UTF-16: every byte becomes its Windows-1252 character.
  std::u16string ToU16() const { return Cp1252ToU16(View()); }

  friend bool operator==(const ShortString& a, const ShortString& b) {
    return a.View() == b.View();
  }

 private:
  std::array<char, N> chars_{};
  std::uint8_t size_ = 0;
};

}  // namespace zizu
