#include "pad/pad_rhymes.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <map>

#include "present/translation_view.h"
#include "verse/verse.h"

namespace zizu {

namespace {

bool SameWithoutCase(std::u16string_view a, std::u16string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
    return x == y || u_foldCase(x, U_FOLD_CASE_DEFAULT) == u_foldCase(y, U_FOLD_CASE_DEFAULT);
  });
}

std::u16string Number(int n) {
  std::u16string digits;
  const std::string ascii = std::to_string(n);
  digits.assign(ascii.begin(), ascii.end());
  return digits;
}

}  // namespace

PadRhymes FindPadRhymes(const WordStore& store, std::u16string_view word, Language language,
                        RhymeKind kind, int syllables, bool translate) {
  PadRhymes result;
  result.word = std::u16string(word);
  result.rhymePart = RhymePart(word, language);
  result.wordSyllables = WordSyllables(word, language);
  if (result.rhymePart.empty()) return result;
  // Few distinct counts: a small ordered map keeps the groups sorted and each group in order.
  std::map<int, std::vector<PadRhyme>> groups;
  for (ResultLine& line : FindRhymes(store, result.rhymePart, language, kind)) {
    if (SameWithoutCase(line.text, word)) continue;
    const int count = WordSyllables(line.text, language);
    if (syllables != kAllSyllables && count != syllables) continue;
    std::u16string translation = translate ? FirstTranslation(store, line) : std::u16string();
    groups[count].push_back({std::move(line), std::move(translation)});
  }
  result.groups.reserve(groups.size());
  for (auto& [count, rhymes] : groups) result.groups.push_back({count, std::move(rhymes)});
  return result;
}

std::u16string SyllableHeading(int syllables) {
  return Number(syllables) + (syllables == 1 ? u" lettergreep" : u" lettergrepen");
}

}  // namespace zizu
