/*
 * Orders result lines by working out a permutation of their texts and then moving the lines into
 * it. DropRepeats compares neighbours only, so repeats must first be brought together, as
 * SortLines does.
 */
#include "search/result_order.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "search/collation.h"

namespace zizu {

void SortLines(std::vector<ResultLine>& lines, bool backwards, std::size_t from) {
  std::vector<std::u16string_view> texts;
  // The start index must not exceed lines.size(), or this unsigned subtraction wraps around.
  texts.reserve(lines.size() - from);
  for (std::size_t i = from; i < lines.size(); ++i) texts.push_back(lines[i].text);
  std::vector<int> order = DutchCollation::Instance().SortOrder(texts, backwards);
  // Only identical texts compare equal: within each run of them, restore the finding order.
  for (std::size_t run = 0; run < order.size();) {
    std::size_t end = run + 1;
    while (end < order.size() && texts[order[end]] == texts[order[run]]) ++end;
    // Indices into texts rise in finding order, so sorting a run 3, 0 to 0, 3 puts the earlier
    // find first.
    if (end - run > 1) std::sort(order.begin() + run, order.begin() + end);
    run = end;
  }
  std::vector<ResultLine> sorted;
  sorted.reserve(order.size());
  // The views in texts point into lines, so moving may start only after the last comparison.
  for (int i : order) sorted.push_back(std::move(lines[from + i]));
  std::move(sorted.begin(), sorted.end(), lines.begin() + from);
}

void DropRepeats(std::vector<ResultLine>& lines) {
  lines.erase(
      std::unique(lines.begin(), lines.end(),
                  [](const ResultLine& a, const ResultLine& b) { return a.text == b.text; }),
      lines.end());
}

std::vector<std::u16string> Texts(std::vector<ResultLine> lines) {
  std::vector<std::u16string> texts;
  texts.reserve(lines.size());
  for (ResultLine& line : lines) texts.push_back(std::move(line.text));
  return texts;
}

}  // namespace zizu
