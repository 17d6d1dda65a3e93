#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "store/language.h"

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

// True for a UTF-16 unit of `text` at `i` that no pad file can hold as it stands: a NUL (a file
// holding one is no text, and the pad would not open it again) and a half of a surrogate pair
// without its other half (it would be written as U+FFFD).
bool Unwritable(std::u16string_view text, std::size_t i);
// Removes every such unit from `text`; returns how many went.
std::size_t DropUnwritable(std::u16string& text);

// The name the save dialog offers for an unnamed text, without its extension: the text's first
// line that holds a letter or digit, its spaces run together, without the characters a file name
// on another system may not hold (/ \\ : * ? " < > | and control characters) and the dots and
// spaces at its ends, cut after at most kMostNameLength characters at a space where there is one.
// "naamloos" when no line has a letter or digit.
inline constexpr std::size_t kMostNameLength = 60;
std::u16string SuggestedName(std::u16string_view text);

}  // namespace zizu
