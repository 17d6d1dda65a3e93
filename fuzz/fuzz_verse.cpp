// The verse rules on any UTF-16 text (unpaired surrogates included), in both languages: nothing
// fails, no count is negative, the rhyme part is a suffix of the lower-cased word (where a
// separating diaeresis may stand as its plain letter), and the rhyme scheme gives one line per
// line of the text, with the same syllables as the whole text, and letters only where there are
// words.
//
// Input: the bytes in pairs, each pair one UTF-16 unit (little-endian); an odd last byte is left
// out.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "verse/verse.h"

namespace {

using zizu::Language;

char16_t Plain(char16_t c) {
  switch (c) {
    case u'ä':
      return u'a';
    case u'ë':
      return u'e';
    case u'ï':
      return u'i';
    case u'ö':
      return u'o';
    case u'ü':
      return u'u';
    case u'ÿ':
      return u'y';
    default:
      return c;
  }
}

void CheckWord(std::u16string_view word, Language language) {
  const int syllables = zizu::WordSyllables(word, language);
  FUZZ_CHECK(syllables >= 0);
  const std::u16string part = zizu::RhymePart(word, language);
  FUZZ_CHECK(part.empty() == (syllables == 0));
  const std::u16string lower = zizu::LowerCased(word);
  FUZZ_CHECK(lower.size() == word.size());
  FUZZ_CHECK(part.size() <= lower.size());
  const std::size_t offset = lower.size() - part.size();
  for (std::size_t i = 0; i < part.size(); ++i) {
    const char16_t letter = lower[offset + i];
    FUZZ_CHECK(part[i] == letter || part[i] == Plain(letter));
  }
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
  int total = 0;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    const zizu::VerseLine& line = scheme[i];
    FUZZ_CHECK(line.syllables >= 0);
    FUZZ_CHECK(line.hasWords == !lastWords[i].empty());
    FUZZ_CHECK(line.hasWords ? IsLetterName(line.letter) : line.letter.empty());
    total += line.syllables;
  }
  // Line breaks are no letters: the lines' syllables add up to the text's.
  FUZZ_CHECK(total == zizu::LineSyllables(text, language));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string text(size / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  const std::u16string_view last = zizu::LastWord(text);
  FUZZ_CHECK(last.empty() || (last.data() >= text.data() &&
                              last.data() + last.size() <= text.data() + text.size()));
  const std::vector<std::u16string_view> lines = zizu::VerseTextLines(text);
  std::vector<std::u16string_view> lastWords;
  lastWords.reserve(lines.size());
  for (std::u16string_view line : lines) lastWords.push_back(zizu::LastWord(line));
  for (const Language language : {Language::Dutch, Language::Dialect}) {
    CheckWord(text, language);
    CheckWord(last, language);
    CheckScheme(text, lines, lastWords, language);
  }
  return 0;
}
