#include "pad/pad_text.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <utility>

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
    // An apostrophe belongs to the word only between two letters, so in "zo'n" the scan runs on to
    // the n, while a closing quote after a word stops it.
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
    // Steps back over one break character. For "\r\n" that leaves an empty line between the two,
    // which holds no word and is passed in the next round.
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
  // Also reached when the selection holds no word. WordEnd moves the end forward first, so a
  // cursor after "hu" in "huis" gives the whole word, not "hu".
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
  // The start of the text counts as following a line end, so no space is put there.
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
  // With "muis" chosen for "  huis " the result is "  muis ".
  return out.append(word).append(selected.substr(end));
}

bool Unwritable(std::u16string_view text, std::size_t i) {
  const char16_t c = text[i];
  if (c == u'\0') return true;
  const auto high = [](char16_t u) { return u >= 0xD800 && u <= 0xDBFF; };
  const auto low = [](char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
  if (high(c)) return i + 1 >= text.size() || !low(text[i + 1]);
  if (low(c)) return i == 0 || !high(text[i - 1]);
  return false;
}

std::size_t DropUnwritable(std::u16string& text) {
  std::u16string kept;
  std::size_t dropped = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Unwritable(text, i)) {
      ++dropped;
    } else {
      kept += text[i];
    }
  }
  if (dropped != 0) text = std::move(kept);
  return dropped;
}

std::u16string SuggestedName(std::u16string_view text) {
  static constexpr std::u16string_view kRefused = u"/\\:*?\"<>|";
  while (!text.empty()) {
    const std::size_t end = text.find_first_of(u"\n\r\u2028\u2029");
    const std::u16string_view line = text.substr(0, end);
    text = end == text.npos ? std::u16string_view() : text.substr(end + 1);
    if (std::none_of(line.begin(), line.end(), [](char16_t c) { return u_isalnum(c); })) continue;
    std::u16string name;
    for (char16_t c : line) {
      if (kRefused.find(c) != kRefused.npos || u_iscntrl(c)) continue;
      const bool space = u_isspace(c) || c == u'\u00A0';
      if (space && (name.empty() || name.back() == u' ')) continue;
      name += space ? u' ' : c;
    }
    if (name.size() > kMostNameLength) {
      const std::size_t cut = name.rfind(u' ', kMostNameLength);
      name.resize(cut != name.npos && cut > 0 ? cut : kMostNameLength);
    }
    while (!name.empty() && (name.back() == u' ' || name.back() == u'.')) name.pop_back();
    while (!name.empty() && (name.front() == u'.' || name.front() == u' ')) name.erase(0, 1);
    if (!name.empty()) return name;
  }
  return u"naamloos";
}

}  // namespace zizu
