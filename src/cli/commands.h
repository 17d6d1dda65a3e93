#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "search/rhyme_kinds.h"
#include "store/language.h"

namespace zizu {

enum class Command { Zoek, Rijm, Vertaal, Info, Controleer, Lettergrepen, Schema, Metrum };

// One run of zizu, as the command line asked for it.
struct Request {
  Command command = Command::Info;
  std::u16string text;                        // TEKST, EINDE or WOORD
  Language language = Language::Dutch;        // --taal
  RhymeKind rhymeKind = kRhymeKinds[0].kind;  // --soort, --klank
  bool copyText = false;                      // --kopie
  std::filesystem::path dataDir = ".";        // --data
  std::vector<std::u16string> texts;          // lettergrepen: TEKST…
  std::filesystem::path file;                 // schema, metrum: BESTAND, empty for standard input
  int syllables = 0;                          // rijm --lettergrepen N, 0 without
  bool explain = false;                       // lettergrepen --uitleg
  bool eachStanza = false;                    // schema, metrum --taal automatisch
  int model = 0;                              // metrum --model N, 0 without
  bool wordList = false;                      // rijm --woordenlijst
  bool byFrequency = false;                   // rijm --volgorde frequentie
  bool innerRhymes = false;                   // schema --binnenrijm
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Loads the data folder as the desktop program does and runs the request's query. Result lines go
// to `out` (UTF-8, one per line); the loading's messages and every error go to `err`, one per line.
// Returns kExitOk, or kExitFailed when the loading or the command failed (any exception, or a
// missing file's close request) or the output could not be written. Throws nothing but what writing
// to `err` may throw.
int RunRequest(const Request& request, std::ostream& out, std::ostream& err);

struct WordStore;
// Loads the data folder into `store` as every command does, the loading's messages as lines on
// `err`; false when the loading would have ended the program. Errors are thrown. A folder that
// lacks a list (neither its source nor its encoded file is there) is not loaded: without any, one
// line says so, naming the folder's full path; else each missing list's message of the loading,
// then a line naming the folder.
bool LoadForCommand(const std::filesystem::path& dataDir, WordStore& store, std::ostream& err);

}  // namespace zizu
