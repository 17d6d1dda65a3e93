#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "search/language.h"

namespace zizu {

// The word of the pad's text that the rhyme panel shows rhymes for: the last word of the selection
// [selectionStart, selectionEnd) when it holds one, else the word at or just before
// `selectionEnd` (the cursor), looking back over earlier lines when the cursor's line has none
// before it. Positions are UTF-16 offsets into `text` (clamped to its size). Words are as the verse
// rules see them (LastWord). The empty text when no word stands at or before the cursor.
std::u16string RhymeWordAt(std::u16string_view text, std::size_t selectionStart,
                           std::size_t selectionEnd);
// RhymeWordAt for a cursor without a selection that stands on a reduced word ending its line
// ("ik zag het"): the line's rhyme word in `language` (RhymeWordOfLine, "zag"), which the line
// rhymes on; otherwise as RhymeWordAt.
std::u16string RhymeWordAt(std::u16string_view text, std::size_t selectionStart,
                           std::size_t selectionEnd, Language language);

// What inserting the chosen `word` at `position` of `text` adds: the word, with a space before it
// unless `position` is the start of the text or of a line, or follows a space or a tab.
std::u16string InsertionText(std::u16string_view text, std::size_t position,
                             std::u16string_view word);

// The rhyme word of a line: its last word with a vowel in `language`, so that a vowel-less clitic
// after it ("doa 't") leaves the rhyme on the word before it, and so does a reduced word ("zag
// het"; RhymeWordOfLine). Empty when no word of the line has a vowel.
std::u16string LineRhymeWord(std::u16string_view line, Language language);

// What replaces the selected text `selected` when `word` is chosen for it: the word, with the
// spaces and tabs that stood around the selection's words kept.
std::u16string ReplacementText(std::u16string_view selected, std::u16string_view word);

}  // namespace zizu
