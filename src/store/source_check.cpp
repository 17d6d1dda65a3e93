#include "store/source_check.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <iterator>
#include <system_error>

#include "store/code_page.h"
#include "store/errors.h"
#include "store/line_splitter.h"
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

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kEndOfText = 26;
// The characters that Windows-1252 cannot hold that one finding lists; more are said in a word.
constexpr std::size_t kStraysListed = 10;

// "…", in UTF-8.
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// A text of `length` store characters, of which `start` holds at least the first kQuotedLength,
// in double quotes, cut after kQuotedLength characters with "…".
std::string Quoted(std::string_view start, std::size_t length) {
  // Appended, not "\"" + …: gcc 12 at -O3 warns wrongly (-Wrestrict) on a literal plus a string.
  std::string out = "\"";
  out += Cp1252ToUtf8(start.substr(0, std::min(length, kQuotedLength)));
  if (length > kQuotedLength) out += kEllipsis;
  return out + '"';
}

// "1 regel" or "N regels".
std::string Lines(long count) {
  return std::to_string(count) + (count == 1 ? " regel" : " regels");
}

// The findings of one source, given on as they are made, at most kFindingsShown of them.
class Findings {
 public:
  Findings(const char* file, const FindingSink& sink) : file_(file), sink_(sink) {}

  void Add(long line, std::string what) {
    if (++count_ <= kFindingsShown) sink_({file_, line, std::move(what)});
  }
  // Whether a finding added now is given on; one that is not is only counted.
  bool Shown() const { return count_ < kFindingsShown; }
  // Counts a finding without making its text, once no more are shown.
  template <class Make>
  void Add(long line, Make make) {
    if (Shown()) {
      Add(line, make());
    } else {
      ++count_;
    }
  }
  // Tells how many findings were left out, if any.
  void Finish() {
    if (count_ > kFindingsShown) {
      const long more = count_ - kFindingsShown;
      sink_({file_, 0,
             "en nog " + std::to_string(more) + (more == 1 ? " vondst" : " vondsten") +
                 "; alleen de eerste " + std::to_string(kFindingsShown) + " zijn getoond"});
    }
  }
  long Count() const { return count_; }

 private:
  const char* file_;
  const FindingSink& sink_;
  long count_ = 0;
};

// Gives on the bytes of a source without a UTF-8 byte-order mark at its start, however the chunks
// fall.
class MarkStripper {
 public:
  template <class Take>
  void Feed(std::string_view chunk, Take take) {
    while (!done_ && !chunk.empty()) {
      held_ += chunk.front();
      chunk.remove_prefix(1);
      if (held_ == kByteOrderMark || !kByteOrderMark.starts_with(held_)) Finish(take);
    }
    if (done_ && !chunk.empty()) take(chunk);
  }
  template <class Take>
  void Finish(Take take) {
    if (done_) return;
    done_ = true;
    marked_ = held_ == kByteOrderMark;
    if (!marked_) take(std::string_view(held_));
  }
  bool Marked() const { return marked_; }

 private:
  std::string held_;
  bool done_ = false;
  bool marked_ = false;
};

// Decodes UTF-8 byte by byte, a sequence possibly split over pieces, until the first invalid one.
class Utf8Stream {
 public:
  // Takes one byte; calls `emit(codePoint)` when it completes a character.
  template <class Emit>
  void Add(char byte, Emit emit) {
    if (!valid_) return;
    const auto code = static_cast<unsigned char>(byte);
    if (held_ == 0) {
      if (code < 0x80) {
        emit(char32_t{code});
        return;
      }
      wanted_ = code >= 0xC2 && code <= 0xDF   ? 2
                : code >= 0xE0 && code <= 0xEF ? 3
                : code >= 0xF0 && code <= 0xF4 ? 4
                                               : 0;
      if (wanted_ == 0) {
        valid_ = false;
        return;
      }
      multiByte_ = true;
    }
    sequence_[held_++] = byte;
    if (held_ < wanted_) return;
    std::size_t pos = 0;
    char32_t codePoint = 0;
    valid_ = NextUtf8(std::string_view(sequence_, held_), pos, codePoint);
    held_ = 0;
    if (valid_) emit(codePoint);
  }
  // True when every byte so far was valid UTF-8 and no sequence is left open.
  bool Valid() const { return valid_ && held_ == 0; }
  bool MultiByte() const { return multiByte_; }
  void Reset() { *this = Utf8Stream(); }

 private:
  char sequence_[4] = {};
  std::size_t held_ = 0;
  std::size_t wanted_ = 0;
  bool valid_ = true;
  bool multiByte_ = false;
};

// What the first reading of a source finds out about it as a whole.
struct SourceFacts {
  bool utf8 = false;  // the byte-order mark, or a line of valid UTF-8 beyond ASCII
  long lines = 0;     // lines as the loading reads them
  long loneCrs = 0;   // CRs without an LF after them, before the end of the text
  long firstLoneCrLine = 0;
  bool endsInLoneCr = false;
  long endOfTextLine = 0;  // the line of the first byte 26 with text after it
  long linesAfterEndOfText = 0;
};

// The first reading: the facts of SourceFacts, byte by byte and line by line.
class FactScan {
 public:
  // LineSplitter's handler: each line's bytes, to see whether it is UTF-8.
  void Piece(std::string_view bytes) {
    for (const char c : bytes) line_.Add(c, [](char32_t) {});
  }
  void EndLine() {
    ++facts_.lines;
    if (line_.Valid() && line_.MultiByte()) facts_.utf8 = true;
    line_.Reset();
  }

  // The raw bytes (without the byte-order mark), for the line ends and byte 26.
  void Raw(std::string_view chunk) {
    for (const char c : chunk) {
      if (afterEnd_) {
        AfterEnd(c);
        continue;
      }
      if (pendingCr_ && c != '\n') LoneCr();
      pendingCr_ = c == '\r';
      if (c == '\n') ++lineFeeds_;
      if (c == kEndOfText) {
        afterEnd_ = true;
        endLine_ = lineFeeds_ + 1;
      }
    }
  }

  SourceFacts Finish(bool marked) {
    if (pendingCr_) {
      LoneCr();
      facts_.endsInLoneCr = true;
    }
    if (textAfterEnd_) {
      facts_.endOfTextLine = endLine_;
      facts_.linesAfterEndOfText = linesAfterEnd_ + (lastAfterEnd_ != '\n' ? 1 : 0);
    }
    facts_.utf8 = facts_.utf8 || marked;
    return facts_;
  }

 private:
  void LoneCr() {
    if (facts_.loneCrs++ == 0) facts_.firstLoneCrLine = lineFeeds_ + 1;
  }
  void AfterEnd(char c) {
    if (c == '\n') ++linesAfterEnd_;
    if (c != '\n' && c != '\r' && c != kEndOfText && c != ' ' && c != '\t') textAfterEnd_ = true;
    lastAfterEnd_ = c;
  }

  SourceFacts facts_;
  Utf8Stream line_;
  long lineFeeds_ = 0;
  bool pendingCr_ = false;
  bool afterEnd_ = false;
  bool textAfterEnd_ = false;
  long endLine_ = 0;
  long linesAfterEnd_ = 0;
  char lastAfterEnd_ = '\n';
};

// What the checks need of one line in store text, gathered character by character in memory that
// does not grow with the line: its length, its ";", the start of the line and of each column, and
// the characters that Windows-1252 cannot hold.
class LineScan {
 public:
  struct ColumnScan {
    std::size_t length = 0;
    std::string start;  // the first kQuotedLength characters
  };

  // `columns`: the line's columns, split at ";", the last taking the rest of the line.
  explicit LineScan(std::size_t columns) : columnCount_(columns) {}

  void Add(char c) {
    ++length_;
    if (head_.size() < kQuotedLength) head_ += c;
    if (c == ';') {
      ++separators_;
      if (column_ + 1 < columnCount_) {
        ++column_;
        return;
      }
    }
    ColumnScan& column = columns_[column_];
    ++column.length;
    if (column.start.size() < kQuotedLength) column.start += c;
  }
  // A character that Windows-1252 cannot hold (it stands as "?" in the line); `reported` tells
  // whether an earlier line listed it already.
  void AddStray(char32_t codePoint, bool reported) {
    if (reported || std::find(strays_.begin(), strays_.end(), codePoint) != strays_.end()) return;
    if (strays_.size() < kStraysListed) {
      strays_.push_back(codePoint);
    } else {
      moreStrays_ = true;
    }
  }
  void Clear() {
    for (std::size_t i = 0; i <= column_; ++i) columns_[i] = ColumnScan();
    column_ = 0;
    length_ = 0;
    separators_ = 0;
    head_.clear();
    strays_.clear();
    moreStrays_ = false;
  }

  std::size_t Length() const { return length_; }
  std::size_t Separators() const { return separators_; }
  // The first kQuotedLength characters.
  const std::string& Head() const { return head_; }
  const ColumnScan& ColumnAt(std::size_t i) const { return columns_[i]; }
  const std::vector<char32_t>& Strays() const { return strays_; }
  bool MoreStrays() const { return moreStrays_; }

 private:
  std::size_t columnCount_;
  std::array<ColumnScan, kWordColumns> columns_;
  std::size_t column_ = 0;
  std::size_t length_ = 0;
  std::size_t separators_ = 0;
  std::string head_;
  std::vector<char32_t> strays_;
  bool moreStrays_ = false;
};

std::size_t ColumnsOf(SourceKind kind) {
  switch (kind) {
    case SourceKind::Words:
      return kWordColumns;
    case SourceKind::Places:
      return kPlaceColumnTable.size();
    case SourceKind::SoundGroups:
      break;
  }
  return 1;
}

// "meer dan <capacity> <what>: <lost> worden niet geladen", for a source that holds more than its
// table takes.
std::string MoreThan(int capacity, const char* what, const char* lost) {
  return "meer dan " + std::to_string(capacity) + " " + what + ": " + lost + " worden niet geladen";
}

// The second reading: each line decoded as the loading decodes it and checked, as LineSplitter's
// handler. Every byte goes to two scans of the line, one as UTF-8 and one as Windows-1252, since
// only the line's end tells which of the two the loading reads.
class LineCheck {
 public:
  LineCheck(SourceKind kind, bool utf8File, Findings& findings)
      : kind_(kind),
        utf8File_(utf8File),
        findings_(findings),
        asUtf8_(ColumnsOf(kind)),
        asCp1252_(ColumnsOf(kind)) {}

  void Piece(std::string_view bytes) {
    for (const char c : bytes) {
      // A NUL is left out of the line, as the loading leaves it out; its line is told about.
      if (c == '\0') {
        nul_ = true;
        utf8_.Add(c, [](char32_t) {});
        continue;
      }
      asCp1252_.Add(c);
      utf8_.Add(c, [this](char32_t codePoint) { AddUtf8(codePoint); });
    }
  }
  void EndLine() {
    ++line_;
    const bool utf8 = utf8_.Valid();
    const LineScan& scan = utf8 ? asUtf8_ : asCp1252_;
    if (kind_ != SourceKind::Words || line_ > 1) {
      if (utf8File_ && !utf8 && scan.Length() > 0) {
        findings_.Add(line_, [&] {
          return "de regel is geen UTF-8, zoals de rest van het bestand, en wordt gelezen als "
                 "Windows-1252: " +
                 Quoted(scan.Head(), scan.Length());
        });
      }
      if (nul_) {
        findings_.Add(line_,
                      std::string("het teken NUL (U+0000) is geen tekst en wordt weggelaten"));
      }
      Check(scan);
    }
    nul_ = false;
    asUtf8_.Clear();
    asCp1252_.Clear();
    utf8_.Reset();
  }

 private:
  void AddUtf8(char32_t codePoint) {
    char byte = '?';
    if (!Cp1252Byte(codePoint, byte)) {
      if (reported_.empty()) reported_.resize(0x110000);
      asUtf8_.AddStray(codePoint, reported_[codePoint]);
    }
    asUtf8_.Add(byte);
  }

  void Check(const LineScan& scan) {
    switch (kind_) {
      case SourceKind::Words:
        return CheckWord(scan);
      case SourceKind::SoundGroups:
        return CheckSound(scan);
      case SourceKind::Places:
        return CheckPlace(scan);
    }
  }

  void CheckWord(const LineScan& scan);
  void CheckSound(const LineScan& scan);
  void CheckPlace(const LineScan& scan);

  // The characters of the line that Windows-1252 cannot hold and no earlier line listed.
  void AddStrays(const LineScan& scan);
  // A column longer than its capacity: its number, name and capacity, and what is kept of it.
  void AddTooLong(std::size_t number, const Column& column, const LineScan::ColumnScan& scan) {
    if (scan.length <= column.capacity) return;
    findings_.Add(line_, [&] {
      return "kolom " + std::to_string(number) + " (" + column.name + ") heeft " +
             std::to_string(scan.length) + " tekens, er passen er " +
             std::to_string(column.capacity) + "; bewaard wordt " +
             Quoted(scan.start, column.capacity);
    });
  }
  void AddEmpty(std::size_t number, const Column& column) {
    findings_.Add(line_, "kolom " + std::to_string(number) + " (" + column.name + ") is leeg");
  }
  // Fewer or more columns than `wanted`; `last` takes the rest of a line with more. `more` is
  // added to the finding.
  void AddColumnCount(std::size_t count, std::size_t wanted, const Column& last,
                      const char* more = "");

  SourceKind kind_;
  bool utf8File_;
  Findings& findings_;
  Utf8Stream utf8_;
  LineScan asUtf8_;
  LineScan asCp1252_;
  std::vector<bool> reported_;  // by code point: listed in a finding already
  long line_ = 0;
  long entries_ = 0;  // word entries and places so far
  long groups_ = 0;
  long members_ = 0;  // of the current group
  bool nul_ = false;  // the current line holds a NUL
};

void LineCheck::AddStrays(const LineScan& scan) {
  const std::vector<char32_t>& strays = scan.Strays();
  if (strays.empty()) return;
  for (const char32_t codePoint : strays) reported_[codePoint] = true;
  findings_.Add(line_, [&] {
    const bool one = strays.size() == 1 && !scan.MoreStrays();
    std::string what = one ? "teken " : "tekens ";
    for (std::size_t i = 0; i < strays.size(); ++i) {
      if (i > 0) what += i + 1 == strays.size() && !scan.MoreStrays() ? " en " : ", ";
      // A control character is shown by its code alone.
      if (strays[i] >= 0xA0) {
        what += '"';
        AppendUtf8(strays[i], what);
        what += "\" ";
      }
      what += '(' + CodePointName(strays[i]) + ')';
    }
    if (scan.MoreStrays()) what += " en nog andere";
    return what + (one ? " past niet in Windows-1252 en wordt \"?\""
                       : " passen niet in Windows-1252 en worden \"?\"");
  });
}

void LineCheck::AddColumnCount(std::size_t count, std::size_t wanted, const Column& last,
                               const char* more) {
  if (count < wanted) {
    findings_.Add(line_, "te weinig kolommen: " + std::to_string(count) + " in plaats van " +
                             std::to_string(wanted) + more);
  } else if (count > wanted) {
    findings_.Add(line_, "te veel kolommen: " + std::to_string(count) + " in plaats van " +
                             std::to_string(wanted) + "; kolom " + std::to_string(wanted) + " (" +
                             last.name + ") krijgt de rest van de regel");
  }
}

void LineCheck::CheckWord(const LineScan& scan) {
  if (scan.Length() == 0) return;
  AddStrays(scan);
  const std::size_t count = scan.Separators() + 1;
  const bool tooShort = scan.Length() < kShortestWordLine;
  AddColumnCount(count, kWordColumns, kWordColumnTable.back(),
                 tooShort ? "; de regel is korter dan 6 tekens en wordt niet geladen" : "");
  static_assert(kShortestWordLine == 6, "the finding above names the shortest line");
  if (count >= kWordColumns) {
    // Beyond eleven columns the last holds the rest of the line: its length says nothing new.
    const std::size_t checked = count > kWordColumns ? kWordColumns - 1 : kWordColumns;
    for (std::size_t i = 0; i < checked; ++i) {
      AddTooLong(i + 1, kWordColumnTable[i], scan.ColumnAt(i));
    }
    for (const std::size_t i : {kHeadwordColumn, kDutchColumn}) {
      if (scan.ColumnAt(i).length == 0) AddEmpty(i + 1, kWordColumnTable[i]);
    }
  }
  if (!tooShort && ++entries_ == kWordCapacity + 1) {
    findings_.Add(line_, MoreThan(kWordCapacity, "woorden", "deze regel en de volgende"));
  }
}

void LineCheck::CheckSound(const LineScan& scan) {
  AddStrays(scan);
  const std::size_t length = scan.Length();
  if (IsGroupMarker(scan.Head())) {
    members_ = 0;
    if (++groups_ == kGroupCapacity + 1) {
      findings_.Add(line_, MoreThan(kGroupCapacity, "klankgroepen", "deze groep en de volgende"));
    }
  } else if (groups_ > kGroupCapacity) {
    // A member of a group beyond the capacity: that group is already told about.
  } else if (groups_ == 0) {
    // A blank line here carries nothing. (In a group it takes a slot, as the loading counts.)
    if (length > 0) {
      findings_.Add(line_, [&] {
        return Quoted(scan.Head(), length) +
               " staat vóór de eerste groepsregel \"**\" en hoort bij geen klankgroep";
      });
    }
  } else if (++members_ > kGroupSlots) {
    if (members_ == kGroupSlots + 1) {
      findings_.Add(line_, MoreThan(kGroupSlots, "uitgangen in deze klankgroep",
                                    "deze uitgang en de volgende van de groep"));
    }
  } else if (length > kMemberCapacity) {
    findings_.Add(line_, [&] {
      return "uitgang " + Quoted(scan.Head(), length) + " heeft " + std::to_string(length) +
             " tekens, er passen er " + std::to_string(kMemberCapacity) + "; bewaard wordt " +
             Quoted(scan.Head(), kMemberCapacity);
    });
  }
}

void LineCheck::CheckPlace(const LineScan& scan) {
  if (++entries_ == kPlaceCapacity + 1) {
    findings_.Add(line_, MoreThan(kPlaceCapacity, "plaatsnamen", "deze regel en de volgende"));
  }
  if (scan.Length() == 0) return;
  AddStrays(scan);
  const std::size_t count = scan.Separators() + 1;
  AddColumnCount(count, kPlaceColumnTable.size(), kPlaceColumnTable.back());
  if (count < kPlaceColumnTable.size()) return;
  // Beyond two columns the last holds the rest of the line: its length says nothing new.
  const std::size_t checked = count > kPlaceColumnTable.size() ? 1 : 2;
  for (std::size_t i = 0; i < checked; ++i) {
    AddTooLong(i + 1, kPlaceColumnTable[i], scan.ColumnAt(i));
  }
  for (std::size_t i = 0; i < checked; ++i) {
    if (scan.ColumnAt(i).length == 0) AddEmpty(i + 1, kPlaceColumnTable[i]);
  }
}

// The findings on the source as a whole that the first reading gives.
void AddFactFindings(const SourceFacts& facts, Findings& findings) {
  if (facts.loneCrs > 0) {
    const long wouldGive = facts.lines + facts.loneCrs - (facts.endsInLoneCr ? 1 : 0);
    findings.Add(facts.firstLoneCrLine,
                 std::to_string(facts.loneCrs) +
                     (facts.loneCrs == 1 ? " regel eindigt" : " regels eindigen") +
                     " op CR alleen, wat het programma niet als regeleinde leest: het bestand "
                     "geeft zo " +
                     Lines(facts.lines) + " in plaats van " + std::to_string(wouldGive));
  }
  if (facts.endOfTextLine > 0) {
    findings.Add(facts.endOfTextLine,
                 "teken 26 (Ctrl+Z) beëindigt hier de tekst: wat erna staat (" +
                     Lines(facts.linesAfterEndOfText) + ") wordt niet geladen");
  }
}

// The first bytes of a source, enough to tell whether it is UTF-16.
constexpr std::size_t kStartKept = 4096;

template <class Handler>
void Split(const SourceBytes& bytes, Handler& handler, MarkStripper& marks, FactScan* raw,
           std::string* start = nullptr) {
  LineSplitter<Handler> splitter(handler);
  const auto take = [&](std::string_view text) {
    if (raw != nullptr) raw->Raw(text);
    splitter.Feed(text);
  };
  bytes([&](std::string_view chunk) {
    if (start != nullptr && start->size() < kStartKept) {
      start->append(chunk.substr(0, kStartKept - start->size()));
    }
    marks.Feed(chunk, take);
  });
  marks.Finish(take);
  splitter.Finish();
}

std::vector<SourceFinding> Collected(SourceKind kind, const char* name, std::string_view bytes) {
  std::vector<SourceFinding> findings;
  CheckSource(
      kind, name, [bytes](const auto& take) { take(bytes); },
      [&findings](const SourceFinding& finding) { findings.push_back(finding); });
  return findings;
}

// What stands at `path`: nothing, a broken link (its target), or something else.
enum class Presence { Missing, BrokenLink, There };

Presence PresenceOf(const std::filesystem::path& path, std::string& linkTarget) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return Presence::Missing;
  if (S_ISLNK(status.st_mode) && ::stat(path.c_str(), &status) != 0 && errno == ENOENT) {
    std::error_code error;
    linkTarget = std::filesystem::read_symlink(path, error).string();
    return Presence::BrokenLink;
  }
  return Presence::There;
}

}  // namespace

std::string FindingLine(const SourceFinding& finding) {
  if (finding.named) return finding.what;
  if (finding.line == 0) return finding.file + ": " + finding.what;
  return finding.file + ", regel " + std::to_string(finding.line) + ": " + finding.what;
}

long CheckSource(SourceKind kind, const char* name, const SourceBytes& bytes,
                 const FindingSink& sink) {
  Findings findings(name, sink);
  FactScan facts;
  MarkStripper firstMarks;
  std::string start;
  Split(bytes, facts, firstMarks, &facts, &start);
  if (LooksLikeUtf16(start)) {
    // Read as 8-bit text it is nothing but faults; the one that matters is how it was saved.
    sink({name, 0, Utf16Message(name), true});
    return 1;
  }
  const SourceFacts whole = facts.Finish(firstMarks.Marked());
  AddFactFindings(whole, findings);

  LineCheck check(kind, whole.utf8, findings);
  MarkStripper marks;
  Split(bytes, check, marks, nullptr);
  findings.Finish();
  return findings.Count();
}

std::vector<SourceFinding> CheckWordSource(std::string_view bytes) {
  return Collected(SourceKind::Words, kWordSourceName, bytes);
}

std::vector<SourceFinding> CheckSoundSource(std::string_view bytes) {
  return Collected(SourceKind::SoundGroups, kSoundSourceName, bytes);
}

std::vector<SourceFinding> CheckPlaceSource(std::string_view bytes) {
  return Collected(SourceKind::Places, kPlaceSourceName, bytes);
}

SourceCheckCount CheckSources(const std::filesystem::path& dir, const FindingSink& sink) {
  const struct {
    SourceKind kind;
    const char* name;
    const char* encoded;
  } sources[] = {
      {SourceKind::Words, kWordSourceName, kWordFileName},
      {SourceKind::SoundGroups, kSoundSourceName, kSoundFileName},
      {SourceKind::Places, kPlaceSourceName, kPlaceFileName},
  };
  Presence presence[std::size(sources)];
  std::string linkTargets[std::size(sources)];
  SourceCheckCount count;
  for (std::size_t i = 0; i < std::size(sources); ++i) {
    presence[i] = PresenceOf(dir / sources[i].name, linkTargets[i]);
    if (presence[i] != Presence::Missing) ++count.sourcesFound;
  }
  if (count.sourcesFound == 0) return count;
  for (std::size_t i = 0; i < std::size(sources); ++i) {
    const auto& source = sources[i];
    const bool encodedThere = FileExists(dir / source.encoded);
    const auto tell = [&](std::string what) {
      ++count.findings;
      sink({source.name, 0, std::move(what)});
    };
    if (presence[i] == Presence::Missing) {
      if (!encodedThere) {
        tell(std::string("het bestand ontbreekt, en ") + source.encoded +
             " ook: zo start het programma niet");
      }
    } else if (presence[i] == Presence::BrokenLink) {
      tell("is een koppeling naar \"" + linkTargets[i] + "\", dat niet bestaat; de lijst wordt " +
           (encodedThere ? std::string("niet gelezen (wel het oude ") + source.encoded + ")"
                         : std::string("niet gelezen en het programma start niet")));
    } else {
      const std::filesystem::path path = dir / source.name;
      try {
        count.findings += CheckSource(
            source.kind, source.name, [&path](const auto& take) { ReadFileInChunks(path, take); },
            sink);
      } catch (const IoError& error) {
        tell("kan niet worden gelezen: " +
             (error.Reason().empty() ? std::string(error.what()) : error.Reason()));
      }
    }
  }
  return count;
}

}  // namespace zizu
