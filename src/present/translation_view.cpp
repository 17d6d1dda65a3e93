#include "present/translation_view.h"

#include <cstddef>
#include <unordered_set>
#include <utility>

namespace zizu {
namespace {

constexpr std::u16string_view kIndent = u"    ";
constexpr std::u16string_view kFormIndent = u"        ";
constexpr std::u16string_view kBeforeQualifier = u"   (";
constexpr std::u16string_view kDutchTag = u"\t(Nederlands)";
constexpr std::u16string_view kPlaceTag = u"\t(Plaatsnaam)";

// Exact equality of a stored Windows-1252 text with a UTF-16 text, unit by
// unit, without converting the stored text first: the scans run over every
// entry on every click.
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

// The end of a main line: the qualifier in parentheses, then the tab and tag.
void EndMainLine(std::u16string& line, const WordEntry& e, std::u16string_view tag) {
  line += kBeforeQualifier;
  Append(line, e.qualifier);
  line += u')';
  line += tag;
}

bool HasFormBlock(const WordEntry& e) {
  return !e.form1.Empty() || !e.form2.Empty() || !e.column9.Empty();
}

// The right list's lines as they are gathered: equal neighbours merge where an
// entry's lines begin, and the place lines and Dutch lines are listed once.
class LineBuilder {
 public:
  void Add(std::u16string text, TranslationKind kind, std::int32_t entry) {
    listed_.insert(text);
    lines_.push_back({std::move(text), kind, entry});
  }
  void AddSeparator() { Add(u"", TranslationKind::Separator, 0); }
  bool Listed(const std::u16string& text) const { return listed_.contains(text); }
  std::size_t Count() const { return lines_.size(); }

  // Removes every line at index `from` or later that equals the line before it.
  // The texts listed stay the same: each removed line leaves its equal
  // neighbour.
  void MergeEqualNeighbours(std::size_t from) {
    if (from == 0) from = 1;
    if (from > lines_.size()) return;
    auto kept = lines_.begin() + static_cast<std::ptrdiff_t>(from);
    for (auto at = kept; at != lines_.end(); ++at) {
      if (at->text == (kept - 1)->text) continue;
      if (kept != at) *kept = std::move(*at);
      ++kept;
    }
    lines_.erase(kept, lines_.end());
  }

  std::vector<TranslationLine> Take() { return std::move(lines_); }

 private:
  std::vector<TranslationLine> lines_;
  std::unordered_set<std::u16string> listed_;
};

// Adds the lines of one entry, then merges equal neighbours from `mergeFrom`
// on: this entry's opening empty line with the closing one of the entry before,
// and the two empty lines of an entry that has only column9.
void AddEntryLines(LineBuilder& lines, const WordEntry& e, std::int32_t k, std::size_t mergeFrom) {
  lines.AddSeparator();
  lines.Add(DialectMainLine(e), TranslationKind::DialectMain, k);
  if (HasFormBlock(e)) lines.AddSeparator();
  if (!e.form1.Empty()) lines.Add(Form1Line(e), TranslationKind::FirstForm, k);
  if (!e.form2.Empty()) lines.Add(Form2Line(e), TranslationKind::SecondForm, k);
  if (HasFormBlock(e)) lines.AddSeparator();
  lines.MergeEqualNeighbours(mergeFrom);
}

// The separator goes in even when the place line is already listed.
void AddPlaceLine(LineBuilder& lines, std::u16string line, std::int32_t k) {
  lines.AddSeparator();
  if (!lines.Listed(line)) lines.Add(std::move(line), TranslationKind::Place, k);
}

// Dutch towards the dialect: the lines of every entry whose Dutch word is
// `clicked`, then the dialect names of the places whose Dutch name it is.
void DutchToDialect(const WordStore& store, std::u16string_view clicked, LineBuilder& lines) {
  // After the first entry's lines no two neighbours are equal, so each later
  // entry needs merging only where its lines begin: linear in the number of
  // lines.
  bool merged = false;
  for (int k = 1; k <= store.wordCount; ++k) {
    if (!Equals(store.words[k].dutch, clicked)) continue;
    AddEntryLines(lines, store.words[k], k, merged ? lines.Count() : 0);
    merged = true;
  }
  for (int k = 1; k <= store.placeCount; ++k) {
    const PlaceEntry& place = store.places[k];
    if (Equals(place.dutchName, clicked))
      AddPlaceLine(lines, PlaceLine(place.dialectName.ToU16()), k);
  }
}

// The dialect towards Dutch: the Dutch line of every entry that holds `clicked`
// as headword or form, each line once, then the Dutch names of the places whose
// dialect name it is.
void DialectToDutch(const WordStore& store, std::u16string_view clicked, LineBuilder& lines) {
  for (int k = 1; k <= store.wordCount; ++k) {
    const WordEntry& e = store.words[k];
    if (!Equals(e.headword, clicked) && !Equals(e.form1, clicked) && !Equals(e.form2, clicked) &&
        !Equals(e.form3, clicked)) {
      continue;
    }
    std::u16string line = DutchMainLine(e);
    if (lines.Listed(line)) continue;
    lines.AddSeparator();
    lines.Add(std::move(line), TranslationKind::DutchMain, k);
  }
  for (int k = 1; k <= store.placeCount; ++k) {
    const PlaceEntry& place = store.places[k];
    if (Equals(place.dialectName, clicked))
      AddPlaceLine(lines, PlaceLine(place.dutchName.ToU16()), k);
  }
}

}  // namespace

std::u16string DialectMainLine(const WordEntry& e) {
  std::u16string line(kIndent);
  Append(line, e.headword);
  if (!e.headwordAddition.Empty()) {
    line += u", ";
    Append(line, e.headwordAddition);
  }
  EndMainLine(line, e, kDialectTag);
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
  EndMainLine(line, e, kDutchTag);
  return line;
}

std::u16string PlaceLine(std::u16string_view name) {
  std::u16string line(kIndent);
  line += name;
  line += kPlaceTag;
  return line;
}

std::vector<TranslationLine> TranslationLines(const WordStore& store, std::u16string_view word,
                                              Language language) {
  LineBuilder lines;
  if (word.empty()) return {};
  switch (language) {
    case Language::Dutch:
      DutchToDialect(store, word, lines);
      break;
    case Language::Dialect:
      DialectToDutch(store, word, lines);
      break;
  }
  return lines.Take();
}

std::u16string FirstTranslation(const WordStore& store, const ResultLine& line) {
  switch (line.kind) {
    case LineKind::DutchWord:
      return store.words[line.entry].headword.ToU16();
    case LineKind::Headword:
    case LineKind::Form:
      return store.words[line.entry].dutch.ToU16();
    case LineKind::DutchPlaceName:
      return store.places[line.entry].dialectName.ToU16();
    case LineKind::DialectPlaceName:
      return store.places[line.entry].dutchName.ToU16();
  }
  return {};
}

}  // namespace zizu
