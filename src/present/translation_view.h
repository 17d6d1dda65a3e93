#pragma once

#include <string>
#include <string_view>

#include "search/list_control.h"
#include "search/main_state.h"
#include "store/word_store.h"

namespace zizu {

// The left list's selection changed: fills the right list with the translation lines of the
// selected line (nothing when no line is selected).
void ListBox1Click(MainState& s);
// The two directions; each adds the lines for `clicked` to the right list.
void DutchToDialect(MainState& s, std::u16string_view clicked);
void DialectToDutch(MainState& s, std::u16string_view clicked);

// The text of the selected line of `list`, found by visiting the lines from the last to the
// first (so with several selected the lowest index would win); the empty text when none is.
std::u16string SelectedLine(const ListControl& list);

// The lines of the right list. Each ends in a tab and its tag; none is ever cut (at most 117
// characters with every column at full width).
// 4 spaces, headword[, ", " headwordAddition], 3 spaces, "(" qualifier ")", tab, "(Brimmels)".
std::u16string DialectMainLine(const WordEntry& e);
// form1 as the plural line (form1Addition not empty) or the first conjugation line.
std::u16string Form1Line(const WordEntry& e);
// form2 as the diminutive line (form2Addition not empty) or the second conjugation line.
std::u16string Form2Line(const WordEntry& e);
// 4 spaces, dutch, 3 spaces, "(" qualifier ")", tab, "(Nederlands)".
std::u16string DutchMainLine(const WordEntry& e);
// 4 spaces, the place's name in the other language, tab, "(Plaatsnaam)".
std::u16string PlaceLine(std::u16string_view name);

}  // namespace zizu
