#include "store/store_loader.h"

#include <algorithm>
#include <vector>

#include "store/errors.h"
#include "store/line_codec.h"
#include "store/line_splitter.h"
#include "store/source_conversion.h"
#include "store/text_file.h"

namespace zizu {

namespace {

// The encoded file a loader reads, and the plain source it was made from at this start (empty
// when none), so that a message on one of its lines can name the source's line as well.
struct LoadedFile {
  const std::filesystem::path& file;
  const std::filesystem::path& source;

  std::string Place(long line = 0) const {
    return line > 0 ? FilePlace(file, line) + SourcePlace(source, line) : FilePlace(file);
  }
  // "regel N", with the source's place after it.
  std::string Line(long line) const {
    return "regel " + std::to_string(line) + SourcePlace(source, line);
  }
};

// Decodes one line of an encoded file into `text`; a bad pair becomes an error naming the file and
// the line.
void DecodeLine(const std::string& line, const LoadedFile& file, long lineNumber,
                std::string& text) {
  try {
    HexDecodeLine(line, text);
  } catch (const ConversionError& error) {
    throw ConversionError(file.Place(lineNumber) + ": " + error.what(), file.file, lineNumber);
  }
}

// What a loader reads: an encoded file (its bytes in memory, or the file at `path` read in
// chunks), each line decoded as it is read; or, when `plain`, the plain source at `path` read as
// its conversion reads it (when its encoded file could not be written). The reading tells whether
// the text holds anything but line ends, and of a plain source what it found.
struct LoaderText {
  std::string_view bytes{};
  // The store text of the source the encoded file was made from at this start, each line ended
  // by LF, when it was kept: read in place of the file, it gives the same lines.
  std::string_view storeText{};
  std::filesystem::path path{};
  bool plain = false;
  bool holdsText = false;
  SourceSummary summary{};
};

// True when `text` holds anything but line ends.
bool HoldsText(std::string_view text) { return text.find_first_not_of("\r\n") != text.npos; }

// LineSplitter's handler for an encoded file: each line decoded, a NUL left out, and given to
// `take(text, lineNumber)`; the header line, when there is one, is never decoded.
template <class Take>
class EncodedLines {
 public:
  EncodedLines(const LoadedFile& file, bool hasHeader, Take& take)
      : file_(file), hasHeader_(hasHeader), take_(take) {}
  void Piece(std::string_view bytes) { raw_.append(bytes); }
  void EndLine() {
    if (++lineNumber_ > 1 || !hasHeader_) {
      DecodeLine(raw_, file_, lineNumber_, text_);
      std::erase(text_, '\0');
      take_(std::string_view(text_), lineNumber_);
    }
    raw_.clear();
  }

 private:
  const LoadedFile& file_;
  bool hasHeader_;
  Take& take_;
  long lineNumber_ = 0;
  std::string raw_;
  std::string text_;
};

// Reads `in` line by line, after a header line that is never decoded when `hasHeader`, and calls
// `take(text, lineNumber)` with each decoded line; an empty file gives one empty line. A file is
// read in chunks, so that memory does not grow with its size.
template <class Take>
void ForEachDecodedLine(LoaderText& in, const LoadedFile& file, bool hasHeader, Take take) {
  if (!in.storeText.empty()) {
    const std::string_view text = in.storeText;
    in.holdsText = HoldsText(text);
    long lineNumber = 0;
    for (std::size_t pos = 0; pos < text.size();) {
      const std::size_t end = text.find('\n', pos);
      if (++lineNumber > 1 || !hasHeader) take(text.substr(pos, end - pos), lineNumber);
      pos = end + 1;
    }
    return;
  }
  if (in.plain) {
    SourceDecoder decoder([&](std::string_view text, long lineNumber) {
      if (lineNumber > 1 || !hasHeader) take(text, lineNumber);
    });
    DecodeSourceFile(in.path, decoder);
    in.summary = decoder.Summary();
    in.holdsText = in.summary.holdsText;
    return;
  }
  EncodedLines<Take> lines(file, hasHeader, take);
  LineSplitter<EncodedLines<Take>> splitter(lines);
  const auto feed = [&](std::string_view chunk) {
    if (!in.holdsText && HoldsText(chunk)) in.holdsText = true;
    splitter.Feed(chunk);
  };
  if (in.path.empty()) {
    feed(in.bytes);
  } else {
    ReadFileInChunks(in.path, feed);
  }
  splitter.Finish();
}

// The text before the first ";" of `rest`, which loses it and its ";"; the empty text, with
// `rest` unchanged, when `rest` holds no ";".
std::string_view TakeColumn(std::string_view& rest) {
  const std::size_t separator = rest.find(';');
  if (separator == std::string_view::npos) return {};
  const std::string_view column = rest.substr(0, separator);
  rest.remove_prefix(separator + 1);
  return column;
}

void SplitWordLine(std::string_view text, WordEntry& entry) {
  const std::array<std::string_view, kWordColumns> columns = WordColumns(text);
  entry.headword.Assign(columns[0]);
  entry.column2.Assign(columns[1]);
  entry.qualifier.Assign(columns[2]);
  entry.headwordAddition.Assign(columns[3]);
  entry.form1.Assign(columns[4]);
  entry.form1Addition.Assign(columns[5]);
  entry.form2.Assign(columns[6]);
  entry.form2Addition.Assign(columns[7]);
  entry.column9.Assign(columns[8]);
  entry.dutch.Assign(columns[9]);
  entry.form3.Assign(columns[10]);
}

std::string OverflowMessage(const LoadedFile& file, int capacity, const char* what,
                            long firstLine) {
  return file.Place() + " bevat meer dan " + std::to_string(capacity) + " " + what + "; de " +
         what + " vanaf " + file.Line(firstLine) + " zijn niet geladen.";
}

// How a file of one entry per line fills its table.
struct EntryFile {
  bool hasHeader;            // a first line that is never decoded
  std::size_t shortestLine;  // shorter lines are passed over
  int capacity;              // the entries the table holds
  const char* what;          // the entries, as the message on lines beyond the capacity names them
};

constexpr EntryFile kPlaceEntries{false, 0, kPlaceCapacity, "plaatsnamen"};
constexpr EntryFile kWordEntries{true, kShortestWordLine, kWordCapacity, "woorden"};

// Loads the lines of `bytes` as entries 1, 2, ... of a table whose count is `count`: `fill(text,
// n)` fills entry n. Lines beyond the capacity are not loaded; one message tells the first of them.
template <class Fill>
void LoadEntries(LoaderText& bytes, const LoadedFile& file, const EntryFile& kind, int& count,
                 LoadHost& host, Fill fill) {
  long firstLineBeyond = 0;
  count = 0;
  ForEachDecodedLine(bytes, file, kind.hasHeader, [&](std::string_view text, long lineNumber) {
    if (text.size() < kind.shortestLine) return;
    if (count == kind.capacity) {
      if (firstLineBeyond == 0) firstLineBeyond = lineNumber;
      return;
    }
    fill(text, ++count);
  });
  if (firstLineBeyond != 0) {
    host.ShowMessage(OverflowMessage(file, kind.capacity, kind.what, firstLineBeyond));
  }
}

// A place line: the Dutch name, ";", the name in the dialect; without ";" the whole line is the
// name in the dialect.
void SplitPlaceLine(std::string_view text, PlaceEntry& entry) {
  const std::size_t separator = text.find(';');
  if (separator == std::string_view::npos) {
    entry.dutchName.Clear();
    entry.dialectName.Assign(text);
  } else {
    entry.dutchName.Assign(text.substr(0, separator));
    entry.dialectName.Assign(text.substr(separator + 1));
  }
}

// What the sound-group file held that the table could not take.
struct SoundGroupLosses {
  long firstMemberBeforeMarker = 0;  // first non-empty line before the first marker
  long membersBeforeMarker = 0;      // non-empty lines before the first marker
  long firstGroupBeyond = 0;         // line of the first marker beyond the capacity
  long firstMemberBeyond = 0;        // first line beyond a group's slots
  long groupsTooLarge = 0;

  std::string Message(const LoadedFile& file) const;
};

std::string SoundGroupLosses::Message(const LoadedFile& file) const {
  std::string message;
  const auto addSentence = [&message](const std::string& sentence) {
    if (!message.empty()) message += '\n';
    message += sentence;
  };
  if (membersBeforeMarker == 1) {
    addSentence(file.Place(firstMemberBeforeMarker) +
                ": deze regel staat vóór de eerste groepsregel \"**\" en hoort bij geen "
                "klankgroep; hij is niet geladen.");
  } else if (membersBeforeMarker > 1) {
    addSentence(file.Place() + ": " + std::to_string(membersBeforeMarker) +
                " regels staan vóór de eerste groepsregel \"**\", de eerste op " +
                file.Line(firstMemberBeforeMarker) +
                "; ze horen bij geen klankgroep en zijn niet geladen.");
  }
  if (firstGroupBeyond != 0) {
    addSentence(OverflowMessage(file, kGroupCapacity, "klankgroepen", firstGroupBeyond));
  }
  if (groupsTooLarge != 0) {
    addSentence(file.Place() + " bevat " +
                (groupsTooLarge == 1 ? std::string("een klankgroep")
                                     : std::to_string(groupsTooLarge) + " klankgroepen") +
                " met meer dan " + std::to_string(kGroupSlots) +
                " rijmwoorden; de rijmwoorden daarboven zijn niet geladen, de eerste op " +
                file.Line(firstMemberBeyond) + ".");
  }
  return message;
}

// How a table is loaded after the conversions of this start.
enum class TableSource {
  Encoded,  // from its encoded file, made from `path` at this start when `path` is not empty
  Plain,    // straight from its source `path`, whose encoded file could not be written
  Nothing,  // not at all: its source cannot be read as it is saved, and no encoded file is there
};

struct ConvertedSource {
  TableSource from = TableSource::Encoded;
  std::filesystem::path path;
  SourceSummary summary;
  std::string storeText;  // ConvertSourceFile's `plain`
};

struct ConvertedSources {
  ConvertedSource words;
  ConvertedSource sounds;
  ConvertedSource places;
  // Why each encoded file that could not be written was not, and the names of their sources.
  std::vector<std::string> unwritten;
  std::vector<std::string> unwrittenSources;
};

// "a", "a en b", "a, b en c".
std::string NameList(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? " en " : ", ";
    out += names[i];
  }
  return out;
}

// Converts the source `name` in `dir` into `target` when it is there, telling of the characters
// that did not fit. A source in an encoding the program cannot read, or one that cannot be read,
// leaves the encoded file there to be loaded (with a message); an encoded file that cannot be
// written leaves the table to be loaded from the source, and the caller to say so once.
ConvertedSource ConvertSource(const std::filesystem::path& dir, const char* name,
                              const char* target, LoadHost& host, ConvertedSources& all) {
  ConvertedSource converted;
  const std::filesystem::path source = dir / name;
  const std::filesystem::path encoded = dir / target;
  std::error_code error;
  if (!std::filesystem::exists(source, error)) return converted;
  const std::string kept = std::string(" Het bestaande ") + target + " is geladen.";
  try {
    if (const std::string message =
            ConvertSourceFile(source, encoded, &converted.summary, &converted.storeText);
        !message.empty()) {
      host.ShowMessage(message);
    }
    converted.path = source;
  } catch (const SourceEncodingError& e) {
    converted.storeText.clear();
    const bool there = FileExists(encoded);
    host.ShowMessage(e.what() + (there ? kept : std::string(" Er is niets uit geladen.")));
    if (!there) converted.from = TableSource::Nothing;
  } catch (const IoError& e) {
    // What a failed conversion kept of the source is not what the encoded file holds.
    converted.storeText.clear();
    if (e.File() == encoded.string()) {
      all.unwritten.emplace_back(e.what());
      all.unwrittenSources.emplace_back(name);
      converted.from = TableSource::Plain;
      converted.path = source;
    } else if (FileExists(encoded)) {
      host.ShowMessage(e.what() + kept);
    } else {
      throw;
    }
  }
  return converted;
}

ConvertedSources ConvertSources(const std::filesystem::path& dir, LoadHost& host) {
  ConvertedSources converted;
  converted.words = ConvertSource(dir, kWordSourceName, kWordFileName, host, converted);
  converted.sounds = ConvertSource(dir, kSoundSourceName, kSoundFileName, host, converted);
  converted.places = ConvertSource(dir, kPlaceSourceName, kPlaceFileName, host, converted);
  if (!converted.unwritten.empty()) {
    std::string message;
    for (const std::string& why : converted.unwritten) message += why + '\n';
    host.ShowMessage(message + "Wat in " + NameList(converted.unwrittenSources) +
                     " staat, is daarom rechtstreeks geladen; de volgende start probeert het "
                     "opnieuw.");
  }
  return converted;
}

// Each missing encoded file gets its message and a close request; the loading goes on. A table
// loaded from its source needs none; one whose source cannot be read as saved was told about.
void ReportMissingFiles(const std::filesystem::path& dir, const ConvertedSources& sources,
                        LoadHost& host) {
  const ConvertedSource* converted[] = {&sources.words, &sources.sounds, &sources.places};
  static_assert(std::size(kDataLists) == 3, "one converted source per data list");
  for (std::size_t i = 0; i < std::size(kDataLists); ++i) {
    const DataList& list = kDataLists[i];
    if (converted[i]->from == TableSource::Plain) continue;
    if (converted[i]->from == TableSource::Nothing) {
      host.RequestClose();
    } else if (!FileExists(dir / list.encoded)) {
      host.ShowMessage(list.missing);
      host.RequestClose();
    }
  }
}

}  // namespace

std::array<std::string_view, kWordColumns> WordColumns(std::string_view text) {
  std::array<std::string_view, kWordColumns> columns{};
  for (std::size_t i = 0; i + 1 < kWordColumns; ++i) columns[i] = TakeColumn(text);
  columns[kWordColumns - 1] = text;
  return columns;
}

namespace {

void LoadPlacesFrom(LoaderText& bytes, const std::filesystem::path& path, WordStore& store,
                    LoadHost& host, const std::filesystem::path& source) {
  LoadEntries(bytes, {path, source}, kPlaceEntries, store.placeCount, host,
              [&](std::string_view text, int n) { SplitPlaceLine(text, store.places[n]); });
}

void LoadSoundGroupsFrom(LoaderText& bytes, const std::filesystem::path& path, WordStore& store,
                         LoadHost& host, const std::filesystem::path& source) {
  const LoadedFile file{path, source};
  SoundGroupLosses losses;
  bool groupTooLarge = false;
  int cursor = 0;
  store.groupCount = 0;
  // A reloaded table must not keep members of an earlier load in its unfilled slots.
  store.soundGroups.Clear();
  ForEachDecodedLine(bytes, file, false, [&](std::string_view text, long lineNumber) {
    if (IsGroupMarker(text)) {
      cursor = 0;
      groupTooLarge = false;
      if (store.groupCount < kGroupCapacity) {
        ++store.groupCount;
      } else if (losses.firstGroupBeyond == 0) {
        losses.firstGroupBeyond = lineNumber;
      }
    } else if (store.groupCount == 0) {
      // An empty line here carries nothing, so only a line with text is worth telling about.
      if (!text.empty() && losses.membersBeforeMarker++ == 0) {
        losses.firstMemberBeforeMarker = lineNumber;
      }
    } else if (losses.firstGroupBeyond != 0) {
      // A member of a group beyond the capacity: that group is already reported.
    } else if (cursor == kGroupSlots) {
      if (!groupTooLarge) {
        groupTooLarge = true;
        if (losses.groupsTooLarge++ == 0) losses.firstMemberBeyond = lineNumber;
      }
    } else {
      store.soundGroups.At(store.groupCount, ++cursor).Assign(text);
    }
  });
  if (const std::string message = losses.Message(file); !message.empty()) {
    host.ShowMessage(message);
  }
}

void LoadWordsFrom(LoaderText& bytes, const std::filesystem::path& path, WordStore& store,
                   LoadHost& host, const std::filesystem::path& source) {
  LoadEntries(bytes, {path, source}, kWordEntries, store.wordCount, host,
              [&](std::string_view text, int n) { SplitWordLine(text, store.words[n]); });
}

// The message on a list that holds text but gave not one entry (a word list of lines that end in
// CR alone is read as its header line alone), naming the file. `what` is "geen enkel woord" or the
// like.
std::string NoEntriesMessage(const std::filesystem::path& file, const char* what,
                             long loneCarriageReturns) {
  std::string message = FilePlace(file) + " is niet leeg, maar er is " + what + " uit geladen.";
  if (loneCarriageReturns > 0) {
    message +=
        " Zijn regels eindigen op CR alleen, een regeleinde dat het programma niet kent: "
        "zo is het hele bestand één regel. Bewaar het met LF of CR LF als regeleinde.";
  }
  return message + " \"zizu controleer\" zegt wat er aan de lijst mankeert.";
}

// Loads a table from its encoded file `file` (read in chunks), or from its source when that file
// could not be written at this start. `entries` gives the table's count after the load; a file
// with text that gives none is told about.
template <class Load, class Entries>
void LoadTable(const std::filesystem::path& file, const ConvertedSource& converted,
               WordStore& store, LoadHost& host, Load load, const char* what, Entries entries) {
  switch (converted.from) {
    case TableSource::Nothing:
      return;
    case TableSource::Plain: {
      LoaderText in{.path = converted.path, .plain = true};
      load(in, converted.path, store, host, {});
      for (const std::string& message : {StrayCharacterMessage(converted.path, in.summary),
                                         NulByteMessage(converted.path, in.summary)}) {
        if (!message.empty()) host.ShowMessage(message);
      }
      if (entries() == 0 && in.holdsText) {
        host.ShowMessage(NoEntriesMessage(converted.path, what, in.summary.loneCarriageReturns));
      }
      return;
    }
    case TableSource::Encoded:
      break;
  }
  LoaderText in{.storeText = converted.storeText, .path = file};
  load(in, file, store, host, converted.path);
  if (entries() == 0 && in.holdsText) {
    if (converted.path.empty()) {
      host.ShowMessage(NoEntriesMessage(file, what, 0));
    } else {
      host.ShowMessage(
          NoEntriesMessage(converted.path, what, converted.summary.loneCarriageReturns));
    }
  }
}

}  // namespace

void LoadPlaces(std::string_view bytes, const std::filesystem::path& path, WordStore& store,
                LoadHost& host, const std::filesystem::path& source) {
  LoaderText in{.bytes = bytes};
  LoadPlacesFrom(in, path, store, host, source);
}

void LoadSoundGroups(std::string_view bytes, const std::filesystem::path& path, WordStore& store,
                     LoadHost& host, const std::filesystem::path& source) {
  LoaderText in{.bytes = bytes};
  LoadSoundGroupsFrom(in, path, store, host, source);
}

void LoadWords(std::string_view bytes, const std::filesystem::path& path, WordStore& store,
               LoadHost& host, const std::filesystem::path& source) {
  LoaderText in{.bytes = bytes};
  LoadWordsFrom(in, path, store, host, source);
}

void LoadStore(const std::filesystem::path& dir, WordStore& store, LoadHost& host) {
  const ConvertedSources sources = ConvertSources(dir, host);
  ReportMissingFiles(dir, sources, host);

  // A store loaded before keeps nothing: a table that a failure leaves unloaded is empty.
  store.placeCount = 0;
  store.groupCount = 0;
  store.wordCount = 0;
  LoadTable(dir / kPlaceFileName, sources.places, store, host, LoadPlacesFrom,
            "geen enkele plaatsnaam", [&store] { return store.placeCount; });
  LoadTable(dir / kSoundFileName, sources.sounds, store, host, LoadSoundGroupsFrom,
            "geen enkele klankgroep", [&store] { return store.groupCount; });
  LoadTable(dir / kWordFileName, sources.words, store, host, LoadWordsFrom, "geen enkel woord",
            [&store] { return store.wordCount; });
}

}  // namespace zizu
