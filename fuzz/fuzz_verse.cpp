// The verse rules on any UTF-16 text (unpaired surrogates included), in either language: nothing
// fails, no count is negative, the rhyme part is a suffix of the lower-cased word (where a
// separating diaeresis may stand as its plain letter), each line's last word lies inside it, and
// the rhyme scheme gives one line per line of the text, letters exactly on the lines with words,
// and no line fewer syllables than its last word. The syllable split is the text with middle dots
// inserted, and splits a word into as many pieces as it has syllables. A rhyme key holds only
// letters and the length mark ':', is empty only for an empty rhyme part, and is the key of the
// line's rhyme part; two lines with the same key have the same letter, two with different keys
// different letters, and "-" stands exactly on the lines whose key no other line has (or that
// have none). A line has a reason for its stress (LineStressReason) exactly when it has a key.
//
// Input: the first byte picks the language (odd: the dialect, even: Dutch); the rest in pairs,
// each pair one UTF-16 unit (little-endian); an odd last byte is left out. Only the first
// kMaxUnits units are read: the rules work on a word, a line and a stanza, and longer texts would
// only slow the search down.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "verse/verse.h"

namespace {

using zizu::Language;

constexpr std::size_t kMaxUnits = 300;

char16_t Plain(char16_t c) {
  const char16_t plain = zizu::DiaeresisPlain(c);
  return plain != 0 ? plain : c;
}

constexpr char16_t kMiddleDot = u'\u00B7';

// Whether `split` is `text` with only middle dots inserted; `inserted` is how many.
bool IsTextWithDots(std::u16string_view text, std::u16string_view split, std::size_t& inserted) {
  inserted = 0;
  std::size_t i = 0;
  for (char16_t c : split) {
    if (i < text.size() && c == text[i]) {
      ++i;
    } else if (c == kMiddleDot) {
      ++inserted;
    } else {
      return false;
    }
  }
  return i == text.size();
}

// The key holds letters (lower case where the text can lower them) and ':' only.
void CheckKey(std::u16string_view part, Language language) {
  const std::u16string key = zizu::RhymeKey(part, language);
  if (!part.empty()) FUZZ_CHECK(!key.empty());
  for (char16_t c : key) FUZZ_CHECK(c == u':' || !zizu::LastWord(std::u16string(1, c)).empty());
}

void CheckWord(std::u16string_view word, Language language) {
  const int syllables = zizu::WordSyllables(word, language);
  FUZZ_CHECK(syllables >= 0);
  const std::u16string part = zizu::RhymePart(word, language);
  FUZZ_CHECK(part.empty() == (syllables == 0));
  FUZZ_CHECK(part.size() <= word.size());
  // Lower-casing keeps every unit in its place, so the suffix of the lower-cased word is the
  // lower-cased suffix.
  const std::u16string lower = zizu::LowerCased(word.substr(word.size() - part.size()));
  FUZZ_CHECK(lower.size() == part.size());
  for (std::size_t i = 0; i < part.size(); ++i)
    FUZZ_CHECK(part[i] == lower[i] || part[i] == Plain(lower[i]));
  CheckKey(part, language);
}

// A single word (a run of letters with apostrophes inside it, as LastWord finds it) splits into
// as many pieces as it has syllables.
void CheckWordSplit(std::u16string_view word, Language language) {
  const std::u16string split = zizu::SyllableSplit(word, language);
  std::size_t dots = 0;
  FUZZ_CHECK(IsTextWithDots(word, split, dots));
  const int syllables = zizu::WordSyllables(word, language);
  FUZZ_CHECK(dots == static_cast<std::size_t>(syllables > 0 ? syllables - 1 : 0));
}

bool IsLetterName(std::u16string_view letter) {
  if (letter == u"-") return true;
  for (char16_t c : letter) {
    if (c < u'A' || c > u'Z') return false;
  }
  return !letter.empty() && letter[0] != u'-';
}

// `lines` are the text's VerseTextLines, `lastWords` their last words.
void CheckScheme(std::u16string_view text, const std::vector<std::u16string_view>& lines,
                 const std::vector<std::u16string_view>& lastWords, Language language) {
  const std::vector<zizu::VerseLine> scheme = zizu::RhymeScheme(text, language);
  FUZZ_CHECK(scheme.size() == lines.size());
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    const zizu::VerseLine& line = scheme[i];
    FUZZ_CHECK(line.syllables >= 0);
    FUZZ_CHECK(line.hasWords == !lastWords[i].empty());
    FUZZ_CHECK(line.hasWords ? IsLetterName(line.letter) : line.letter.empty());
    FUZZ_CHECK(line.syllables >= zizu::WordSyllables(lastWords[i], language));
    FUZZ_CHECK(line.rhymeKey ==
               (line.hasWords ? zizu::RhymeKey(zizu::LineRhymePart(lines[i], language), language)
                              : std::u16string()));
    FUZZ_CHECK(zizu::LineStressReason(lines[i], language).empty() == line.rhymeKey.empty());
  }
  // The letters follow the keys over the whole text.
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    if (!scheme[i].hasWords) continue;
    bool partnered = false;
    for (std::size_t j = 0; j < scheme.size(); ++j) {
      if (j == i || !scheme[j].hasWords) continue;
      const bool sameKey = !scheme[i].rhymeKey.empty() && scheme[i].rhymeKey == scheme[j].rhymeKey;
      partnered = partnered || sameKey;
      if (sameKey) FUZZ_CHECK(scheme[i].letter == scheme[j].letter);
      if (!sameKey && scheme[i].letter != u"-") FUZZ_CHECK(scheme[i].letter != scheme[j].letter);
      if (lines[i] == lines[j]) FUZZ_CHECK(scheme[i].letter == scheme[j].letter);
    }
    FUZZ_CHECK((scheme[i].letter == u"-") == !partnered);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Language language = data[0] % 2 == 1 ? Language::Dialect : Language::Dutch;
  std::u16string text(std::min((size - 1) / 2, kMaxUnits), u'\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(data[1 + 2 * i] | (data[2 + 2 * i] << 8));
  CheckWord(text, language);
  std::size_t dots = 0;
  FUZZ_CHECK(IsTextWithDots(text, zizu::SyllableSplit(text, language), dots));
  const std::vector<std::u16string_view> lines = zizu::VerseTextLines(text);
  std::vector<std::u16string_view> lastWords;
  lastWords.reserve(lines.size());
  for (std::u16string_view line : lines) {
    const std::u16string_view last = zizu::LastWord(line);
    FUZZ_CHECK(last.empty() || (last.data() >= line.data() &&
                                last.data() + last.size() <= line.data() + line.size()));
    CheckWord(last, language);
    CheckWordSplit(last, language);
    lastWords.push_back(last);
  }
  CheckScheme(text, lines, lastWords, language);
  return 0;
}
