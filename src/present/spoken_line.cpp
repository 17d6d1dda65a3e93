/*
 * Splits a right-list line at its first tab, and the part before that at the first three spaces
 * and parenthesis, then tidies the pieces into words and description.
 */
#include "present/spoken_line.h"

#include <cstddef>

namespace zizu {
namespace {

constexpr std::u16string_view kBeforeQualifier = u"   (";

bool Blank(char16_t c) { return c == u' ' || c == u'\t'; }

// `text` with its runs of blanks as one space, trimmed, and no space before a colon.
std::u16string Tidy(std::u16string_view text) {
  std::u16string result;
  bool gap = false;
  for (char16_t c : text) {
    if (Blank(c)) {
      // A gap is only noted here and written before the next character, so blanks at either end
      // leave nothing: "  a  b " gives "a b".
      gap = !result.empty();
      continue;
    }
    if (gap && c != u':') result += u' ';
    gap = false;
    result += c;
  }
  return result;
}

// What stands inside the parentheses of `text` ("(zn)" gives "zn"), tidied.
std::u16string Inside(std::u16string_view text) {
  if (text.starts_with(u'(')) text.remove_prefix(1);
  if (text.ends_with(u')')) text.remove_suffix(1);
  return Tidy(text);
}

void AddPart(std::u16string& description, const std::u16string& part) {
  if (part.empty()) return;
  if (!description.empty()) description += u", ";
  description += part;
}

}  // namespace

SpokenLine SpeakRightLine(std::u16string_view line) {
  const std::size_t tab = line.find(u'\t');
  std::u16string_view text = line.substr(0, tab);
  const std::u16string_view tag = tab == std::u16string_view::npos ? u"" : line.substr(tab + 1);
  std::u16string_view qualifier;
  const std::size_t before = text.find(kBeforeQualifier);
  if (before != std::u16string_view::npos) {
    // The - 1 keeps the opening parenthesis in the qualifier, for Inside to strip along with the
    // closing one.
    qualifier = text.substr(before + kBeforeQualifier.size() - 1);
    text = text.substr(0, before);
  }
  SpokenLine spoken{Tidy(text), {}};
  // Empty words alone do not make a separator: a line with only a tab and a tag still gets its
  // description.
  if (spoken.words.empty() && Tidy(line).empty()) return {u"scheiding", {}};
  AddPart(spoken.description, Inside(qualifier));
  AddPart(spoken.description, Inside(tag));
  return spoken;
}

}  // namespace zizu
