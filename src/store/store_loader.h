#pragma once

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
// hold), reports each missing encoded file (its message, then a close request), then loads the
// places, the sound groups and the words into `store`, each counter set to 0 just before its table
// is loaded; a message on a line of an encoded file made here names the source's line too. Lines
// beyond a table's capacity, and sound-group members before the first marker, are not stored; one
// message per file says so, naming the file and the capacity. Throws IoError or ConversionError
// (naming file and line) and stops there: the tables loaded before stay filled, the table being
// loaded keeps the lines before the failing one, the later tables stay empty.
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
