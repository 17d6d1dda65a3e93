#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/language.h"

namespace zizu {

// The sounds the rhyme family compares besides the rhyme key (verse.h): the onset of the
// stressed syllable, the consonants around the stressed vowel, and the keys one step away.

// The consonant letters that begin the stressed syllable of a line's rhyme word (RhymeWordOfLine),
// lower-cased, as spelled: "w" of "gewoon", "st" of "verstaan", "sjtr" of "sjtraot", "" of "aan".
// Empty too when the line has no vowel.
std::u16string StressedOnset(std::u16string_view line, Language language);

// An onset as it sounds, by the table kOnsetSounds (verse_tables.h): "ch" as "g", "c" as "k"
// (as "s" before e, i, y; `vowelAfter` is the letter after the onset). Lower-case letters in,
// lower-case letters out.
std::u16string OnsetSound(std::u16string_view onset, char16_t vowelAfter);

// The onset sound of a line's stressed syllable: OnsetSound of its StressedOnset.
std::u16string LineOnsetSound(std::u16string_view line, Language language);
// LineOnsetSound of a line whose rhyme word and that word's RhymePart are known already
// (LineRhymeOf, verse.h).
std::u16string LineOnsetSound(std::u16string_view rhymeWord, std::u16string_view wordPart,
                              Language language);

// The first sound of an onset sound: one letter, or a sound of kOnsetFirstSounds ("sj"); empty
// for an empty onset.
std::u16string FirstOnsetSound(std::u16string_view onsetSound);

// The consonants of a rhyme key with each run of vowels (and their length marks) as one dot:
// "a:t" and "at" give ".t", "o:men" gives ".m.n". Empty for an empty key.
std::u16string ConsonantFrame(std::u16string_view rhymeKey);

// The stressed vowel of a rhyme key (its first vowel) without its length: "a" of "a:t".
std::u16string StressedVowelQuality(std::u16string_view rhymeKey);

// A rhyme key one step away from another, and the step's rank (1 the closest).
struct NearKey {
  std::u16string key;
  int rank = 0;

  bool operator==(const NearKey&) const = default;
};

// The keys one step of kNearSteps (verse_tables.h) away from `rhymeKey`, each once with the rank
// of its closest step, ordered by rank and then by key; never `rhymeKey` itself. Nothing for an
// empty key.
std::vector<NearKey> NearRhymeKeys(std::u16string_view rhymeKey);

// True for a letter a rhyme key writes a vowel with, or its length mark ':'.
bool IsKeyVowel(char16_t c);

}  // namespace zizu
