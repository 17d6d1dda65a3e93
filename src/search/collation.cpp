#include "search/collation.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace zizu {

struct DutchCollation::Impl {
  UCollator* collator = nullptr;
};

DutchCollation::DutchCollation() : impl_(new Impl) {
  UErrorCode status = U_ZERO_ERROR;
  impl_->collator = ucol_open("nl", &status);
  if (U_FAILURE(status) || impl_->collator == nullptr) {
    delete impl_;
    throw std::runtime_error(std::string("Geen Nederlandse sortering beschikbaar (ICU): ") +
                             u_errorName(status));
  }
  ucol_setStrength(impl_->collator, UCOL_TERTIARY);
}

DutchCollation::~DutchCollation() {
  ucol_close(impl_->collator);
  delete impl_;
}

const DutchCollation& DutchCollation::Instance() {
  static const DutchCollation instance;
  return instance;
}

int DutchCollation::Compare(std::u16string_view a, std::u16string_view b) const {
  UCollationResult r = ucol_strcoll(impl_->collator, a.data(), static_cast<int32_t>(a.size()),
                                    b.data(), static_cast<int32_t>(b.size()));
  if (r != UCOL_EQUAL) return r == UCOL_LESS ? -1 : 1;
  // Texts the collation holds equal are ordered by code units, so only identical texts tie.
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void DutchCollation::AppendSortKey(std::u16string_view text, std::string& out) const {
  const auto length = static_cast<int32_t>(text.size());
  // Most keys fit a small buffer on the stack; appending from it spares `out` growing and
  // shrinking by a worst-case estimate for every text.
  uint8_t local[256];
  const int32_t needed = ucol_getSortKey(impl_->collator, text.data(), length, local, sizeof local);
  const std::size_t start = out.size();
  if (needed <= static_cast<int32_t>(sizeof local)) {
    out.append(reinterpret_cast<const char*>(local), needed);
  } else {
    out.resize(start + needed);
    ucol_getSortKey(impl_->collator, text.data(), length,
                    reinterpret_cast<uint8_t*>(out.data() + start), needed);
  }
  // ICU's key ends in its only zero byte, so a shorter key sorts first and the code units that
  // follow only decide between texts whose ICU keys are the same.
  const std::size_t units = out.size();
  out.resize(units + 2 * text.size());
  char* at = out.data() + units;
  for (char16_t unit : text) {
    *at++ = static_cast<char>(unit >> 8);
    *at++ = static_cast<char>(unit & 0xFF);
  }
}

std::string DutchCollation::SortKey(std::u16string_view text) const {
  std::string key;
  AppendSortKey(text, key);
  return key;
}

std::vector<int> DutchCollation::SortOrder(const std::vector<std::u16string>& texts,
                                           bool backwards) const {
  // All keys live in one buffer. Each text is sorted as its key's first eight bytes, packed into
  // one integer, with the key's place in the buffer: most comparisons are then decided by the
  // integers, and only texts whose keys begin alike compare the rest of their keys.
  struct Entry {
    std::uint64_t head;
    std::uint32_t start;
    std::uint32_t end;
    int index;
  };
  std::string keys;
  keys.reserve(texts.size() * 48);
  std::vector<Entry> entries;
  entries.reserve(texts.size());
  std::u16string reversed;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto start = static_cast<std::uint32_t>(keys.size());
    if (backwards) {
      reversed.assign(texts[i].rbegin(), texts[i].rend());
      AppendSortKey(reversed, keys);
    } else {
      AppendSortKey(texts[i], keys);
    }
    entries.push_back({0, start, static_cast<std::uint32_t>(keys.size()), static_cast<int>(i)});
  }
  for (Entry& e : entries) {
    // Bytes past the end of a key count as 0; a key's only 0 byte ends its ICU part, and the
    // full comparison below decides whenever the heads are equal.
    for (std::uint32_t j = 0; j < 8; ++j) {
      const std::uint32_t at = e.start + j;
      e.head = (e.head << 8) | (at < e.end ? static_cast<unsigned char>(keys[at]) : 0u);
    }
  }
  const std::string_view all(keys);
  std::sort(entries.begin(), entries.end(), [all](const Entry& a, const Entry& b) {
    if (a.head != b.head) return a.head < b.head;
    return all.substr(a.start, a.end - a.start) < all.substr(b.start, b.end - b.start);
  });
  std::vector<int> order;
  order.reserve(entries.size());
  for (const Entry& e : entries) order.push_back(e.index);
  return order;
}

}  // namespace zizu
