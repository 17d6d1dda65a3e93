#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/language.h"

namespace zizu {

// Rhymes inside the lines of a stanza ("Binnenrijm") and runs of alliteration ("Stafrijm"), for
// marking them in a text. Only content words take part: words with a vowel that are no function
// words of the language (IsFunctionWord, the metre's table in verse_tables.h).

enum class InnerKind { Rhyme, Alliteration };

// A word of a text: its line (an index into the lines given), where it starts in that line and
// its length, in UTF-16 units.
struct InnerWord {
  std::size_t line = 0;
  std::size_t start = 0;
  std::size_t length = 0;

  bool operator==(const InnerWord&) const = default;
};

// Words that belong together, in the text's order.
// Rhyme: content words of one stanza with the same rhyme key (RhymeKey of their RhymePart), of at
// least two different texts (compared without case), one of them at least inside a line (not
// its rhyme word, RhymeWordOfLine): rhymes that only end lines are the scheme's, not these.
// Alliteration: two or more neighbouring content words of one line, of at least two different
// texts (function words between them do not part them), whose stressed syllables begin with the
// same sound (FirstOnsetSound of their LineOnsetSound; words whose stressed syllable begins with
// a vowel alliterate with each other).
struct InnerGroup {
  InnerKind kind = InnerKind::Rhyme;
  std::vector<InnerWord> words;
};

// The groups of the stanza lines[first, first + count) in `language`, the rhymes first and then
// the runs, each kind in the order of its first word. The words' line numbers index `lines`.
std::vector<InnerGroup> StanzaInnerGroups(std::span<const std::u16string_view> lines,
                                          std::size_t first, std::size_t count, Language language);

// The groups of every stanza of `lines` (a stanza ends at a line without words), each stanza in
// the language of its first line (`languages` holds one per line), stanza after stanza.
std::vector<InnerGroup> TextInnerGroups(std::span<const std::u16string_view> lines,
                                        std::span<const Language> languages);

// The words of a group as written, separated by a space, each text once (compared without case):
// "maan baan".
std::u16string InnerGroupText(const InnerGroup& group, std::span<const std::u16string_view> lines);

}  // namespace zizu
