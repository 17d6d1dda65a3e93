#include "present/copy_text.h"

#include <cstddef>

#include "present/translation_view.h"
#include "search/text_match.h"

namespace zizu {
namespace {

// The cuts at the tab and at " (" remove at most this many characters; a
// right-list line has at most 117, so they always reach the end of the line.
constexpr std::size_t kCutLength = 150;

// What stays of the plural and diminutive labels once the first 4 characters
// are gone.
constexpr std::u16string_view kPluralRest = u"    meervoud       : ";
constexpr std::u16string_view kDiminutiveRest = u"    verkleinwoord: ";
// The conjugation labels are as long as the plural label.
constexpr std::size_t kConjugationRestLength = 21;

void CutFrom(std::u16string& text, std::u16string_view piece) {
  const std::size_t at = text.find(piece);
  if (at != std::u16string::npos) text.erase(at, kCutLength);
}

std::u16string WithoutTrailingSpaces(std::u16string text) {
  text.erase(text.find_last_not_of(u' ') + 1);
  return text;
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
  // The spaces before the qualifier would land in the writer's text.
  text.erase(text.find_last_not_of(u' ') + 1);
  return text;
}

std::u16string CopyText(const ResultLine& line) { return line.text; }

std::u16string CopyText(const TranslationLine& line) {
  switch (line.kind) {
    case TranslationKind::Separator:
      return {};
    case TranslationKind::DialectMain:
    case TranslationKind::FirstForm:
    case TranslationKind::SecondForm:
    case TranslationKind::DutchMain:
    case TranslationKind::Place:
      break;
  }
  return StripRightLine(line.text);
}

std::u16string WordOf(const ResultLine& line) { return WithoutTrailingSpaces(line.text); }

std::u16string WordOf(const WordStore& store, const TranslationLine& line, Language source) {
  if (line.kind == TranslationKind::Place) {
    const PlaceEntry& place = store.places[line.entry];
    switch (source) {
      case Language::Dutch:
        return WithoutTrailingSpaces(place.dialectName.ToU16());
      case Language::Dialect:
        return WithoutTrailingSpaces(place.dutchName.ToU16());
    }
  }
  if (line.kind == TranslationKind::DutchMain)
    return WithoutTrailingSpaces(store.words[line.entry].dutch.ToU16());
  return DialectWordOf(store, line);
}

std::u16string DialectWordOf(const ResultLine& line, Language source) {
  switch (line.kind) {
    case LineKind::Headword:
    case LineKind::Form:
      return WordOf(line);
    case LineKind::DialectPlaceName:
      // Listed by a lookup in either language; a dialect word only where the
      // search was.
      return source == Language::Dialect ? WordOf(line) : std::u16string();
    case LineKind::DutchWord:
    case LineKind::DutchPlaceName:
      return {};
  }
  return {};
}

std::u16string DialectWordOf(const WordStore& store, const TranslationLine& line) {
  switch (line.kind) {
    case TranslationKind::DialectMain:
      return WithoutTrailingSpaces(store.words[line.entry].headword.ToU16());
    case TranslationKind::FirstForm:
      return WithoutTrailingSpaces(store.words[line.entry].form1.ToU16());
    case TranslationKind::SecondForm:
      return WithoutTrailingSpaces(store.words[line.entry].form2.ToU16());
    case TranslationKind::Separator:
    case TranslationKind::DutchMain:
    case TranslationKind::Place:
      return {};
  }
  return {};
}

}  // namespace zizu
