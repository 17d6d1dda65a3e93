#include "store/source_check.h"

#include <algorithm>
#include <array>

#include "store/code_page.h"
#include "store/line_reader.h"
#include "store/source_conversion.h"
#include "store/store_loader.h"
#include "store/text_file.h"
#include "store/word_store.h"

namespace zizu {

namespace {

// A column of a source, as messages name it.
struct Column {
  const char* name;
  std::size_t capacity;
};

constexpr std::array<Column, kWordColumns> kWordColumnTable = {{
    {"woord", decltype(WordEntry::headword)::kCapacity},
    {"soort", decltype(WordEntry::column2)::kCapacity},
    {"kwalificatie", decltype(WordEntry::qualifier)::kCapacity},
    {"toevoeging bij het woord", decltype(WordEntry::headwordAddition)::kCapacity},
    {"vorm 1", decltype(WordEntry::form1)::kCapacity},
    {"toevoeging bij vorm 1", decltype(WordEntry::form1Addition)::kCapacity},
    {"vorm 2", decltype(WordEntry::form2)::kCapacity},
    {"toevoeging bij vorm 2", decltype(WordEntry::form2Addition)::kCapacity},
    {"kolom 9", decltype(WordEntry::column9)::kCapacity},
    {"Nederlands", decltype(WordEntry::dutch)::kCapacity},
    {"vorm 3", decltype(WordEntry::form3)::kCapacity},
}};
constexpr std::size_t kHeadwordColumn = 0;
constexpr std::size_t kDutchColumn = 9;

constexpr std::array<Column, 2> kPlaceColumnTable = {{
    {"Nederlandse naam", decltype(PlaceEntry::dutchName)::kCapacity},
    {"naam in het dialect", decltype(PlaceEntry::dialectName)::kCapacity},
}};

constexpr std::size_t kMemberCapacity = SoundGroupTable::Slot::kCapacity;

std::string Quoted(std::string_view storeText) { return '"' + Cp1252ToUtf8(storeText) + '"'; }

// The findings of one source as they are made, line by line.
class Findings {
 public:
  explicit Findings(const char* file) : file_(file) {}

  void Add(long line, std::string what) { findings_.push_back({file_, line, std::move(what)}); }

  // The characters of a line that Windows-1252 cannot hold, as one finding.
  void AddStrays(long line, const std::vector<char32_t>& strays);
  // A column longer than its capacity: its number, name and capacity, and what is kept of it.
  void AddTooLong(long line, std::size_t number, const Column& column, std::string_view text);
  // Fewer or more columns than `wanted`; `last` takes the rest of a line with more. `more` is
  // added to the finding.
  void AddEmpty(long line, std::size_t number, const Column& column) {
    Add(line, "kolom " + std::to_string(number) + " (" + column.name + ") is leeg");
  }
  void AddColumnCount(long line, std::size_t count, std::size_t wanted, const Column& last,
                      const std::string& more = {});

  std::vector<SourceFinding> Take() { return std::move(findings_); }

 private:
  const char* file_;
  std::vector<SourceFinding> findings_;
};

void Findings::AddStrays(long line, const std::vector<char32_t>& strays) {
  if (strays.empty()) return;
  std::string what = strays.size() == 1 ? "teken " : "tekens ";
  for (std::size_t i = 0; i < strays.size(); ++i) {
    if (i > 0) what += i + 1 == strays.size() ? " en " : ", ";
    // A control character is shown by its code alone.
    if (strays[i] >= 0xA0) {
      what += '"';
      AppendUtf8(strays[i], what);
      what += "\" ";
    }
    what += '(' + CodePointName(strays[i]) + ')';
  }
  what += strays.size() == 1 ? " past niet in Windows-1252 en wordt \"?\""
                             : " passen niet in Windows-1252 en worden \"?\"";
  Add(line, std::move(what));
}

void Findings::AddTooLong(long line, std::size_t number, const Column& column,
                          std::string_view text) {
  if (text.size() <= column.capacity) return;
  Add(line, "kolom " + std::to_string(number) + " (" + column.name + ") heeft " +
                std::to_string(text.size()) + " tekens, er passen er " +
                std::to_string(column.capacity) + "; bewaard wordt " +
                Quoted(text.substr(0, column.capacity)));
}

void Findings::AddColumnCount(long line, std::size_t count, std::size_t wanted, const Column& last,
                              const std::string& more) {
  if (count < wanted) {
    Add(line, "te weinig kolommen: " + std::to_string(count) + " in plaats van " +
                  std::to_string(wanted) + more);
  } else if (count > wanted) {
    Add(line, "te veel kolommen: " + std::to_string(count) + " in plaats van " +
                  std::to_string(wanted) + "; kolom " + std::to_string(wanted) + " (" + last.name +
                  ") krijgt de rest van de regel");
  }
}

std::size_t ColumnCount(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), ';')) + 1;
}

void CheckWordLine(std::string_view text, long line, Findings& findings) {
  const std::size_t count = ColumnCount(text);
  findings.AddColumnCount(line, count, kWordColumns, kWordColumnTable.back(),
                          text.size() < kShortestWordLine
                              ? "; de regel is korter dan " + std::to_string(kShortestWordLine) +
                                    " tekens en wordt niet geladen"
                              : std::string());
  if (count < kWordColumns) return;
  const std::array<std::string_view, kWordColumns> columns = WordColumns(text);
  // Beyond eleven columns the last holds the rest of the line: its length says nothing new.
  const std::size_t checked = count > kWordColumns ? kWordColumns - 1 : kWordColumns;
  for (std::size_t i = 0; i < checked; ++i) {
    findings.AddTooLong(line, i + 1, kWordColumnTable[i], columns[i]);
  }
  for (const std::size_t i : {kHeadwordColumn, kDutchColumn}) {
    if (columns[i].empty()) findings.AddEmpty(line, i + 1, kWordColumnTable[i]);
  }
}

// "meer dan <capacity> <what>: <lost> worden niet geladen", for a source that holds more than its
// table takes.
std::string MoreThan(int capacity, const char* what, const char* lost) {
  return "meer dan " + std::to_string(capacity) + " " + what + ": " + lost + " worden niet geladen";
}

// Reads `bytes` line by line, after a header line when `hasHeader`, and calls
// `check(text, line, strays)` on each line. A source without a header gives at least one line;
// one with a header gives none when nothing follows it.
template <class Check>
void ForEachSourceLine(std::string_view bytes, bool hasHeader, Check check) {
  SourceLineReader reader(bytes);
  std::string text;
  std::vector<char32_t> strays;
  if (hasHeader) {
    reader.ReadLine(text, strays);
    if (reader.AtEnd()) return;
  }
  do {
    reader.ReadLine(text, strays);
    check(text, reader.LineNumber(), strays);
  } while (!reader.AtEnd());
}

}  // namespace

std::string FindingLine(const SourceFinding& finding) {
  return finding.file + ", regel " + std::to_string(finding.line) + ": " + finding.what;
}

std::vector<SourceFinding> CheckWordSource(std::string_view bytes) {
  Findings findings(kWordSourceName);
  long entries = 0;
  ForEachSourceLine(bytes, true, [&](const std::string& text, long line, const auto& strays) {
    if (text.empty()) return;
    findings.AddStrays(line, strays);
    CheckWordLine(text, line, findings);
    if (text.size() >= kShortestWordLine && ++entries == kWordCapacity + 1) {
      findings.Add(line, MoreThan(kWordCapacity, "woorden", "deze regel en de volgende"));
    }
  });
  return findings.Take();
}

std::vector<SourceFinding> CheckSoundSource(std::string_view bytes) {
  Findings findings(kSoundSourceName);
  long groups = 0;
  long members = 0;
  ForEachSourceLine(bytes, false, [&](const std::string& text, long line, const auto& strays) {
    findings.AddStrays(line, strays);
    if (IsGroupMarker(text)) {
      members = 0;
      if (++groups == kGroupCapacity + 1) {
        findings.Add(line, MoreThan(kGroupCapacity, "klankgroepen", "deze groep en de volgende"));
      }
    } else if (groups > kGroupCapacity) {
      // A member of a group beyond the capacity: that group is already told about.
    } else if (groups == 0) {
      // A blank line here carries nothing. (In a group it takes a slot, as the loading counts.)
      if (!text.empty()) {
        findings.Add(line, Quoted(text) +
                               " staat vóór de eerste groepsregel \"**\" en hoort bij geen "
                               "klankgroep");
      }
    } else if (++members > kGroupSlots) {
      if (members == kGroupSlots + 1) {
        findings.Add(line, MoreThan(kGroupSlots, "uitgangen in deze klankgroep",
                                    "deze uitgang en de volgende van de groep"));
      }
    } else if (text.size() > kMemberCapacity) {
      findings.Add(line, "uitgang " + Quoted(text) + " heeft " + std::to_string(text.size()) +
                             " tekens, er passen er " + std::to_string(kMemberCapacity) +
                             "; bewaard wordt " + Quoted(text.substr(0, kMemberCapacity)));
    }
  });
  return findings.Take();
}

std::vector<SourceFinding> CheckPlaceSource(std::string_view bytes) {
  Findings findings(kPlaceSourceName);
  ForEachSourceLine(bytes, false, [&](const std::string& text, long line, const auto& strays) {
    if (line == kPlaceCapacity + 1) {
      findings.Add(line, MoreThan(kPlaceCapacity, "plaatsnamen", "deze regel en de volgende"));
    }
    if (text.empty()) return;
    findings.AddStrays(line, strays);
    const std::size_t count = ColumnCount(text);
    findings.AddColumnCount(line, count, kPlaceColumnTable.size(), kPlaceColumnTable.back());
    if (count < kPlaceColumnTable.size()) return;
    const std::size_t separator = text.find(';');
    const std::string_view names[] = {std::string_view(text).substr(0, separator),
                                      std::string_view(text).substr(separator + 1)};
    // Beyond two columns the last holds the rest of the line: its length says nothing new.
    const std::size_t checked = count > kPlaceColumnTable.size() ? 1 : 2;
    for (std::size_t i = 0; i < checked; ++i) {
      findings.AddTooLong(line, i + 1, kPlaceColumnTable[i], names[i]);
    }
    for (std::size_t i = 0; i < checked; ++i) {
      if (names[i].empty()) findings.AddEmpty(line, i + 1, kPlaceColumnTable[i]);
    }
  });
  return findings.Take();
}

std::vector<SourceFinding> CheckSources(const std::filesystem::path& dir, int& sourcesFound) {
  using Check = std::vector<SourceFinding> (*)(std::string_view);
  const std::pair<const char*, Check> sources[] = {
      {kWordSourceName, CheckWordSource},
      {kSoundSourceName, CheckSoundSource},
      {kPlaceSourceName, CheckPlaceSource},
  };
  std::vector<SourceFinding> all;
  sourcesFound = 0;
  for (const auto& [name, check] : sources) {
    std::error_code error;
    if (!std::filesystem::exists(dir / name, error)) continue;
    ++sourcesFound;
    std::vector<SourceFinding> findings = check(ReadWholeFile(dir / name));
    std::move(findings.begin(), findings.end(), std::back_inserter(all));
  }
  return all;
}

}  // namespace zizu
