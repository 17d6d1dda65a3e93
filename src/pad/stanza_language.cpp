#include "pad/stanza_language.h"

#include <string>
#include <unordered_map>

namespace zizu {

std::vector<Language> LineLanguages(std::u16string_view text, const SpellingChecker& checker) {
  std::vector<Language> languages(VerseTextLines(text).size(), Language::Dialect);
  for (const Stanza& stanza : StanzaLanguages(text, checker)) {
    for (std::size_t i = stanza.firstLine; i < stanza.firstLine + stanza.lineCount; ++i) {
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
  std::unordered_map<std::u16string, int> groupOf;
  std::vector<int> groups(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    lines[i] = MeasureLine(texts[i], i < languages.size() ? languages[i] : Language::Dialect, own);
    if (!lines[i].hasWords) {
      groups[i] = kNoWords;
    } else if (lines[i].rhymeKey.empty()) {
      groups[i] = kNoRhyme;
    } else {
      groups[i] =
          groupOf.try_emplace(lines[i].rhymeKey, static_cast<int>(groupOf.size())).first->second;
    }
  }
  std::vector<std::u16string> letters = RhymeLetters(groups, groupOf.size());
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i].letter = std::move(letters[i]);
  return lines;
}

std::u16string_view LanguageTag(Language language) {
  return language == Language::Dutch ? u"nl" : u"br";
}

}  // namespace zizu
