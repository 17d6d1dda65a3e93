#pragma once

#include <string>
#include <string_view>

#include "search/language.h"
#include "search/main_state.h"

namespace zizu {

// The copy text of one right-list line, what Ctrl+C copies from it: the bare word, with
// indentation, form label, qualifier, tab and tag stripped.
std::u16string StripRightLine(std::u16string_view line);

// The dialect word a right-list line holds: its copy text without the addition after ", " and
// without trailing spaces; the empty text when the line is not tagged "(Brimmels)".
std::u16string DialectWordOfRightLine(std::u16string_view line);
// The dialect word a left-list line holds when the list holds results in `language`: the line
// without trailing spaces for the dialect, the empty text for Dutch.
std::u16string DialectWordOfLeftLine(std::u16string_view line, Language language);

// Ctrl+C: the text to copy (the selected line of the focused list, a right-list line stripped;
// the empty text when neither list has the focus). Writes it into Edit1 and returns it; the
// caller puts it on the clipboard.
std::u16string Rechts1Click(MainState& s);

}  // namespace zizu
