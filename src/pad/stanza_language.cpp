/*
 * Carries the language of each stanza over to its lines, and measures lines of mixed languages for
 * one rhyme scheme. All lines are measured first, because LetterMeasuredLines works on the whole
 * list.
 */
#include "pad/stanza_language.h"

namespace zizu {

std::vector<Language> LineLanguages(std::u16string_view text, const SpellingChecker& checker) {
  std::vector<Language> languages(VerseTextLines(text).size(), Language::Dialect);
  for (const Stanza& stanza : StanzaLanguages(text, checker)) {
    for (std::size_t i = stanza.firstLine; i < stanza.firstLine + stanza.lineCount; ++i) {
      // Stanza line numbers fit this list because StanzaLanguages splits the text with
      // VerseTextLines too.
      languages[i] = stanza.language;
    }
  }
  return languages;
}

std::vector<VerseLine> MixedRhymeScheme(std::u16string_view text,
                                        const std::vector<Language>& languages,
                                        const SyllableCounts* own) {
  const std::vector<std::u16string_view> texts = VerseTextLines(text);
  std::vector<VerseLine> lines(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    lines[i] = MeasureLine(texts[i], i < languages.size() ? languages[i] : Language::Dialect, own);
  }
  LetterMeasuredLines(lines);
  return lines;
}

std::u16string_view LanguageTag(Language language) {
  return language == Language::Dutch ? u"nl" : u"br";
}

}  // namespace zizu
