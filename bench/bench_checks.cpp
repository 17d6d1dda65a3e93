/*
 * Compares the core's output with the plain reference's and stops the program at the first
 * difference. Both comparisons build their message only on a mismatch and pass it to Fail, which
 * never returns, so a caller that gets control back can rely on the two sides being equal. Texts
 * are compared as UTF-16 and become UTF-8 only for the message.
 */
#include "bench_checks.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "store/code_page.h"

namespace zizu::bench {

namespace {

std::string Shown(const std::u16string& text) {
  std::string shown = "\"";
  shown += U16ToUtf8(text);
  shown += '"';
  return shown;
}

}  // namespace

void Fail(const std::string& message) {
  std::cerr << "zizu_bench: " << message << std::endl;
  std::abort();
}

void ExpectSameList(const std::string& what, const std::vector<std::u16string>& ours,
                    bool oursSorted, const reference::PlainList& theirs) {
  const auto& a = ours;
  const auto& b = theirs.Items();
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] != b[i]) {
      Fail(what + ": regel " + std::to_string(i) + " verschilt: kern " + Shown(a[i]) +
           ", referentie " + Shown(b[i]));
    }
  }
  // The common part agrees here, so the longer list's item at index common is the first extra one:
  // with 3 lines against 5, b[3] is shown.
  if (a.size() != b.size()) {
    Fail(what + ": kern " + std::to_string(a.size()) + " regels, referentie " +
         std::to_string(b.size()) + "; eerste extra regel " +
         Shown(a.size() > b.size() ? a[common] : b[common]));
  }
  if (oursSorted != theirs.Sorted()) {
    Fail(what + ": gesorteerde modus verschilt (kern " + (oursSorted ? "aan" : "uit") +
         ", referentie " + (theirs.Sorted() ? "aan" : "uit") + ")");
  }
}

void ExpectSameText(const std::string& what, const std::u16string& ours,
                    const std::u16string& theirs) {
  if (ours != theirs)
    Fail(what + " verschilt: kern " + Shown(ours) + ", referentie " + Shown(theirs));
}

}  // namespace zizu::bench
