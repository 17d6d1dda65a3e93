#include "search/text_fold.h"

#include <algorithm>
#include <array>

#include "store/code_page.h"

namespace zizu {

namespace {

// The folded form of one character: one character, or two when `second` is not 0.
struct Fold {
  char16_t first = 0;
  char16_t second = 0;
};

constexpr Fold FoldLatin1Letter(char16_t c) {
  // Lower case first: À–Þ become à–þ, except × (D7), which is no letter.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 0x20;
  if (c >= 0xE0 && c <= 0xE5) return {u'a'};
  if (c == 0xE6) return {u'a', u'e'};
  if (c == 0xE7) return {u'c'};
  if (c >= 0xE8 && c <= 0xEB) return {u'e'};
  if (c >= 0xEC && c <= 0xEF) return {u'i'};
  if (c == 0xF1) return {u'n'};
  if ((c >= 0xF2 && c <= 0xF6) || c == 0xF8) return {u'o'};
  if (c >= 0xF9 && c <= 0xFC) return {u'u'};
  if (c == 0xFD || c == 0xFF) return {u'y'};
  return {c};
}

constexpr Fold FoldChar(char16_t c) {
  if (c >= u'A' && c <= u'Z') return {static_cast<char16_t>(c + 0x20)};
  if (c >= 0xC0 && c <= 0xFF) return FoldLatin1Letter(c);
  switch (c) {
    case 0x2018:  // ‘
    case 0x2019:  // ’
      return {u'\''};
    case 0x0152:  // Œ
    case 0x0153:  // œ
      return {u'o', u'e'};
    case 0x0160:  // Š
    case 0x0161:  // š
      return {u's'};
    case 0x017D:  // Ž
    case 0x017E:  // ž
      return {u'z'};
    case 0x0178:  // Ÿ
      return {u'y'};
    default:
      return {c};
  }
}

// The folded form of every store byte, made by the compiler.
constexpr std::array<Fold, 256> kByteFolds = [] {
  std::array<Fold, 256> folds{};
  for (int b = 0; b < 256; ++b) folds[b] = FoldChar(Cp1252Char(static_cast<char>(b)));
  return folds;
}();

// The folded characters of every store byte.
constexpr std::array<CharSet, 256> kByteSets = [] {
  std::array<CharSet, 256> sets{};
  for (int b = 0; b < 256; ++b) {
    sets[b] = CharSetOf(kByteFolds[b].first);
    if (kByteFolds[b].second != 0) sets[b] |= CharSetOf(kByteFolds[b].second);
  }
  return sets;
}();

// Longest text PrefixEdits reads: a store text of 100 characters folds to at most 200.
constexpr int kMaxColumns = 2 * 100 + 8;
constexpr int kTooMany = 1000;

}  // namespace

std::u16string FoldText(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    const Fold f = FoldChar(c);
    out.push_back(f.first);
    if (f.second != 0) out.push_back(f.second);
  }
  return out;
}

std::size_t FoldStored(std::string_view stored, char16_t* out, std::size_t limit) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < stored.size() && n < limit; ++i) {
    const Fold& f = kByteFolds[static_cast<unsigned char>(stored[i])];
    out[n++] = f.first;
    if (f.second != 0 && n < limit) out[n++] = f.second;
  }
  return n;
}

// With at most `limit` edits, at most `limit` of the first 2 * limit + 2 typed characters are
// substituted or deleted; each of the others is kept or swapped with a neighbour, and so equals a
// character of the text at most `limit` places from its own.
bool MayFit(std::u16string_view typed, std::u16string_view textBeginning, int limit) {
  const int m = static_cast<int>(typed.size()), n = static_cast<int>(textBeginning.size());
  const int window = std::min(m, 2 * limit + 2);
  int missing = 0;
  for (int i = 0; i < window; ++i) {
    bool near = false;
    for (int j = std::max(0, i - limit); j <= std::min(n - 1, i + limit) && !near; ++j)
      near = typed[i] == textBeginning[j];
    if (!near && ++missing > limit) return false;
  }
  return true;
}

CharSet FoldedCharSet(std::string_view stored) {
  CharSet set = 0;
  for (char c : stored) set |= kByteSets[static_cast<unsigned char>(c)];
  return set;
}

// Row i of the table holds the edits between typed[0, i) and text[0, j) for j within `limit` of
// i; the cells beside that band hold kTooMany, so that no step reads an unset cell.
int PrefixEdits(std::u16string_view typed, std::u16string_view text, int limit) {
  const int m = static_cast<int>(typed.size());
  const int n = std::min<int>({static_cast<int>(text.size()), m + limit, kMaxColumns - 2});
  if (m > n + limit || !MayFit(typed, text.substr(0, n), limit)) return limit + 1;
  std::array<std::array<int, kMaxColumns>, 3> rows;
  int* before = rows[0].data();  // row i - 2
  int* last = rows[1].data();    // row i - 1
  int* row = rows[2].data();     // row i
  for (int j = 0; j <= std::min(n, limit); ++j) row[j] = j;
  row[std::min(n, limit) + 1] = kTooMany;
  int lastBest = kTooMany;
  for (int i = 1; i <= m; ++i) {
    std::swap(before, last);
    std::swap(last, row);
    const int lo = std::max(0, i - limit), hi = std::min(n, i + limit);
    if (lo > 0) row[lo - 1] = kTooMany;
    int best = kTooMany;
    for (int j = lo; j <= hi; ++j) {
      int cell = j == 0 ? i : last[j - 1] + (typed[i - 1] != text[j - 1]);
      cell = std::min(cell, last[j] + 1);
      if (j > lo) cell = std::min(cell, row[j - 1] + 1);
      if (i > 1 && j > 1 && typed[i - 1] == text[j - 2] && typed[i - 2] == text[j - 1])
        cell = std::min(cell, before[j - 2] + 1);
      row[j] = cell;
      best = std::min(best, cell);
    }
    row[hi + 1] = kTooMany;
    // Every later cell costs at least the best of this row or one more than the row before.
    if (best > limit && lastBest >= limit) return limit + 1;
    lastBest = best;
  }
  const int lo = std::max(0, m - limit);
  const int best = *std::min_element(row + lo, row + n + 1);
  return std::min(best, limit + 1);
}

bool WithinOneEdit(std::u16string_view a, std::u16string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  std::size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  if (i == a.size()) return true;
  if (a.size() < b.size()) return a.substr(i) == b.substr(i + 1);
  if (a.substr(i + 1) == b.substr(i + 1)) return true;
  return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
         a.substr(i + 2) == b.substr(i + 2);
}

}  // namespace zizu
