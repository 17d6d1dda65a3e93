#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/language.h"

namespace zizu {

// Whether a word without a vowel is a clitic that is spoken as a syllable of its own, unstressed
// ("d'r", "'n"; kSpokenClitics): a line counts it, the word alone counts 0.
bool IsSpokenClitic(std::u16string_view word);

// The plain letter of a lower-case letter with a diaeresis (ä ë ï ö ü ÿ); 0 for any other
// character.
char16_t DiaeresisPlain(char16_t c);

// Counts of words that come before the rules (the writer's own counts): the functions below
// that take one ask it for every word, as the words of a line are found (a run of letters with ’
// and ' inside it), and count a word by the rules only when it answers kRulesCount.
class SyllableCounts {
 public:
  static constexpr int kRulesCount = -1;
  virtual int OwnCount(std::u16string_view word) const = 0;

 protected:
  ~SyllableCounts() = default;
};

// Syllables counted from spelling: the vowel nuclei of a word (see verse.cpp for the rules and
// the tables of vowel groups); a Dutch loan of the table of loans said otherwise than spelled
// (kSpokenAs: "cake", "chalet") as it is said. A word is a run of letters with ’ and ' inside it;
// a word without a vowel letter counts 0. A count of `own` comes first.
int WordSyllables(std::u16string_view word, Language language, const SyllableCounts* own = nullptr);
// The syllables of a line: WordSyllables of each of its words, a clitic without a vowel that is
// spoken as a syllable ("d'r", "'n"; see kSpokenClitics) one, and each run of digits as its Dutch
// number words ("11" one, "1999" as a year, nine); a count of `own` first, also for a run of
// digits.
int LineSyllables(std::u16string_view line, Language language, const SyllableCounts* own = nullptr);

// The text with a middle dot (·) between the syllables of each of its words, split as Dutch
// hyphenation splits: "venster" gives "ven·ster". Everything but the dots stays as it is. A word
// with a count of `own` other than the rules' stands whole: the rules cannot tell where its
// syllables part.
std::u16string SyllableSplit(std::u16string_view text, Language language,
                             const SyllableCounts* own = nullptr);

// The words of a line, from left to right, as the functions above find them. The views point
// into `line`.
std::vector<std::u16string_view> LineWords(std::u16string_view line);

// The last word of a line, the empty text when it holds none.
std::u16string_view LastWord(std::u16string_view line);

// The part of a word that rhymes, lower-cased with its accents: from its last stressed vowel to
// its end (see verse.cpp for the stress rules); for a Dutch loan said otherwise than spelled
// (kSpokenAs) the whole loan ("cupcake" gives "cake"), which RhymeKey hears as said. A diaeresis
// that only separates its vowel from the one before it stands as its plain letter. Empty when the
// word has no vowel.
std::u16string RhymePart(std::u16string_view word, Language language);

// A word's syllables as the stress rules see them, for a caller that weighs every syllable: the
// syllables lower-cased and split as SyllableSplit splits them (empty for a word without a
// vowel), the one that RhymePart starts at, and per syllable whether the rules leave it
// unstressed (a prefix before the stress, a schwa, an unstressed suffix, the single e that ends a
// syllable between two others; never the stressed one).
struct WordStress {
  std::vector<std::u16string> syllables;
  std::size_t stressed = 0;
  std::vector<bool> unstressed;
};
WordStress WordStressOf(std::u16string_view word, Language language);

// The rhyme part of a line: RhymePart of its last word with a vowel, followed by the words
// without a vowel after it ("daar 't" gives "aar 't"). Empty when no word of the line has a
// vowel.
std::u16string LineRhymePart(std::u16string_view line, Language language);

// The word of a line whose rhyme part LineRhymePart begins with (a view into `line`); empty when
// no word of the line has a vowel.
std::u16string_view RhymeWordOfLine(std::u16string_view line, Language language);
// LineRhymePart with its pieces, for a caller that needs the rhyme word and its own rhyme part
// as well (the onset of the stressed syllable, rhyme_family.h): the rhyme word (RhymeWordOfLine),
// its RhymePart, and the line's rhyme part. All empty when no word of the line has a vowel.
struct LineRhyme {
  std::u16string_view word;
  std::u16string wordPart;
  std::u16string linePart;
};
LineRhyme LineRhymeOf(std::u16string_view line, Language language);
// Why the rhyme part of a line (LineRhymePart) starts where it does: the rule or the table row
// that decided the stress of its rhyme word, in words for the writer ("leenwoord op -o: klemtoon
// op de lettergreep ervoor"). Empty when no word of the line has a vowel.
std::u16string LineStressReason(std::u16string_view line, Language language);

// What a rhyme part sounds like, as a text to compare: final d, dt as t, b as p, g as ch; ei as
// ij, au and ouw as ou; vowel length written out and doubled consonants once; in Dutch accents as
// the plain vowel. Two lines rhyme when their keys are equal and not empty.
std::u16string RhymeKey(std::u16string_view rhymePart, Language language);

// One line of a text as the rhyme scheme sees it.
struct VerseLine {
  bool hasWords = false;    // false for a line without words (a blank line ends a stanza)
  int syllables = 0;        // LineSyllables of the line
  std::u16string letter;    // "A", "B" … over the whole text, "-" without a partner; empty
                            // without words
  std::u16string rhymeKey;  // RhymeKey of LineRhymePart; empty without a vowel
};

// A line's words, syllables (with the counts of `own` first) and rhyme key, without its letter.
VerseLine MeasureLine(std::u16string_view line, Language language,
                      const SyllableCounts* own = nullptr);

// The letters of lines from their rhyme groups: `groups` holds per line a group number (0 or
// more; lines of one group rhyme), kNoWords for a line without words or kNoRhyme for a line with
// words but no rhyme key. A line gets the letter of the first line before it in its group, else
// the next free letter (A … Z, then AA, AB …); a line alone in its group gets "-", a line without
// words the empty text. `groupCount` is more than the largest group number.
inline constexpr int kNoWords = -1;
inline constexpr int kNoRhyme = -2;
std::vector<std::u16string> RhymeLetters(const std::vector<int>& groups, std::size_t groupCount);

// RhymeLetters as numbers, for a caller that keeps the letters and changes only those that
// change: 1 for "A", 2 for "B" … (RhymeLetterName), kNoPartner for "-", kNoLetter for a line
// without words.
inline constexpr int kNoPartner = 0;
inline constexpr int kNoLetter = -1;
std::vector<int> RhymeLetterNumbers(const std::vector<int>& groups, std::size_t groupCount);
// The letter of a number of RhymeLetterNumbers: "A" … "Z", "AA" …; "-" for kNoPartner and the
// empty text for kNoLetter.
std::u16string RhymeLetterName(int number);

// Gives lines measured by MeasureLine their letters over all of them: lines with the same rhyme
// key form one group (RhymeLetters).
void LetterMeasuredLines(std::vector<VerseLine>& lines);

// The scheme of a text split at line breaks ("\n", "\r\n"): one VerseLine per line, lettered over
// the whole text (RhymeLetters on the lines' rhyme keys). Lines without words (blank, or only
// punctuation or digits) end a stanza for the eye but do not restart the letters. The syllables
// take the counts of `own` first.
std::vector<VerseLine> RhymeScheme(std::u16string_view text, Language language,
                                   const SyllableCounts* own = nullptr);

// The lines of a text as RhymeScheme splits it, without their line ends: one more than the text
// has "\n" (so a text that ends in a line break ends with an empty line). The views point into
// `text`.
std::vector<std::u16string_view> VerseTextLines(std::u16string_view text);

// The text lower-cased one UTF-16 unit at a time, as RhymePart lower-cases (A–Z, the accented
// Latin capitals, Œ, Š, Ž, Ÿ and the rest of Latin Extended-A); everything else stays as it is.
std::u16string LowerCased(std::u16string_view text);

// The texts with exactly `syllables` LineSyllables (with the counts of `own` first), in their
// order.
std::vector<std::u16string> WithSyllables(const std::vector<std::u16string>& texts, int syllables,
                                          Language language, const SyllableCounts* own = nullptr);

}  // namespace zizu
