#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "store/word_store.h"

namespace zizu {

inline constexpr char kWordSourceName[] = "woordenboek.csv";
inline constexpr char kWordFileName[] = "woordenboek.wbx";
inline constexpr char kSoundSourceName[] = "rijmwoorden.txt";
inline constexpr char kSoundFileName[] = "rijmwoorden.wbx";
inline constexpr char kPlaceSourceName[] = "plaatsnamen.csv";
inline constexpr char kPlaceFileName[] = "plaatsnamen.wbx";

// The three lists of a data folder, in the order their absence is reported: the plain source, the
// encoded file, and the message when the encoded file is missing after the conversion.
struct DataList {
  const char* source;
  const char* encoded;
  const char* missing;
};
inline constexpr DataList kDataLists[] = {
    {kWordSourceName, kWordFileName, "Brimmels woordenboek niet gevonden !"},
    {kSoundSourceName, kSoundFileName, "Rijmwoorden niet gevonden !"},
    {kPlaceSourceName, kPlaceFileName, "Plaatsnamen bestand niet gevonden !"},
};

// The columns of a line of the word file, in file order.
inline constexpr std::size_t kWordColumns = 11;
// Word-file lines shorter than this (the header line aside) are passed over by LoadWords.
inline constexpr std::size_t kShortestWordLine = 6;

// The column texts of a word-file line as LoadWords stores them, before each column's capacity
// cuts them: the text before each of the first ten ";" and, last, everything after the tenth. A
// line with fewer ";" fills the columns in order up to its last ";", and its text after that ";"
// goes to the last column; the columns between stay empty.
std::array<std::string_view, kWordColumns> WordColumns(std::string_view text);

// True when a line of the sound-group file opens a new group ("**" and, after it, a comment).
inline bool IsGroupMarker(std::string_view text) { return text.starts_with("**"); }

// What the loading needs of the window that runs it.
class LoadHost {
 public:
  virtual ~LoadHost() = default;
  // Shows a message (UTF-8) in a modal box with an OK button only and waits for it.
  virtual void ShowMessage(const std::string& text) = 0;
  // Asks the main window to close; the loading goes on after it returns.
  virtual void RequestClose() = 0;
};

// The start-up loading on the data folder `dir`: converts the three plain sources present into
// their encoded files (one message for each source with characters that Windows-1252 cannot
// hold or NUL bytes, which are left out), reports each missing encoded file (its message, then a
// close request), then loads the places, the sound groups and the words into `store`, each
// counter set to 0 just before its table is loaded; a message on a line of an encoded file made
// here names the source's line too. A source that cannot be converted does not stop the start:
// - one saved as UTF-16 is told about (SourceEncodingError's message) and left alone; its encoded
//   file, when there, is loaded, else nothing of it loads and the close is requested;
// - one that cannot be read (a folder, a pipe, no permission) leaves the encoded file there to be
//   loaded, with its message (without an encoded file the IoError is thrown);
// - when an encoded file cannot be written (no permission, a full disk, a read-only file system),
//   its table is loaded straight from the source, and one message names every such file.
// Lines beyond a table's capacity, and sound-group members before the first marker, are not
// stored; one message per file says so, naming the file and the capacity. Every file is read in
// chunks, so memory does not grow with its size. Throws IoError or ConversionError (naming file
// and line) and stops there: the tables loaded before stay filled, the table being loaded keeps
// the lines before the failing one, the later tables stay empty.
void LoadStore(const std::filesystem::path& dir, WordStore& store, LoadHost& host);

// The three table loaders on the bytes of an encoded file; `file` is the file they came from,
// named in messages and errors. `source` is the plain source that `file` was made from at this
// start (empty when it was not): every message and error that names a line of `file` then names
// the same line of `source` too (SourcePlace).
void LoadPlaces(std::string_view bytes, const std::filesystem::path& file, WordStore& store,
                LoadHost& host, const std::filesystem::path& source = {});
void LoadSoundGroups(std::string_view bytes, const std::filesystem::path& file, WordStore& store,
                     LoadHost& host, const std::filesystem::path& source = {});
void LoadWords(std::string_view bytes, const std::filesystem::path& file, WordStore& store,
               LoadHost& host, const std::filesystem::path& source = {});

}  // namespace zizu
