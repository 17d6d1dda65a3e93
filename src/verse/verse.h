#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/language.h"

namespace zizu {

// The plain letter of a lower-case letter with a diaeresis (ä ë ï ö ü ÿ); 0 for any other
// character.
char16_t DiaeresisPlain(char16_t c);

// Syllables counted from spelling: the vowel nuclei of a word (see verse.cpp for the rules and
// the tables of vowel groups). A word is a run of letters with ’ and ' inside it; a word without
// a vowel letter counts 0.
int WordSyllables(std::u16string_view word, Language language);
// The sum of WordSyllables over the words of a line.
int LineSyllables(std::u16string_view line, Language language);

// The last word of a line, the empty text when it holds none.
std::u16string_view LastWord(std::u16string_view line);

// The part of a word that rhymes, lower-cased with its accents: from its last nucleus (the one
// before, when the last is an unstressed single e or ë) to its end. Empty when the word has no
// vowel.
std::u16string RhymePart(std::u16string_view word, Language language);

// One line of a text as the rhyme scheme sees it.
struct VerseLine {
  bool hasWords = false;  // false for a line without words (a blank line ends a stanza)
  int syllables = 0;      // LineSyllables of the line
  std::u16string letter;  // "A", "B" … per stanza, "-" without a partner; empty without words
};

// The scheme of a text split at line breaks ("\n", "\r\n"): one VerseLine per line. Stanzas are
// separated by lines without words (blank, or only punctuation or digits); in each, lines whose
// last words share a rhyme part get one letter, in the order their first line appears, starting
// again at A in every stanza (after Z: AA, AB …).
std::vector<VerseLine> RhymeScheme(std::u16string_view text, Language language);

// The lines of a text as RhymeScheme splits it, without their line ends: one more than the text
// has "\n" (so a text that ends in a line break ends with an empty line). The views point into
// `text`.
std::vector<std::u16string_view> VerseTextLines(std::u16string_view text);

// The text lower-cased one UTF-16 unit at a time, as RhymePart lower-cases (A–Z, the accented
// Latin capitals, Œ, Š, Ž, Ÿ and the rest of Latin Extended-A); everything else stays as it is.
std::u16string LowerCased(std::u16string_view text);

// The texts with exactly `syllables` LineSyllables, in their order.
std::vector<std::u16string> WithSyllables(const std::vector<std::u16string>& texts, int syllables,
                                          Language language);

}  // namespace zizu
