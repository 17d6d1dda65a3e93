#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/query.h"
#include "store/word_store.h"

namespace zizu {

// What a translation line is, and so which table `entry` numbers.
enum class TranslationKind {
  Separator,    // the empty line between blocks; entry 0
  DialectMain,  // words[entry]: headword, addition and qualifier
  FirstForm,    // words[entry].form1
  SecondForm,   // words[entry].form2
  DutchMain,    // words[entry]: Dutch word and qualifier
  Place,        // places[entry]: the place's name in the other language
};

// A line of the right list; a separator has entry 0.
using TranslationLine = KindedLine<TranslationKind>;

// The translation lines of `word` as a word of `language`, in the right list's
// order: what a selection of `word` in the left list shows (Dutch towards the
// dialect, the dialect towards Dutch). An empty word has none.
std::vector<TranslationLine> TranslationLines(const WordStore& store, std::u16string_view word,
                                              Language language);

// The meaning of a result line at a glance: its first translation (a word's
// entry in the other language, a place's other name); the empty text when there
// is none.
std::u16string FirstTranslation(const WordStore& store, const ResultLine& line);

// The tag that ends every right-list line holding a dialect word.
inline constexpr std::u16string_view kDialectTag = u"\t(Brimmels)";

// The lines of the right list. Each ends in a tab and its tag; none is ever cut
// (at most 117 characters with every column at full width). 4 spaces,
// headword[, ", " headwordAddition], 3 spaces, "(" qualifier ")", tab,
// "(Brimmels)".
std::u16string DialectMainLine(const WordEntry& e);
// form1 as the plural line (form1Addition not empty) or the first conjugation
// line.
std::u16string Form1Line(const WordEntry& e);
// form2 as the diminutive line (form2Addition not empty) or the second
// conjugation line.
std::u16string Form2Line(const WordEntry& e);
// 4 spaces, dutch, 3 spaces, "(" qualifier ")", tab, "(Nederlands)".
std::u16string DutchMainLine(const WordEntry& e);
// 4 spaces, the place's name in the other language, tab, "(Plaatsnaam)".
std::u16string PlaceLine(std::u16string_view name);

}  // namespace zizu
