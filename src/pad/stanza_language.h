#pragma once

#include <string_view>
#include <vector>

#include "pad/spelling.h"
#include "store/language.h"
#include "verse/verse.h"

namespace zizu {

// The language of every line of `text` (split as VerseTextLines splits it): each line of a
// stanza in its stanza's language (StanzaLanguages), a line between stanzas as Brimmels.
std::vector<Language> LineLanguages(std::u16string_view text, const SpellingChecker& checker);

// RhymeScheme with every line measured in its own language (`languages` holds one per line of
// VerseTextLines; a line beyond it counts as Brimmels): syllables and rhyme part by that
// language's rules, and two lines rhyme when their rhyme keys, each made by its own language's
// rules, are equal, whatever their languages. `own` counts come before the rules, as in
// RhymeScheme.
std::vector<VerseLine> MixedRhymeScheme(std::u16string_view text,
                                        const std::vector<Language>& languages,
                                        const SyllableCounts* own = nullptr);

// The short name of a language as the pad's margin and `zizu schema` show it: "br", "nl".
std::u16string_view LanguageTag(Language language);

}  // namespace zizu
