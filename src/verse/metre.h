#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/language.h"
#include "verse/verse.h"

namespace zizu {

// The weight of a syllable, one character each, as patterns are written ("o·li·fant" is "/x\").
inline constexpr char16_t kMainStress = u'/';
inline constexpr char16_t kSecondaryStress = u'\\';
inline constexpr char16_t kUnstressed = u'x';
inline constexpr char16_t kWeakWord = u'.';  // a function word's syllable: weak, may take a beat

// Patterns of words that come before the rules (the writer's own stresses): the functions below
// that take one ask it for every word, and weigh a word by the rules only when it answers the
// empty text.
class StressPatterns {
 public:
  virtual std::u16string_view OwnPattern(std::u16string_view word) const = 0;

 protected:
  ~StressPatterns() = default;
};

// Whether `pattern` can be a word's pattern: 1 to 99 of / \ x and .
bool IsStressPattern(std::u16string_view pattern);

// Whether the word is one of the language's function words (verse_tables.h), without case, ’ as '.
bool IsFunctionWord(std::u16string_view word, Language language);

// The weights of a word's syllables: the writer's pattern of `stresses` first; else one
// character per syllable (WordSyllables, with `counts` first): a function word weak on the
// syllable the rules stress and unstressed elsewhere; another word of one syllable strong; a
// longer word stressed where the rules put the rhyme's stress, unless it ends in a compound's
// member (then the word's start takes the main stress and the member a secondary one), with a
// secondary stress every second syllable before the main one, and unstressed prefixes, schwas
// and suffixes. A word whose own count differs from the rules' is stressed on its first
// syllable. Empty for a word without a syllable.
std::u16string WordPattern(std::u16string_view word, Language language,
                           const SyllableCounts* counts = nullptr,
                           const StressPatterns* stresses = nullptr);

// The patterns of a line's words (LineWords) run together; with `spaced`, one word's pattern
// after another with a space between (words without a syllable left out).
std::u16string LinePattern(std::u16string_view line, Language language,
                           const SyllableCounts* counts = nullptr,
                           const StressPatterns* stresses = nullptr, bool spaced = false);

// One syllable of a line where it stands, for an editor that marks stresses or shows the split
// with its weights: [start, end) in the line, the place of its first vowel letter (where a mark
// goes), and its weight. A word whose pattern has another number of syllables than the rules
// split it into (an own count or pattern) gives each of its syllables the whole word.
struct PlacedSyllable {
  std::size_t start = 0;
  std::size_t end = 0;
  std::size_t vowel = 0;
  char16_t weight = kUnstressed;
};

// The syllables of a line in the order of LinePattern's characters (spaces left out), one per
// character: the indexes of LineScan and ModelDifference are indexes into it.
std::vector<PlacedSyllable> LineSyllableWeights(std::u16string_view line, Language language,
                                                const SyllableCounts* counts = nullptr,
                                                const StressPatterns* stresses = nullptr);

// --- Metre -------------------------------------------------------------------------------------

enum class Metre { Iambic, Trochaic, Dactylic, Anapestic, Amphibrachic, Free };
inline constexpr Metre kMetres[] = {Metre::Iambic, Metre::Trochaic, Metre::Dactylic,
                                    Metre::Anapestic, Metre::Amphibrachic};

// "jambisch", "trocheïsch", "dactylisch", "anapestisch", "amfibrachisch", "vrij".
std::u16string_view MetreName(Metre metre);
// The margin's short form: "jamb.", "troch.", "dact.", "anap.", "amfibr.", "vrij".
std::u16string_view MetreShortName(Metre metre);

// Where a line breaks its metre: a main stress on a weak place, or a weak place more than the
// metre has (two weak places in a row in a two-beat foot, three in a three-beat one).
enum class BreakKind { StressOnWeak, ExtraWeak };
// The status line's text: "klemtoon op een zwakke plaats", "een zwakke plaats te veel".
std::u16string_view BreakReason(BreakKind kind);

struct MetreBreak {
  std::size_t syllable = 0;  // in the line's pattern
  BreakKind kind = BreakKind::StressOnWeak;
};

// A line laid on a metre: per syllable whether it stands on a strong place, the beats (the
// syllables on strong places), the breaks and what the fit cost (0 for a perfect line).
struct LineScan {
  std::vector<bool> strong;
  int beats = 0;
  std::vector<MetreBreak> breaks;
  double cost = 0;
};

// The best way to lay `pattern` (one line's LinePattern, best spaced: a strong word of one
// syllable may then give way on a weak place without a break) on `metre`: the metre's feet from
// the line's start, where the line may begin one or two places later at a cost and end anywhere;
// a weak word fills either place, an unstressed syllable a strong one at a cost, a three-beat foot
// may lack a weak place. Syllables are counted without the spaces. For Metre::Free: every main
// and secondary stress is a beat, no breaks.
LineScan ScanLine(std::u16string_view pattern, Metre metre);

// The metre of a stanza: the metre of kMetres whose lines (their patterns as ScanLine takes
// them, empty for a line that is not verse) cost least per syllable, the first of them on a tie, or
// Free when even that one costs too much (or the stanza has no syllable); and every line laid on
// it.
struct StanzaMetre {
  Metre metre = Metre::Free;
  std::vector<LineScan> lines;
};
StanzaMetre StanzaMetreOf(const std::vector<std::u16string>& patterns);

// --- The stanza's form --------------------------------------------------------------------------

// One line of a stanza as its form needs it. A line that is not verse (a label, chords) has
// `verse` false and stands outside the form.
struct FormLine {
  bool verse = true;
  std::u16string pattern;   // LinePattern, spaced or not
  std::u16string rhymeKey;  // RhymeKey of its rhyme part, empty without one
  std::u16string sameText;  // what a repeat of the line shares with it (SameLineKey)
};

// The form of a stanza as it is written: per verse line its beats (of `metre`'s scan) and its
// letter within the stanza (A for its first rhyme, B for the next …; capital for a masculine
// ending, lower case for a feminine one; "x" for a line that rhymes with no other line of the
// stanza: a repeat of a line is not its partner), separated by spaces: "4A 3b 4A 3b". Empty for
// a stanza without verse lines. `scan` holds one LineScan per line of `lines`.
std::u16string StanzaForm(const std::vector<FormLine>& lines, const std::vector<LineScan>& scan);

// What a line is for a repeat: its words lower-cased, one space between them. Two lines are the
// same line when these are equal and not empty.
std::u16string SameLineKey(std::u16string_view line);

// --- A line against the model stanza ------------------------------------------------------------

// A line held against the line at the same place of the model stanza: the difference in
// syllables (the line's less the model's), and the syllables of the line whose stress stands
// elsewhere: a main stress where the model has an unstressed syllable, or an unstressed syllable
// where the model has a main stress (weak words and secondary stresses may go either way).
// Both patterns as LinePattern gives them, spaced or not; syllables counted without the spaces.
struct ModelDifference {
  int syllables = 0;
  std::vector<std::size_t> otherStress;
};
ModelDifference CompareWithModel(std::u16string_view pattern, std::u16string_view model);

// The difference as `zizu metrum --model` writes it: "+1", "-2" or "0", then "*" when a stress
// stands elsewhere.
std::string ModelDifferenceText(const ModelDifference& difference);

}  // namespace zizu
