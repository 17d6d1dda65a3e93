#include "verse/internal_rhyme.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "verse/metre.h"
#include "verse/rhyme_family.h"
#include "verse/verse.h"

namespace zizu {

namespace {

// A content word of a stanza with what it is compared on.
struct ContentWord {
  InnerWord at;
  std::u16string lower;
  std::u16string rhymeKey;
  std::u16string firstSound;
  bool endsLine = false;
};

std::vector<ContentWord> ContentWords(std::span<const std::u16string_view> lines, std::size_t line,
                                      Language language) {
  std::vector<ContentWord> words;
  const std::u16string_view text = lines[line];
  const std::u16string_view rhymeWord = RhymeWordOfLine(text, language);
  for (const std::u16string_view word : LineWords(text)) {
    std::u16string lower = LowerCased(word);
    std::replace(lower.begin(), lower.end(), u'\u2019', u'\'');
    if (WordSyllables(word, language) == 0 || IsFunctionWord(lower, language)) continue;
    ContentWord content;
    content.at = {line, static_cast<std::size_t>(word.data() - text.data()), word.size()};
    content.lower = std::move(lower);
    content.rhymeKey = RhymeKey(RhymePart(word, language), language);
    const std::u16string first = FirstOnsetSound(LineOnsetSound(word, language));
    content.firstSound = first.empty() ? u"-" : first;
    content.endsLine = word.data() == rhymeWord.data();
    words.push_back(std::move(content));
  }
  return words;
}

void AddRhymes(const std::vector<ContentWord>& words, std::vector<InnerGroup>& groups) {
  std::unordered_map<std::u16string_view, std::vector<std::size_t>> byKey;
  std::vector<std::u16string_view> keys;  // in the order of their first word
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].rhymeKey.empty()) continue;
    auto& list = byKey[words[i].rhymeKey];
    if (list.empty()) keys.push_back(words[i].rhymeKey);
    list.push_back(i);
  }
  for (const std::u16string_view key : keys) {
    const std::vector<std::size_t>& list = byKey[key];
    const bool inside =
        std::any_of(list.begin(), list.end(), [&](std::size_t i) { return !words[i].endsLine; });
    const bool twoTexts = std::any_of(list.begin(), list.end(), [&](std::size_t i) {
      return words[i].lower != words[list.front()].lower;
    });
    if (!inside || !twoTexts) continue;
    InnerGroup group{InnerKind::Rhyme, {}};
    for (const std::size_t i : list) group.words.push_back(words[i].at);
    groups.push_back(std::move(group));
  }
}

void AddRuns(const std::vector<ContentWord>& words, std::vector<InnerGroup>& groups) {
  for (std::size_t start = 0; start < words.size();) {
    std::size_t end = start + 1;
    while (end < words.size() && words[end].firstSound == words[start].firstSound) ++end;
    const bool twoTexts =
        std::any_of(words.begin() + static_cast<std::ptrdiff_t>(start),
                    words.begin() + static_cast<std::ptrdiff_t>(end),
                    [&](const ContentWord& w) { return w.lower != words[start].lower; });
    if (twoTexts) {
      InnerGroup group{InnerKind::Alliteration, {}};
      for (std::size_t i = start; i < end; ++i) group.words.push_back(words[i].at);
      groups.push_back(std::move(group));
    }
    start = end;
  }
}

}  // namespace

std::vector<InnerGroup> StanzaInnerGroups(std::span<const std::u16string_view> lines,
                                          std::size_t first, std::size_t count, Language language) {
  std::vector<ContentWord> stanza;
  std::vector<InnerGroup> runs;
  for (std::size_t line = first; line < first + count && line < lines.size(); ++line) {
    std::vector<ContentWord> words = ContentWords(lines, line, language);
    AddRuns(words, runs);
    std::move(words.begin(), words.end(), std::back_inserter(stanza));
  }
  std::vector<InnerGroup> groups;
  AddRhymes(stanza, groups);
  std::move(runs.begin(), runs.end(), std::back_inserter(groups));
  return groups;
}

std::vector<InnerGroup> TextInnerGroups(std::span<const std::u16string_view> lines,
                                        std::span<const Language> languages) {
  std::vector<InnerGroup> groups;
  for (std::size_t line = 0; line < lines.size();) {
    if (LineWords(lines[line]).empty()) {
      ++line;
      continue;
    }
    std::size_t end = line + 1;
    while (end < lines.size() && !LineWords(lines[end]).empty()) ++end;
    const Language language = line < languages.size() ? languages[line] : Language::Dutch;
    std::vector<InnerGroup> stanza = StanzaInnerGroups(lines, line, end - line, language);
    std::move(stanza.begin(), stanza.end(), std::back_inserter(groups));
    line = end;
  }
  return groups;
}

std::u16string InnerGroupText(const InnerGroup& group, std::span<const std::u16string_view> lines) {
  std::u16string text;
  std::vector<std::u16string> seen;
  for (const InnerWord& word : group.words) {
    const std::u16string_view written = lines[word.line].substr(word.start, word.length);
    std::u16string lower = LowerCased(written);
    if (std::find(seen.begin(), seen.end(), lower) != seen.end()) continue;
    seen.push_back(std::move(lower));
    if (!text.empty()) text += u' ';
    text += written;
  }
  return text;
}

}  // namespace zizu
