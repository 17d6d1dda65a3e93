#include "pad/pad_rhymes.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <map>

#include "present/translation_view.h"
#include "search/rhyme_kinds.h"
#include "search/sound_rhymes.h"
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

namespace {

// The groups of FindPadRhymes for one kind, their headings led by `lead`.
std::vector<PadRhymeGroup> Groups(const WordStore& store, std::u16string_view word,
                                  std::u16string_view rhymePart, Language language, RhymeKind kind,
                                  int syllables, bool translate, std::u16string_view lead,
                                  const SyllableCounts* own) {
  // The described kinds search the rhyme part as an ending; the kinds by ear take the word, so
  // that they know its own entry.
  const std::u16string_view typed = ByEar(kind) ? word : rhymePart;
  // Few distinct counts: a small ordered map keeps the groups sorted and each group in order.
  std::map<int, std::vector<PadRhyme>> bySyllables;
  std::vector<PadRhyme> compounds;
  // The kinds by ear leave the word's own forms out themselves; the described ones list them, but
  // a form of the word itself is no rhyme a writer can use.
  const std::vector<std::u16string> ownForms =
      ByEar(kind) ? std::vector<std::u16string>{std::u16string(word)}
                  : OwnTexts(store, word, language);
  for (ResultLine& line : FindRhymes(store, typed, language, kind)) {
    std::u16string_view text = line.text;
    while (text.starts_with(u' ')) text.remove_prefix(1);
    while (text.ends_with(u' ')) text.remove_suffix(1);
    if (std::any_of(ownForms.begin(), ownForms.end(),
                    [text](const std::u16string& form) { return SameWithoutCase(text, form); }))
      continue;
    const int count = WordSyllables(line.text, language, own);
    if (syllables != kAllSyllables && count != syllables) continue;
    std::u16string translation = translate ? FirstTranslation(store, line) : std::u16string();
    (IsCompoundOf(line.text, word, language) ? compounds : bySyllables[count])
        .push_back({std::move(line), std::move(translation)});
  }
  std::vector<PadRhymeGroup> groups;
  groups.reserve(bySyllables.size() + 1);
  for (auto& [count, rhymes] : bySyllables)
    groups.push_back({count, std::move(rhymes), std::u16string(lead) + SyllableHeading(count)});
  if (!compounds.empty())
    groups.push_back({0, std::move(compounds), std::u16string(lead) + u"Samenstellingen"});
  return groups;
}

}  // namespace

PadRhymes FindPadRhymes(const WordStore& store, std::u16string_view word, Language language,
                        RhymeKind kind, int syllables, bool translate, const SyllableCounts* own) {
  PadRhymes result;
  result.word = std::u16string(word);
  result.rhymePart = RhymePart(word, language);
  result.wordSyllables = WordSyllables(word, language, own);
  if (result.rhymePart.empty()) return result;
  result.groups =
      Groups(store, word, result.rhymePart, language, kind, syllables, translate, u"", own);
  if (!result.groups.empty() || kind != RhymeKind::Full) return result;
  // Without a full rhyme the same vowels are the next best thing a writer can use.
  result.groups = Groups(store, word, result.rhymePart, language, RhymeKind::Assonance, syllables,
                         translate, u"Klinkerrijm: ", own);
  if (!result.groups.empty())
    result.groups.insert(result.groups.begin(), {0, {}, u"Geen volrijm gevonden."});
  return result;
}

std::u16string SyllableHeading(int syllables) {
  return Number(syllables) + (syllables == 1 ? u" lettergreep" : u" lettergrepen");
}

}  // namespace zizu
