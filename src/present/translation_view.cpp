#include "present/translation_view.h"

#include <cstddef>
#include <utility>

#include "search/list_operations.h"
#include "search/text_match.h"

namespace zizu {
namespace {

constexpr std::u16string_view kIndent = u"    ";
constexpr std::u16string_view kFormIndent = u"        ";
constexpr std::u16string_view kBeforeQualifier = u"   (";
constexpr std::u16string_view kDialectTag = u"\t(Brimmels)";
constexpr std::u16string_view kDutchTag = u"\t(Nederlands)";
constexpr std::u16string_view kPlaceTag = u"\t(Plaatsnaam)";

// The target test of DutchToDialect also lets a selector that shows all languages through.
constexpr std::u16string_view kAllPiece = u"Alle";

// Exact equality of a stored Windows-1252 text with a UTF-16 text, unit by unit, without
// converting the stored text first: the scans run over every entry on every click.
template <std::size_t N>
bool Equals(const ShortString<N>& field, std::u16string_view text) {
  const std::string_view bytes = field.View();
  if (bytes.size() != text.size()) return false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (Cp1252Char(bytes[i]) != text[i]) return false;
  }
  return true;
}

template <std::size_t N>
void Append(std::u16string& out, const ShortString<N>& field) {
  for (const char c : field.View()) out.push_back(Cp1252Char(c));
}

template <std::size_t N>
std::u16string FormLine(std::u16string_view label, const ShortString<N>& form,
                        const ShortString<10>* addition) {
  std::u16string line(kFormIndent);
  line += label;
  Append(line, form);
  if (addition != nullptr) {
    line += u", ";
    Append(line, *addition);
  }
  line += kDialectTag;
  return line;
}

bool HasFormBlock(const WordEntry& e) {
  return !e.form1.Empty() || !e.form2.Empty() || !e.column9.Empty();
}

// Adds the lines of one entry, then merges equal neighbours from `mergeFrom` on: this entry's
// opening empty line with the closing one of the entry before, and the two empty lines of an
// entry that has only column9.
void AddEntryLines(MainState& s, const WordEntry& e, int mergeFrom) {
  ListControl& right = s.listBox2;
  right.Add(u"");
  right.Add(DialectMainLine(e));
  if (HasFormBlock(e)) right.Add(u"");
  if (!e.form1.Empty()) right.Add(Form1Line(e));
  if (!e.form2.Empty()) right.Add(Form2Line(e));
  if (HasFormBlock(e)) right.Add(u"");
  right.DeleteAdjacentDuplicates(mergeFrom);
}

// The separator goes in even when the place line is already listed.
void AddPlaceLine(MainState& s, std::u16string line) {
  s.listBox2.Add(u"");
  if (NotInRightList(s, line)) s.listBox2.Add(std::move(line));
}

}  // namespace

std::u16string SelectedLine(const ListControl& list) {
  std::u16string text;
  for (int i = list.Count() - 1; i >= 0; --i) {
    if (list.Selected(i)) text = list.Get(i);
  }
  return text;
}

std::u16string DialectMainLine(const WordEntry& e) {
  std::u16string line(kIndent);
  Append(line, e.headword);
  if (!e.headwordAddition.Empty()) {
    line += u", ";
    Append(line, e.headwordAddition);
  }
  line += kBeforeQualifier;
  Append(line, e.qualifier);
  line += u')';
  line += kDialectTag;
  return line;
}

std::u16string Form1Line(const WordEntry& e) {
  if (e.form1Addition.Empty()) return FormLine(u"vervoeging 1   : ", e.form1, nullptr);
  return FormLine(u"meervoud       : ", e.form1, &e.form1Addition);
}

std::u16string Form2Line(const WordEntry& e) {
  if (e.form2Addition.Empty()) return FormLine(u"vervoeging 2   : ", e.form2, nullptr);
  return FormLine(u"verkleinwoord: ", e.form2, &e.form2Addition);
}

std::u16string DutchMainLine(const WordEntry& e) {
  std::u16string line(kIndent);
  Append(line, e.dutch);
  line += kBeforeQualifier;
  Append(line, e.qualifier);
  line += u')';
  line += kDutchTag;
  return line;
}

std::u16string PlaceLine(std::u16string_view name) {
  std::u16string line(kIndent);
  line += name;
  line += kPlaceTag;
  return line;
}

void ShowTranslationLines(MainState& s, std::u16string_view word) {
  s.listBox2.Clear();
  if (word.empty()) return;
  // Two separate tests on the shown text, not one choice on the item index.
  if (SelectorShows(s.comboBox1, kDutchPiece)) DutchToDialect(s, word);
  if (SelectorShows(s.comboBox1, kDialectPiece)) DialectToDutch(s, word);
}

void ListBox1Click(MainState& s) { ShowTranslationLines(s, SelectedLine(s.listBox1)); }

void DutchToDialect(MainState& s, std::u16string_view clicked) {
  if (!SelectorShows(s.comboBox2, kDialectPiece) && !SelectorShows(s.comboBox2, kAllPiece)) return;
  const WordStore& store = s.store;
  // After the first entry's lines the whole list has no equal neighbours, so each later entry
  // needs merging only where its lines begin: linear in the number of lines.
  bool merged = false;
  for (int k = 1; k <= store.index; ++k) {
    if (!Equals(store.lijst[k].dutch, clicked)) continue;
    AddEntryLines(s, store.lijst[k], merged ? s.listBox2.Count() : 0);
    merged = true;
  }
  for (int k = 1; k <= store.index4; ++k) {
    const PlaceEntry& place = store.lijst4[k];
    if (Equals(place.dutchName, clicked)) AddPlaceLine(s, PlaceLine(place.dialectName.ToU16()));
  }
}

void DialectToDutch(MainState& s, std::u16string_view clicked) {
  const WordStore& store = s.store;
  for (int k = 1; k <= store.index; ++k) {
    const WordEntry& e = store.lijst[k];
    if (!Equals(e.headword, clicked) && !Equals(e.form1, clicked) && !Equals(e.form2, clicked) &&
        !Equals(e.form3, clicked)) {
      continue;
    }
    std::u16string line = DutchMainLine(e);
    if (NotInRightList(s, line)) {
      s.listBox2.Add(u"");
      s.listBox2.Add(std::move(line));
    }
  }
  for (int k = 1; k <= store.index4; ++k) {
    const PlaceEntry& place = store.lijst4[k];
    if (Equals(place.dialectName, clicked)) AddPlaceLine(s, PlaceLine(place.dutchName.ToU16()));
  }
}

}  // namespace zizu
