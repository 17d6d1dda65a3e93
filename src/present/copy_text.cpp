#include "present/copy_text.h"

#include <algorithm>
#include <cstddef>

#include "present/translation_view.h"
#include "search/text_match.h"

namespace zizu {
namespace {

// The cuts at the tab and at " (" remove at most this many characters; a right-list line has at
// most 117, so they always reach the end of the line.
constexpr std::size_t kCutLength = 150;

// What stays of the plural and diminutive labels once the first 4 characters are gone.
constexpr std::u16string_view kPluralRest = u"    meervoud       : ";
constexpr std::u16string_view kDiminutiveRest = u"    verkleinwoord: ";
// The conjugation labels are as long as the plural label.
constexpr std::size_t kConjugationRestLength = 21;

void CutFrom(std::u16string& text, std::u16string_view piece) {
  const std::size_t at = text.find(piece);
  if (at != std::u16string::npos) text.erase(at, kCutLength);
}

void DeleteFirstIf(std::u16string& text, std::u16string_view piece, std::size_t count) {
  if (ContainsPiece(text, piece)) text.erase(0, count);
}

}  // namespace

std::u16string StripRightLine(std::u16string_view line) {
  std::u16string text(line);
  CutFrom(text, u"\t");
  text.erase(0, 4);
  DeleteFirstIf(text, kPluralRest, kPluralRest.size());
  DeleteFirstIf(text, kDiminutiveRest, kDiminutiveRest.size());
  DeleteFirstIf(text, u"vervoeging 1", kConjugationRestLength);
  DeleteFirstIf(text, u"vervoeging 2", kConjugationRestLength);
  CutFrom(text, u" (");
  return text;
}

std::u16string DialectWordOfRightLine(std::u16string_view line) {
  if (!line.ends_with(kDialectTag)) return {};
  std::u16string word = StripRightLine(line);
  word.resize(std::min(word.size(), word.find(u", ")));
  word.erase(word.find_last_not_of(u' ') + 1);
  return word;
}

std::u16string DialectWordOfLeftLine(std::u16string_view line, Language language) {
  switch (language) {
    case Language::Dutch:
      return {};
    case Language::Dialect:
      break;
  }
  std::u16string word(line);
  word.erase(word.find_last_not_of(u' ') + 1);
  return word;
}

std::u16string Rechts1Click(MainState& s) {
  std::u16string text;
  if (s.focus == FocusedControl::ListBox2) text = StripRightLine(SelectedLine(s.listBox2));
  if (s.focus == FocusedControl::ListBox1) text = SelectedLine(s.listBox1);
  s.edit1 = text;
  return text;
}

}  // namespace zizu
