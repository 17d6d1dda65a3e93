#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/language.h"
#include "verse/rhyme_family.h"

namespace zizu {

struct LineRhyme;

// What a kind by ear may file a word under: the word as written (a candidate's text, or the
// typed word), the verse rules' RhymeKey of its rhyme part (never empty), and its language.
struct EarSound {
  std::u16string_view text;
  std::u16string_view rhymeKey;
  Language language;
  // LineOnsetSound of `text`, worked out on the first call and kept, so that the kinds' keys of
  // one text share it.
  const std::u16string& Onset() const;

  mutable std::optional<std::u16string> onset = std::nullopt;
  // The text's LineRhymeOf (verse.h) when the caller has it (the index), so that Onset() need not
  // find the rhyme word again; null when not.
  const LineRhyme* rhyme = nullptr;
};
// The key a kind by ear files a word under: two words rhyme by that kind when their keys are
// equal. An empty key files the word under no key of that kind.
using EarKey = std::u16string (*)(const EarSound& sound);

// The kinds by ear's keys (sound_rhymes.cpp). Volrijm: the rhyme key itself. Klinkerrijm: the
// rhyme key's VowelKey.
std::u16string FullRhymeKey(const EarSound& sound);
std::u16string AssonanceKey(const EarSound& sound);
// The vowels of a rhyme key, each with its length as the key writes it ("a" is not "a:"), in
// order, with a dot between two vowels that consonants stood between: the consonants are free
// ("at" and "ak" give "a", "o:men" gives "o:.e").
std::u16string VowelKey(std::u16string_view rhymeKey);
// The rhyme family's keys (family_keys.cpp), each with the onset of the stressed syllable as
// LineOnsetSound reads it. Medeklinkerrijm: the onset and the rhyme key's ConsonantFrame
// ("pak", "pik": "p|.k"). Beginrijm: the onset's first sound, "-" for a stressed syllable that
// begins with its vowel. Rijk rijm: the onset and the rhyme key ("staan", "bestaan": "st|a:n").
std::u16string ConsonanceKey(const EarSound& sound);
std::u16string AlliterationKey(const EarSound& sound);
std::u16string RichRhymeKey(const EarSound& sound);
// Medeklinkerrijm's other vowel: the StressedVowelQuality of the rhyme key.
std::u16string StressedVowelKey(const EarSound& sound);

// The keys of the "Volrijm" table a kind near it looks up for a word, each with its rank (1 the
// closest).
using NearKeys = std::vector<NearKey> (*)(const EarSound& sound);
// Bijna-rijm: the NearRhymeKeys of the word's rhyme key.
std::vector<NearKey> NearFullRhymeKeys(const EarSound& sound);

// The rule of a described rhyme kind: how many characters a text may have after the typed ending
// (the search tries the most first), and whether a dialect ending found in a sound group stands
// for every ending of its group. The kinds by ear compare rhyme keys instead and keep the default.
struct RhymeRule {
  int charactersAfterEnding = 0;
  bool throughSoundGroups = false;
};

// One kind of rhyme as the program names it everywhere: the selectors of the main window and the
// writing pad show `label`, zizu takes `word` after --soort (the bash completion offers the same
// words) and prints `help` in its --help, the pad's help page explains it with `padHelp`. A kind
// by ear has its `earKey` and is searched through the index of sound_rhymes.h; the described
// kinds (no key) match spelled endings by their `ending` rule in the rhyme search (FindRhymes,
// rhyme_search.cpp). A kind by ear may also have:
// - `apartKey`: a candidate whose key by it equals the typed word's is left out (Medeklinkerrijm
//   wants another stressed vowel);
// - instead of an `earKey`, `nearKeys`: it finds the words of the "Volrijm" table under the keys
//   it gives, each with the rank of its key (Bijna-rijm); such a kind has no table of its own.
struct RhymeKindRow {
  RhymeKind kind;
  std::u16string_view label;
  std::string_view word;
  std::string_view help;
  std::string_view padHelp;
  RhymeRule ending;
  EarKey earKey = nullptr;
  EarKey apartKey = nullptr;
  NearKeys nearKeys = nullptr;
};

// Every kind once, in the selectors' order; the first is the default.
inline constexpr std::array kRhymeKinds{
    RhymeKindRow{RhymeKind::Exact, u"Exact rijm", "exact", "woorden die precies op EINDE eindigen",
                 "woorden die precies op dezelfde letters eindigen",
                 RhymeRule{.charactersAfterEnding = 0, .throughSoundGroups = false}},
    RhymeKindRow{RhymeKind::Sound, u"Klank rijm", "klank",
                 "ook via de klankgroep, en tot twee tekens erna",
                 "woorden die ongeveer zo eindigen: ook via de klankgroep, tot twee tekens erna",
                 RhymeRule{.charactersAfterEnding = 2, .throughSoundGroups = true}},
    RhymeKindRow{RhymeKind::Full, u"Volrijm", "volrijm",
                 "rijm op het gehoor: zelfde klank vanaf de klemtoon",
                 "rijm op het gehoor: dezelfde klank vanaf de beklemtoonde klinker (jaor - haor)",
                 RhymeRule{}, &FullRhymeKey},
    RhymeKindRow{RhymeKind::Assonance, u"Klinkerrijm", "klinkerrijm",
                 "zelfde klinkers vanaf de klemtoon (assonantie)",
                 "dezelfde klinkers vanaf de klemtoon, de medeklinkers mogen verschillen "
                 "(assonantie)",
                 RhymeRule{}, &AssonanceKey},
    RhymeKindRow{RhymeKind::Consonance, u"Medeklinkerrijm", "medeklinkerrijm",
                 "zelfde medeklinkers rond de klemtoon",
                 "dezelfde medeklinkers voor en na de beklemtoonde klinker, met een andere "
                 "klinker (pak - pik, wind - wond)",
                 RhymeRule{}, &ConsonanceKey, &StressedVowelKey},
    RhymeKindRow{RhymeKind::Alliteration, u"Beginrijm", "beginrijm",
                 "stafrijm: zelfde beginklank van de klemtoon",
                 "stafrijm: dezelfde eerste klank van de beklemtoonde lettergreep (wind - water "
                 "- gewoon, sjtraot - sjtern)",
                 RhymeRule{}, &AlliterationKey},
    RhymeKindRow{RhymeKind::Rich, u"Rijk rijm", "rijk", "volrijm, ook met de medeklinkers ervoor",
                 "volrijm dat ook de medeklinkers voor de beklemtoonde klinker deelt (staan - "
                 "bestaan, wijs - bewijs)",
                 RhymeRule{}, &RichRhymeKey},
    RhymeKindRow{RhymeKind::Near, u"Bijna-rijm", "bijna", "op een stap na volrijm (halfrijm)",
                 "woorden die op één stap na rijmen: de lengte van de klinker, een buurklinker, "
                 "een medeklinker erbij of eraf, stemhebbend of stemloos, m, n of ng aan het "
                 "eind (nach - laach, trök - geluk, zand - zan)",
                 RhymeRule{}, nullptr, nullptr, &NearFullRhymeKeys},
};

// The labels of every kind, in the selectors' order, as one Dutch sentence part: "Exact rijm,
// klank rijm, volrijm, … of bijna-rijm" (the first as written, the others in lower case), for the
// selectors' accessible descriptions.
std::u16string KindLabelsText();

// The row of `kind`.
const RhymeKindRow& RowOf(RhymeKind kind);
// The kind whose selector label is `label` exactly; none for any other text.
std::optional<RhymeKind> RhymeKindLabelled(std::u16string_view label);
// The kind whose zizu word is `word` exactly; none for any other text.
std::optional<RhymeKind> RhymeKindNamed(std::string_view word);
// True for the kinds by ear (the rows with an `earKey` or `nearKeys`): they match the sound of a
// whole word's rhyme part through the index of sound_rhymes.h, where the described kinds match
// spelled endings; a search by ear takes the word itself and offers no "Bedoelt u" line.
bool ByEar(RhymeKind kind);

}  // namespace zizu
