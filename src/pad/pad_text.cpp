#include "pad/pad_text.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>

#include "verse/verse.h"

namespace zizu {

namespace {

bool IsLetter(char16_t c) { return !U16_IS_SURROGATE(c) && u_isalpha(c); }

bool IsApostrophe(char16_t c) { return c == u'\'' || c == u'\u2019'; }

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00A0'; }

// The end of the word that `pos` stands in or at the start of; `pos` itself when none does.
std::size_t WordEnd(std::u16string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size()) {
    const bool inside = IsApostrophe(text[end]) && end > 0 && IsLetter(text[end - 1]) &&
                        end + 1 < text.size() && IsLetter(text[end + 1]);
    if (!IsLetter(text[end]) && !inside) break;
    ++end;
  }
  return end;
}

// The last word of text[from, end), looked for line by line from the end.
std::u16string LastWordBetween(std::u16string_view text, std::size_t from, std::size_t end) {
  while (end > from) {
    const std::size_t lineEnd = end;
    const std::size_t breakAt = text.find_last_of(u"\n\r", end - 1);
    const std::size_t lineStart =
        breakAt == std::u16string_view::npos || breakAt < from ? from : breakAt + 1;
    const std::u16string_view word = LastWord(text.substr(lineStart, lineEnd - lineStart));
    if (!word.empty()) return std::u16string(word);
    end = lineStart > from ? lineStart - 1 : from;
  }
  return {};
}

}  // namespace

std::u16string RhymeWordAt(std::u16string_view text, std::size_t selectionStart,
                           std::size_t selectionEnd) {
  selectionEnd = std::min(selectionEnd, text.size());
  selectionStart = std::min(selectionStart, selectionEnd);
  if (selectionStart < selectionEnd) {
    std::u16string word = LastWordBetween(text, selectionStart, selectionEnd);
    if (!word.empty()) return word;
  }
  return LastWordBetween(text, 0, WordEnd(text, selectionEnd));
}

std::u16string RhymeWordAt(std::u16string_view text, std::size_t selectionStart,
                           std::size_t selectionEnd, Language language) {
  std::u16string word = RhymeWordAt(text, selectionStart, selectionEnd);
  selectionEnd = std::min(selectionEnd, text.size());
  if (std::min(selectionStart, selectionEnd) < selectionEnd || word.empty()) return word;
  const std::size_t end = WordEnd(text, selectionEnd);
  const std::size_t breakAt =
      end == 0 ? std::u16string_view::npos : text.find_last_of(u"\n\r", end - 1);
  const std::size_t lineStart = breakAt == std::u16string_view::npos ? 0 : breakAt + 1;
  const std::size_t lineEnd = std::min(text.find_first_of(u"\n\r", end), text.size());
  const std::u16string_view line = text.substr(lineStart, lineEnd - lineStart);
  const std::u16string_view cursorWord = LastWord(line.substr(0, end - lineStart));
  // A word of an earlier line, or one without a vowel (which never rhymes on its own).
  if (cursorWord != word || WordSyllables(cursorWord, language) == 0) return word;
  const std::u16string_view strong = RhymeWordOfLine(line, language);
  if (strong.empty() || strong.data() >= cursorWord.data()) return word;
  // Only when the cursor's word is the line's last with a vowel, so that the line leans on
  // `strong`.
  const std::size_t after =
      static_cast<std::size_t>(cursorWord.data() - line.data()) + cursorWord.size();
  for (const std::u16string_view later : LineWords(line.substr(after))) {
    if (WordSyllables(later, language) > 0) return word;
  }
  return std::u16string(strong);
}

std::u16string InsertionText(std::u16string_view text, std::size_t position,
                             std::u16string_view word) {
  position = std::min(position, text.size());
  const char16_t before = position == 0 ? u'\n' : text[position - 1];
  const bool bare = before == u'\n' || before == u'\r' || before == u' ' || before == u'\t' ||
                    before == u'\u2029';
  std::u16string out(bare ? u"" : u" ");
  return out.append(word);
}

std::u16string LineRhymeWord(std::u16string_view line, Language language) {
  return std::u16string(RhymeWordOfLine(line, language));
}

std::u16string ReplacementText(std::u16string_view selected, std::u16string_view word) {
  std::size_t start = 0;
  while (start < selected.size() && IsSpace(selected[start])) ++start;
  std::size_t end = selected.size();
  while (end > start && IsSpace(selected[end - 1])) --end;
  if (start == end) return std::u16string(word);  // only spaces: the word takes their place
  std::u16string out(selected.substr(0, start));
  return out.append(word).append(selected.substr(end));
}

}  // namespace zizu
