#pragma once

#include <optional>
#include <string_view>

namespace zizu {

// The language a search starts from. The main window's first selector chooses it; the target
// language is always the other one. A switch over it without a default names, under -Wswitch,
// every place that a new language has to reach.
enum class Language { Dutch, Dialect };

// How a rhyme search compares endings. Each kind has one row in kRhymeKinds (rhyme_kinds.h), its
// label, zizu word and help line; a switch over it without a default names, under -Wswitch, every
// place where a kind has code of its own. Exact and Sound compare spelling (rhyme_search.cpp);
// the others are kinds by ear that compare sound by the verse rules (sound_rhymes.cpp): Full
// ("Volrijm"), Assonance ("Klinkerrijm"), Consonance ("Medeklinkerrijm"), Alliteration
// ("Beginrijm"), Rich ("Rijk rijm") and Near ("Bijna-rijm").
enum class RhymeKind { Exact, Sound, Full, Assonance, Consonance, Alliteration, Rich, Near };

// The languages as the language selectors show them.
inline constexpr std::u16string_view kDutchLabel = u"Nederlands";
inline constexpr std::u16string_view kDialectLabel = u"Brimmels Dialect";

// The label of `language` in the language selectors.
constexpr std::u16string_view LanguageLabel(Language language) {
  switch (language) {
    case Language::Dutch:
      return kDutchLabel;
    case Language::Dialect:
      return kDialectLabel;
  }
  return {};
}

// The language a selector item shows; none for any other text.
constexpr std::optional<Language> LanguageLabelled(std::u16string_view label) {
  if (label == kDutchLabel) return Language::Dutch;
  if (label == kDialectLabel) return Language::Dialect;
  return std::nullopt;
}

// The other language: the target of a search in `language`.
constexpr Language OtherLanguage(Language language) {
  switch (language) {
    case Language::Dutch:
      return Language::Dialect;
    case Language::Dialect:
      return Language::Dutch;
  }
  return language;
}

}  // namespace zizu
