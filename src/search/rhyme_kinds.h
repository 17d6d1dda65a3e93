#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "search/language.h"

namespace zizu {

// One kind of rhyme as the program names it everywhere: the selectors of the main window and the
// writing pad show `label`, zizu takes `word` after --soort and prints `help` in its --help. The
// rule itself is the rhyme search's (FindRhymes, rhyme_search.cpp).
struct RhymeKindRow {
  RhymeKind kind;
  std::u16string_view label;
  std::string_view word;
  std::string_view help;
};

// Every kind once, in the selectors' order; the first is the default.
inline constexpr std::array kRhymeKinds{
    RhymeKindRow{RhymeKind::Exact, u"Exact rijm", "exact", "woorden die precies op EINDE eindigen"},
    RhymeKindRow{RhymeKind::Sound, u"Klank rijm", "klank",
                 "ook via de klankgroep, en tot twee tekens erna"},
    RhymeKindRow{RhymeKind::Full, u"Volrijm", "volrijm",
                 "rijm op het gehoor: zelfde klank vanaf de klemtoon"},
    RhymeKindRow{RhymeKind::Assonance, u"Klinkerrijm", "klinkerrijm",
                 "zelfde klinkers vanaf de klemtoon (assonantie)"},
};

// The row of `kind`.
const RhymeKindRow& RowOf(RhymeKind kind);
// The kind whose selector label is `label` exactly; none for any other text.
std::optional<RhymeKind> RhymeKindLabelled(std::u16string_view label);
// The kind whose zizu word is `word` exactly; none for any other text.
std::optional<RhymeKind> RhymeKindNamed(std::string_view word);
// True for the kinds by ear (Full, Assonance): they match the sound of a whole word's rhyme part
// through the index of sound_rhymes.h, where the described kinds match spelled endings; a search
// by ear takes the word itself and offers no "Bedoelt u" line.
bool ByEar(RhymeKind kind);

}  // namespace zizu
