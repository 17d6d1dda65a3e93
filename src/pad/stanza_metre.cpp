#include "pad/stanza_metre.h"

namespace zizu {

StanzaMeasure MeasureStanza(const std::vector<std::u16string_view>& lines, Language language,
                            const SyllableCounts* counts, const StressPatterns* stresses) {
  StanzaMeasure measure;
  measure.lines.resize(lines.size());
  std::vector<std::u16string> patterns(lines.size());
  std::vector<FormLine> form(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    MetreLine& line = measure.lines[i];
    line.kind = KindOfLine(lines[i]);
    form[i].verse = line.kind == SongLineKind::Verse;
    if (!form[i].verse) continue;
    line.pattern = LinePattern(lines[i], language, counts, stresses, true);
    patterns[i] = line.pattern;
    form[i].pattern = line.pattern;
    form[i].rhymeKey = MeasureLine(lines[i], language, counts).rhymeKey;
    form[i].sameText = SameLineKey(lines[i]);
  }
  StanzaMetre metre = StanzaMetreOf(patterns);
  measure.metre = metre.metre;
  for (std::size_t i = 0; i < lines.size(); ++i) measure.lines[i].scan = std::move(metre.lines[i]);
  std::vector<LineScan> scans;
  scans.reserve(lines.size());
  for (const MetreLine& line : measure.lines) scans.push_back(line.scan);
  measure.form = StanzaForm(form, scans);
  return measure;
}

SongMeasure MeasureSong(std::u16string_view text, const std::vector<Language>& languages,
                        const SyllableCounts* counts, const StressPatterns* stresses) {
  SongMeasure measure;
  measure.song = SongStructureOf(text);
  measure.scheme = SongRhymeScheme(text, measure.song, languages, counts);
  const std::vector<std::u16string_view> lines = VerseTextLines(text);
  for (const SongStanza& stanza : measure.song.stanzas) {
    const std::vector<std::u16string_view> own(lines.begin() + stanza.firstLine,
                                               lines.begin() + stanza.firstLine + stanza.lineCount);
    const Language language =
        stanza.firstLine < languages.size() ? languages[stanza.firstLine] : Language::Dialect;
    measure.stanzas.push_back(MeasureStanza(own, language, counts, stresses));
  }
  return measure;
}

std::vector<std::size_t> VersePlaces(const StanzaMeasure& stanza) {
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < stanza.lines.size(); ++i) {
    if (stanza.lines[i].kind == SongLineKind::Verse) places.push_back(i);
  }
  return places;
}

}  // namespace zizu
