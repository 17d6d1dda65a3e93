#include "search/collation.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "store/code_page.h"
#include "store/errors.h"

namespace zizu {
namespace {

// The characters of the store's code page above U+00FF (from bytes 80 to 9F), in code order.
constexpr std::array<char32_t, 27> kHighCharacters = [] {
  std::array<char32_t, 27> high{};
  std::size_t n = 0;
  for (int byte = 0x80; byte < 0xA0; ++byte) {
    const char16_t c = Cp1252Char(static_cast<char>(byte));
    if (c > 0xFF) high.at(n++) = c;
  }
  std::sort(high.begin(), high.end());
  return high;
}();
constexpr int kTableSize = 256 + static_cast<int>(kHighCharacters.size());

// The two strengths a character is placed at: with its accents, and with its accents and case.
enum Level { kAccents = 0, kCase = 1 };
constexpr int kLevels = 2;

// The slot of `c` in the table of places; -1 when it has none.
int TableSlot(char32_t c) {
  if (c < 0x100) return static_cast<int>(c);
  const auto* at = std::lower_bound(kHighCharacters.begin(), kHighCharacters.end(), c);
  if (at == kHighCharacters.end() || *at != c) return -1;
  return 256 + static_cast<int>(at - kHighCharacters.begin());
}

char32_t TableCharacter(int slot) { return slot < 256 ? slot : kHighCharacters[slot - 256]; }

std::string CodeName(char32_t c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string name = "U+";
  for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) name += kDigits[(c >> shift) & 15];
  return name;
}

// Unit i of `text` counted from its first unit, or with kBackwards from its last.
template <bool kBackwards>
char16_t UnitAt(std::u16string_view text, std::size_t i) {
  return kBackwards ? text[text.size() - 1 - i] : text[i];
}

// Reads the characters of a text from its first code unit on, or with kBackwards from its last:
// a surrogate pair (in reading order) is one character, any other unit a character of its own.
template <bool kBackwards>
class Reader {
 public:
  explicit Reader(std::u16string_view text) : text_(text) {}

  bool Done() const { return at_ == text_.size(); }
  char32_t Next() {
    const char16_t first = Unit(at_++);
    if (first < 0xD800 || first > 0xDBFF || Done()) return first;
    const char16_t second = Unit(at_);
    if (second < 0xDC00 || second > 0xDFFF) return first;
    ++at_;
    return 0x10000 + ((char32_t{first} - 0xD800) << 10) + (second - 0xDC00);
  }

 private:
  char16_t Unit(std::size_t i) const { return UnitAt<kBackwards>(text_, i); }

  std::u16string_view text_;
  std::size_t at_ = 0;
};

int Sign(int v) { return (v > 0) - (v < 0); }

// A text to sort by its key: the key's first eight bytes packed into `head` (0 past its end), the
// whole key at keys[start, end).
struct Entry {
  std::uint64_t head;
  std::uint32_t start;
  std::uint32_t end;
  int index;
};

// Orders the entries by head, least significant byte first; a pass whose byte is the same in
// every entry is left out. Stable, linear in the number of entries. A few entries are sorted by
// comparing them, which costs less than the passes' tables of counts.
void RadixSortByHead(std::vector<Entry>& entries) {
  if (entries.size() < 64) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.head < b.head; });
    return;
  }
  std::vector<Entry> buffer(entries.size());
  for (int shift = 0; shift < 64; shift += 8) {
    std::array<std::size_t, 257> at{};
    for (const Entry& e : entries) ++at[((e.head >> shift) & 0xFF) + 1];
    if (std::find(at.begin() + 1, at.end(), entries.size()) != at.end()) continue;
    for (int b = 1; b < 257; ++b) at[b] += at[b - 1];
    for (const Entry& e : entries) buffer[at[(e.head >> shift) & 0xFF]++] = e;
    entries.swap(buffer);
  }
}

}  // namespace

struct DutchCollation::Impl {
  Impl();
  ~Impl();

  std::string PlaceKey(char32_t c, Level level) const;
  int CompareByKeys(char32_t x, char32_t y, Level level) const;
  int ComparePlaces(char32_t x, char32_t y, Level level) const;
  template <bool kBackwards>
  int CompareLevel(std::u16string_view a, std::u16string_view b, Level level) const;
  template <bool kBackwards>
  int CompareTexts(std::u16string_view a, std::u16string_view b) const;
  template <bool kBackwards>
  bool AppendAccentKey(std::u16string_view text, std::string& out) const;
  template <bool kBackwards, typename Text>
  std::vector<int> SortOrder(const std::vector<Text>& texts) const;
  template <bool kBackwards, typename Text>
  std::vector<int> SortOrderByKeys(const std::vector<Text>& texts) const;

  std::array<UCollator*, kLevels> collators{};
  // The place of each table character at each level: equal ranks for equal places.
  std::array<std::array<std::uint16_t, kTableSize>, kLevels> ranks{};
  // True when the places with accents fit one byte each, as they do: the table's characters have
  // about 220 of them.
  bool accentRanksFitBytes = false;
  // The keys of the characters compared outside the table, made on demand.
  mutable std::mutex mutex;
  mutable std::unordered_map<char32_t, std::array<std::string, kLevels>> keys;
};

DutchCollation::Impl::Impl() {
  for (int level = 0; level < kLevels; ++level) {
    UErrorCode status = U_ZERO_ERROR;
    collators[level] = ucol_open("nl", &status);
    if (U_FAILURE(status) || collators[level] == nullptr) {
      for (UCollator* c : collators) ucol_close(c);
      throw ZizuError(std::string("De Nederlandse sorteervolgorde (ICU) is niet beschikbaar: ") +
                      u_errorName(status));
    }
    ucol_setStrength(collators[level], level == kAccents ? UCOL_SECONDARY : UCOL_TERTIARY);
  }
  for (int level = 0; level < kLevels; ++level) {
    std::vector<std::pair<std::string, int>> keyed;
    keyed.reserve(kTableSize);
    for (int slot = 0; slot < kTableSize; ++slot)
      keyed.emplace_back(PlaceKey(TableCharacter(slot), static_cast<Level>(level)), slot);
    std::sort(keyed.begin(), keyed.end());
    std::uint16_t rank = 0;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
      if (i == 0 || keyed[i].first != keyed[i - 1].first) ++rank;
      ranks[level][keyed[i].second] = rank;
    }
    if (level == kAccents) accentRanksFitBytes = rank <= 255;
  }
}

DutchCollation::Impl::~Impl() {
  for (UCollator* c : collators) ucol_close(c);
}

// A byte string whose order is the order of the characters' places at `level`: ICU's sort key of
// the character on its own, or, for a character that ICU ignores at that strength, its code,
// marked to come before every key.
std::string DutchCollation::Impl::PlaceKey(char32_t c, Level level) const {
  UChar text[2];
  int32_t length = 1;
  text[0] = static_cast<UChar>(c);
  if (c > 0xFFFF) {
    text[0] = static_cast<UChar>(0xD800 + ((c - 0x10000) >> 10));
    text[1] = static_cast<UChar>(0xDC00 + ((c - 0x10000) & 0x3FF));
    length = 2;
  }
  std::string key(32, '\0');
  int32_t needed =
      ucol_getSortKey(collators[level], text, length, reinterpret_cast<uint8_t*>(key.data()), 32);
  if (needed > 32) {
    key.resize(needed);
    ucol_getSortKey(collators[level], text, length, reinterpret_cast<uint8_t*>(key.data()), needed);
  }
  if (needed <= 0)
    throw ZizuError("De Nederlandse sorteervolgorde (ICU) kan het teken " + CodeName(c) +
                    " niet plaatsen.");
  key.resize(needed);
  // A key holds the level separators (01) and the closing 00 and nothing else when ICU ignores
  // the character at this strength.
  if (std::all_of(key.begin(), key.end() - 1, [](char b) { return b == '\x01'; })) {
    return std::string{'\x00', static_cast<char>(c >> 16), static_cast<char>((c >> 8) & 0xFF),
                       static_cast<char>(c & 0xFF)};
  }
  return '\x01' + key;
}

int DutchCollation::Impl::CompareByKeys(char32_t x, char32_t y, Level level) const {
  std::lock_guard lock(mutex);
  auto keysOf = [this](char32_t c) -> const std::array<std::string, kLevels>& {
    auto [at, made] = keys.try_emplace(c);
    if (made) {
      for (int l = 0; l < kLevels; ++l) at->second[l] = PlaceKey(c, static_cast<Level>(l));
    }
    return at->second;
  };
  const std::string& keyX = keysOf(x)[level];
  return Sign(keyX.compare(keysOf(y)[level]));
}

int DutchCollation::Impl::ComparePlaces(char32_t x, char32_t y, Level level) const {
  const int slotX = TableSlot(x);
  const int slotY = TableSlot(y);
  if (slotX < 0 || slotY < 0) return CompareByKeys(x, y, level);
  return Sign(ranks[level][slotX] - ranks[level][slotY]);
}

template <bool kBackwards>
int DutchCollation::Impl::CompareLevel(std::u16string_view a, std::u16string_view b,
                                       Level level) const {
  Reader<kBackwards> readA(a);
  Reader<kBackwards> readB(b);
  while (!readA.Done() && !readB.Done()) {
    const char32_t x = readA.Next();
    const char32_t y = readB.Next();
    if (x == y) continue;
    if (const int order = ComparePlaces(x, y, level); order != 0) return order;
  }
  // The text that ended first is the beginning of the other.
  return static_cast<int>(!readA.Done()) - static_cast<int>(!readB.Done());
}

template <bool kBackwards>
int DutchCollation::Impl::CompareTexts(std::u16string_view a, std::u16string_view b) const {
  if (const int order = CompareLevel<kBackwards>(a, b, kAccents); order != 0) return order;
  if (const int order = CompareLevel<kBackwards>(a, b, kCase); order != 0) return order;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const char16_t x = UnitAt<kBackwards>(a, i);
    const char16_t y = UnitAt<kBackwards>(b, i);
    if (x != y) return x < y ? -1 : 1;
  }
  return (a.size() > b.size()) - (a.size() < b.size());
}

// Appends the places with accents of the characters of `text`, one byte each, in reading order.
// Returns false, with `out` partly written, when a character has no place in the table.
template <bool kBackwards>
bool DutchCollation::Impl::AppendAccentKey(std::u16string_view text, std::string& out) const {
  const std::size_t from = out.size();
  out.resize(from + text.size());
  char* key = out.data() + from;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = UnitAt<kBackwards>(text, i);
    // Most characters are in the first 256 places; the rest are looked up.
    const int slot = unit < 0x100 ? unit : TableSlot(unit);
    if (slot < 0) return false;
    key[i] = static_cast<char>(ranks[kAccents][slot]);
  }
  return true;
}

template <bool kBackwards, typename Text>
std::vector<int> DutchCollation::Impl::SortOrder(const std::vector<Text>& texts) const {
  if (accentRanksFitBytes) {
    return SortOrderByKeys<kBackwards>(texts);
  }
  std::vector<int> order(texts.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](int i, int j) { return CompareTexts<kBackwards>(texts[i], texts[j]) < 0; });
  return order;
}

// Sorts by the texts' places with accents, one byte a character, kept in one buffer: a key that
// is the beginning of another sorts first, as the texts do. Each text is sorted as its key's first
// eight bytes packed into one integer (0 past its end; places start at 1), so most comparisons
// are one comparison of integers; texts with equal keys (they differ only in case, or not at all)
// are compared in full. The few texts that hold a character outside the table are sorted by
// comparing them in full and merged in.
template <bool kBackwards, typename Text>
std::vector<int> DutchCollation::Impl::SortOrderByKeys(const std::vector<Text>& texts) const {
  std::string keys;
  keys.reserve(texts.size() * 12);
  std::vector<Entry> entries;
  entries.reserve(texts.size());
  std::vector<int> outside;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto start = static_cast<std::uint32_t>(keys.size());
    if (!AppendAccentKey<kBackwards>(texts[i], keys)) {
      keys.resize(start);
      outside.push_back(static_cast<int>(i));
      continue;
    }
    Entry e{0, start, static_cast<std::uint32_t>(keys.size()), static_cast<int>(i)};
    for (std::uint32_t at = start; at < start + 8; ++at)
      e.head = (e.head << 8) | (at < e.end ? static_cast<unsigned char>(keys[at]) : 0u);
    entries.push_back(e);
  }
  const std::string_view all(keys);
  RadixSortByHead(entries);
  // Entries with equal heads stand together; each such run is ordered by the rest of its keys,
  // then by the texts themselves.
  const auto byRest = [&](const Entry& a, const Entry& b) {
    const int order =
        all.substr(a.start, a.end - a.start).compare(all.substr(b.start, b.end - b.start));
    if (order != 0) return order < 0;
    return CompareTexts<kBackwards>(texts[a.index], texts[b.index]) < 0;
  };
  for (auto run = entries.begin(); run != entries.end();) {
    auto end = run + 1;
    while (end != entries.end() && end->head == run->head) ++end;
    if (end - run > 1) std::sort(run, end, byRest);
    run = end;
  }
  std::vector<int> order;
  order.reserve(texts.size());
  for (const Entry& e : entries) order.push_back(e.index);
  if (outside.empty()) return order;
  const auto byText = [&](int i, int j) {
    return CompareTexts<kBackwards>(texts[i], texts[j]) < 0;
  };
  std::sort(outside.begin(), outside.end(), byText);
  const auto middle = static_cast<std::ptrdiff_t>(order.size());
  order.insert(order.end(), outside.begin(), outside.end());
  std::inplace_merge(order.begin(), order.begin() + middle, order.end(), byText);
  return order;
}

DutchCollation::DutchCollation() : impl_(std::make_unique<Impl>()) {}

DutchCollation::~DutchCollation() = default;

const DutchCollation& DutchCollation::Instance() {
  static const DutchCollation instance;
  return instance;
}

int DutchCollation::Compare(std::u16string_view a, std::u16string_view b) const {
  return impl_->CompareTexts<false>(a, b);
}

int DutchCollation::CompareBackwards(std::u16string_view a, std::u16string_view b) const {
  return impl_->CompareTexts<true>(a, b);
}

std::vector<int> DutchCollation::SortOrder(const std::vector<std::u16string>& texts,
                                           bool backwards) const {
  return backwards ? impl_->SortOrder<true>(texts) : impl_->SortOrder<false>(texts);
}

std::vector<int> DutchCollation::SortOrder(const std::vector<std::u16string_view>& texts,
                                           bool backwards) const {
  return backwards ? impl_->SortOrder<true>(texts) : impl_->SortOrder<false>(texts);
}

}  // namespace zizu
