#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/language.h"
#include "verse/verse.h"

namespace zizu {

// What a line of a song's text is. Labels and chord lines are not verse: they take no count, no
// letter, no metre.
enum class SongLineKind {
  Blank,   // no words (blank, or only punctuation or digits): ends a stanza
  Verse,   // a line to sing
  Label,   // "[Refrein]", "(2x)", "Couplet 2:", "Refrein" alone on its line
  Chords,  // only chord names: "Am G7 C/E", "| Fmaj7 | Dsus4 |"
};

// Whether `word` is a chord name: a root A–G, a ♯/# or ♭/b, then any of m, maj, min, dim, aug,
// sus, add, M, +, °, ø, digits, b and # (with parentheses), and a bass "/E" or "/F#".
bool IsChordName(std::u16string_view word);

// The kind of one line (without its line end).
SongLineKind KindOfLine(std::u16string_view line);

// A stanza of the text: lines between blank lines (VerseTextLines), those holding only labels or
// chords included, numbered from 0 in the text's order.
struct SongStanza {
  std::size_t firstLine = 0;
  std::size_t lineCount = 0;
  bool chorus = false;  // see SongStructureOf
};

// The structure of a song's text split as VerseTextLines splits it: per line its kind, its
// stanza (kNoStanza for a blank line) and the first line with the same words (SameLineKey; the
// line itself when it is the first, or not verse); the stanzas. A stanza is a chorus when a label
// in it or in the label-only stanza right before it names "Refrein", "Refrain" or "Chorus"; when
// no label does, every stanza whose verse lines come back word for word in another stanza is one.
inline constexpr std::size_t kNoStanza = static_cast<std::size_t>(-1);
struct SongStructure {
  std::vector<SongLineKind> kinds;
  std::vector<std::size_t> stanzaOf;
  std::vector<std::size_t> firstSame;
  std::vector<SongStanza> stanzas;
};
SongStructure SongStructureOf(std::u16string_view text);

// The rhyme scheme of a song: per line (`languages` one per line, Brimmels beyond) a verse line
// measured as MeasureLine measures it (with `own` counts first), every other line as a line
// without words; lettered over the whole text as LetterMeasuredLines letters, except that a line
// repeated word for word keeps the letter of its first appearance and is never its own copy's
// partner: a rhyme needs two different lines.
std::vector<VerseLine> SongRhymeScheme(std::u16string_view text, const SongStructure& song,
                                       const std::vector<Language>& languages,
                                       const SyllableCounts* own = nullptr);

// The letters of measured lines as SongRhymeScheme gives them, for a caller that measured them
// itself: `firstSame` as SongStructure holds it.
void LetterSongLines(std::vector<VerseLine>& lines, const std::vector<std::size_t>& firstSame);

}  // namespace zizu
