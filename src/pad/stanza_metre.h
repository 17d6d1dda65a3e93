#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/language.h"
#include "verse/metre.h"
#include "verse/song_structure.h"
#include "verse/verse.h"

namespace zizu {

// One line of a stanza as the metre measures it.
struct MetreLine {
  SongLineKind kind = SongLineKind::Blank;
  std::u16string pattern;  // LinePattern, spaced by word; empty but for a verse line
  LineScan scan;           // the line laid on its stanza's metre
};

// A stanza measured for its metre: the metre, the form ("4A 3b 4A 3b", StanzaForm) and per line
// its pattern and scan. Labels and chord lines (KindOfLine) take no part.
struct StanzaMeasure {
  Metre metre = Metre::Free;
  std::u16string form;
  std::vector<MetreLine> lines;
};

// Measures one stanza: `lines` its lines, all in `language`, with the writer's own counts and
// stresses first. Only the stanza is read, so that an editor measures again only the stanza a
// keystroke touched.
StanzaMeasure MeasureStanza(const std::vector<std::u16string_view>& lines, Language language,
                            const SyllableCounts* counts = nullptr,
                            const StressPatterns* stresses = nullptr);

// A whole song measured: its structure, its scheme (SongRhymeScheme: the letters over the whole
// text) and every stanza of song.stanzas measured in the language of its first line
// (`languages` one per line of VerseTextLines, Brimmels beyond).
struct SongMeasure {
  SongStructure song;
  std::vector<VerseLine> scheme;
  std::vector<StanzaMeasure> stanzas;
};
SongMeasure MeasureSong(std::u16string_view text, const std::vector<Language>& languages,
                        const SyllableCounts* counts = nullptr,
                        const StressPatterns* stresses = nullptr);

// The verse lines of a stanza, in their order, as indexes into its lines: the places at which a
// stanza is held against its model (labels and chord lines have none).
std::vector<std::size_t> VersePlaces(const StanzaMeasure& stanza);

}  // namespace zizu
