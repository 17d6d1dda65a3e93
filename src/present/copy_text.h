#pragma once

#include <string>
#include <string_view>

#include "present/translation_view.h"
#include "search/query.h"
#include "store/language.h"
#include "store/word_store.h"

namespace zizu {

// The copy text of one right-list line, what Ctrl+C copies from it: the bare
// word, with indentation, form label, qualifier, tab, tag and trailing spaces
// stripped.
std::u16string StripRightLine(std::u16string_view line);

// What Ctrl+C copies from a line of the left list: the line as it stands.
std::u16string CopyText(const ResultLine& line);
// What Ctrl+C copies from a line of the right list: StripRightLine of its text
// (a separator copies the empty text).
std::u16string CopyText(const TranslationLine& line);

// The word a left-list line stands for: its text without trailing spaces.
std::u16string WordOf(const ResultLine& line);
// The word a right-list line of a search in `source` stands for, as its store
// entry holds it, without trailing spaces: the headword or form of a dialect
// line, the Dutch word of a Dutch line, the place's name in the other language
// of a place line; the empty text for a separator.
std::u16string WordOf(const WordStore& store, const TranslationLine& line, Language source);

// The dialect word a left-list line of a search in `source` holds, without
// trailing spaces: a headword or form, or a place's dialect name when the
// search was in the dialect; otherwise the empty text.
std::u16string DialectWordOf(const ResultLine& line, Language source);
// The dialect word a right-list line holds (its headword or form); the empty
// text for the others.
std::u16string DialectWordOf(const WordStore& store, const TranslationLine& line);

}  // namespace zizu
