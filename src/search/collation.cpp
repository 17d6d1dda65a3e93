#include "search/collation.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <numeric>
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
  const std::size_t start = out.size();
  const auto length = static_cast<int32_t>(text.size());
  int32_t room = 4 * length + 16;
  out.resize(start + room);
  auto* buffer = reinterpret_cast<uint8_t*>(out.data() + start);
  int32_t needed = ucol_getSortKey(impl_->collator, text.data(), length, buffer, room);
  if (needed > room) {
    out.resize(start + needed);
    buffer = reinterpret_cast<uint8_t*>(out.data() + start);
    needed = ucol_getSortKey(impl_->collator, text.data(), length, buffer, needed);
  }
  // ICU's key ends in its only zero byte, so a shorter key sorts first and the code units that
  // follow only decide between texts whose ICU keys are the same.
  out.resize(start + needed);
  for (char16_t unit : text) {
    out.push_back(static_cast<char>(unit >> 8));
    out.push_back(static_cast<char>(unit & 0xFF));
  }
}

std::string DutchCollation::SortKey(std::u16string_view text) const {
  std::string key;
  AppendSortKey(text, key);
  return key;
}

std::vector<int> DutchCollation::SortOrder(const std::vector<std::u16string>& texts,
                                           bool backwards) const {
  // All keys live in one buffer; starts[i]..starts[i + 1] is the key of texts[i].
  std::string keys;
  std::vector<std::size_t> starts;
  starts.reserve(texts.size() + 1);
  std::u16string reversed;
  for (const std::u16string& text : texts) {
    starts.push_back(keys.size());
    if (backwards) {
      reversed.assign(text.rbegin(), text.rend());
      AppendSortKey(reversed, keys);
    } else {
      AppendSortKey(text, keys);
    }
  }
  starts.push_back(keys.size());
  auto key = [&](int i) {
    return std::string_view(keys).substr(starts[i], starts[i + 1] - starts[i]);
  };
  std::vector<int> order(texts.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
  return order;
}

}  // namespace zizu
