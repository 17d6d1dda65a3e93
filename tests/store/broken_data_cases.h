#pragma once

// Broken data folders and what loading them must give. One table serves the loading through
// LoadStore (store_tests) and through `zizu info` (cli_tests).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "store/store_loader.h"
#include "store/word_store.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace zizu::test {

namespace fs = std::filesystem;

enum class Failure { None, Io, Conversion };

struct BrokenDataCase {
  std::string name{};
  // Fills the data folder `dir`; `outside` is a folder beside it, for the targets of links.
  std::function<void(const fs::path& dir, const fs::path& outside)> setup{};
  int words = 0;
  int places = 0;
  int groups = 0;
  Failure failure = Failure::None;
  std::string errorFile{};  // the file the error names
  long errorLine = 0;       // the line it names, 0 for none
  // Each message shown, as pieces that must all occur in it; numbers match with or without a
  // thousands separator.
  std::vector<std::vector<std::string>> messages{};
  int closeRequests = 0;
  // True when the conversion fails before anything is written: every file of the folder, the
  // encoded files included, keeps its bytes. Otherwise only the encoded files made from a source
  // may change.
  bool dataUnchanged = false;
  bool needsNonRoot = false;  // root reads a file whatever its permissions
  // Pieces of which at least one must occur in the error's text (besides the file and line).
  std::vector<std::string> errorMentions{};
  std::function<void(const WordStore&, const fs::path& dir)> check{};
};

// The encoded form of ISO 8859-1 lines, each ended by CR LF; written here so that the inputs do
// not depend on the codec under test.
inline std::string Hex(const std::vector<std::string>& lines) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (const std::string& line : lines) {
    for (unsigned char c : line) {
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    }
    out += "\r\n";
  }
  return out;
}

// `text` as UTF-16 with the low byte first, each byte one character (ISO 8859-1).
inline std::string Utf16Le(const std::string& text) {
  std::string out;
  for (const char c : text) {
    out += c;
    out += '\0';
  }
  return out;
}

inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

// A small valid folder: 2 words, 2 sound groups, 2 places. Cases replace one file of it.
inline const std::string kWordSource =
    CrLf({"kop;a;b;c;d;e;f;g;h;i;j", "doa;;;;doas;;doane;;;dood;", "kloa;;;;;;;;;klaar;"});
inline const std::string kSoundSource = CrLf({"**", "oa", "ao", "**", "ie"});
inline const std::string kPlaceSource = CrLf({"Brimmel;Brummel", "Echt;Ech"});

inline void PutSampleSources(const fs::path& dir) {
  WriteBytes(dir / kWordSourceName, kWordSource);
  WriteBytes(dir / kSoundSourceName, kSoundSource);
  WriteBytes(dir / kPlaceSourceName, kPlaceSource);
}

inline std::string Repeat(int count, const std::function<std::string(int)>& line) {
  std::string out;
  for (int i = 1; i <= count; ++i) out += line(i) + "\r\n";
  return out;
}

inline std::string Text(const ShortString<10>& s) { return std::string(s.View()); }
inline std::string Text(const ShortString<20>& s) { return std::string(s.View()); }
inline std::string Text(const ShortString<50>& s) { return std::string(s.View()); }
inline std::string Text(const ShortString<100>& s) { return std::string(s.View()); }

// A temporary folder holding "data" (the data folder) and "outside" (a neighbour that only links
// point into).
class TempRoot {
 public:
  TempRoot() {
    fs::create_directory(Data());
    fs::create_directory(Outside());
  }

  const fs::path& Root() const { return root_.path(); }
  fs::path Data() const { return root_ / "data"; }
  fs::path Outside() const { return root_ / "outside"; }

 private:
  TempDir root_;
};

// Every entry under `root` with what it is: a folder, a link with its target, or a file with its
// bytes. Entries of the data folder whose first name is in `skip` are left out.
inline std::map<std::string, std::string> Snapshot(const fs::path& root,
                                                   const std::vector<std::string>& skip) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const fs::path rel = e.path().lexically_relative(root);
    auto it = rel.begin();
    if (*it == "data" && ++it != rel.end() &&
        std::find(skip.begin(), skip.end(), it->string()) != skip.end()) {
      continue;
    }
    std::string& what = out[rel.string()];
    if (e.is_symlink()) {
      what = "link " + fs::read_symlink(e.path()).string();
    } else if (e.is_directory()) {
      what = "folder";
    } else if (!e.is_regular_file()) {
      what = "special file";
    } else {
      std::ifstream in(e.path(), std::ios::binary);
      what = in ? "file " + std::string(std::istreambuf_iterator<char>(in), {})
                : "unreadable file of " + std::to_string(e.file_size()) + " bytes";
    }
  }
  return out;
}

// The paths that are new, gone or different in `after`.
inline std::vector<std::string> Changes(const std::map<std::string, std::string>& before,
                                        const std::map<std::string, std::string>& after) {
  std::vector<std::string> out;
  for (const auto& [path, what] : before) {
    auto it = after.find(path);
    if (it == after.end())
      out.push_back("gone: " + path);
    else if (it->second != what)
      out.push_back("changed: " + path);
  }
  for (const auto& [path, what] : after) {
    if (!before.count(path)) out.push_back("new: " + path);
  }
  return out;
}

// The encoded files that loading may rewrite: those whose source is there as a file.
inline std::vector<std::string> RewritableFiles(const fs::path& dir, const BrokenDataCase& c) {
  std::vector<std::string> out;
  if (c.dataUnchanged) return out;
  const std::pair<const char*, const char*> pairs[] = {{kWordSourceName, kWordFileName},
                                                       {kSoundSourceName, kSoundFileName},
                                                       {kPlaceSourceName, kPlaceFileName}};
  for (const auto& [source, target] : pairs) {
    if (fs::is_regular_file(dir / source)) out.push_back(target);
  }
  return out;
}

// `text` with the thousands separators between digits taken out ("15.000" and "15 000" become
// "15000"), so that a capacity can be looked for whatever its notation.
inline std::string JoinDigitGroups(const std::string& text) {
  auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::size_t width = text.compare(i, 2, "\xC2\xA0") == 0       ? 2
                        : text.compare(i, 3, "\xE2\x80\xAF") == 0 ? 3
                        : (text[i] == '.' || text[i] == ' ')      ? 1
                                                                  : 0;
    if (width > 0 && i > 0 && digit(i - 1) && digit(i + width)) {
      i += width - 1;
      continue;
    }
    out += text[i];
  }
  return out;
}

inline bool MessageHas(const std::string& message, const std::vector<std::string>& pieces) {
  const std::string joined = JoinDigitGroups(message);
  for (const std::string& piece : pieces) {
    if (joined.find(piece) == std::string::npos) return false;
  }
  return true;
}

inline std::string Readable(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) out += "\n  [" + t + "]";
  return out;
}

inline bool IsRegularFileHere(const fs::path& path) {
  return fs::is_regular_file(fs::symlink_status(path));
}

// The data folder that a case fills, and the folder beside it for the targets of links.
using Dir = const fs::path&;

// An encoded word file that loading must leave as it is.
inline const std::string kOldWords = Hex({"kop", "oud;;;;;;;;;oud;"});

// Encoded files whose lines cannot be decoded, or decode in an unusual way.
inline std::vector<BrokenDataCase> EncodedLineCases() {
  return {
      {.name = "PairNotHexInWordFile",
       .setup =
           [](Dir d, Dir) {
             WriteBytes(d / kSoundSourceName, kSoundSource);
             WriteBytes(d / kPlaceSourceName, kPlaceSource);
             WriteBytes(d / kWordFileName, Hex({"kop", "doa;;;;;;;;;dood;"}) + "646F4G61\r\n" +
                                               Hex({"kloa;;;;;;;;;klaar;"}));
           },
       .words = 1,
       .places = 2,
       .groups = 2,
       .failure = Failure::Conversion,
       .errorFile = kWordFileName,
       .errorLine = 3},
      {.name = "PairNotHexInPlaceFileLeavesLaterTablesEmpty",
       .setup =
           [](Dir d, Dir) {
             WriteBytes(d / kWordSourceName, kWordSource);
             WriteBytes(d / kSoundSourceName, kSoundSource);
             WriteBytes(d / kPlaceFileName, Hex({"Brimmel;Brummel"}) + "4563 6874\r\n");
           },
       .places = 1,
       .failure = Failure::Conversion,
       .errorFile = kPlaceFileName,
       .errorLine = 2},
      {.name = "NulByteInEncodedFile",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             fs::remove(d / kPlaceSourceName);
             WriteBytes(d / kPlaceFileName, Hex({"a;b"}) + std::string("41\0"
                                                                       "42\r\n",
                                                                       7));
           },
       .places = 1,
       .failure = Failure::Conversion,
       .errorFile = kPlaceFileName,
       .errorLine = 2},
      {.name = "OddNumberOfDigits",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             fs::remove(d / kPlaceSourceName);
             WriteBytes(d / kPlaceFileName, "41423B78797\r\n" + Hex({"Echt;Ech"}));
           },
       .words = 2,
       .places = 2,
       .groups = 2,
       .check =
           [](const WordStore& s, Dir) {
             EXPECT_EQ(Text(s.places[1].dutchName), "AB");
             EXPECT_EQ(Text(s.places[1].dialectName), "xy");
           }},
      {.name = "CtrlZInEncodedFile",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             fs::remove(d / kPlaceSourceName);
             WriteBytes(d / kPlaceFileName, Hex({"Brimmel;Brummel"}) + "\x1a" + Hex({"Echt;Ech"}));
           },
       .words = 2,
       .places = 1,
       .groups = 2},
      {.name = "CrOnlyLineEndsInEncodedFile",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             fs::remove(d / kPlaceSourceName);
             WriteBytes(d / kPlaceFileName, "4142\r3B43\r");
           },
       .words = 2,
       .places = 1,
       .groups = 2,
       .check =
           [](const WordStore& s, Dir) {
             EXPECT_EQ(Text(s.places[1].dutchName), "AB");
             EXPECT_EQ(Text(s.places[1].dialectName), "C");
           }},
  };
}

// Odd bytes, line ends and empty files among the sources.
inline std::vector<BrokenDataCase> SourceLineCases() {
  return {
      {.name = "LineOfOneMegabyte",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kPlaceSourceName,
                        "Echt;" + std::string(1 << 20, 'b') + "\r\nBrimmel;Brummel\r\n");
             WriteBytes(d / kWordSourceName, "kop\r\n" + std::string(1 << 20, 'w') + "\r\n");
           },
       .words = 1,
       .places = 2,
       .groups = 2,
       .check =
           [](const WordStore& s, Dir) {
             EXPECT_EQ(Text(s.places[1].dialectName), std::string(100, 'b'));
             EXPECT_EQ(Text(s.words[1].form3), std::string(50, 'w'));
             EXPECT_EQ(Text(s.words[1].headword), "");
           }},
      // A NUL is no text: it is left out of what is loaded, and the start says where it stood.
      {.name = "NulBytesInSource",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kPlaceSourceName, std::string("a\0b;c\0d\r\nEcht;Ech\r\n", 19));
           },
       .words = 2,
       .places = 2,
       .groups = 2,
       .messages = {{"\"plaatsnamen.csv\"", "regel 1", "NUL", "weggelaten"}},
       .check =
           [](const WordStore& s, Dir) {
             EXPECT_EQ(Text(s.places[1].dutchName), "ab");
             EXPECT_EQ(Text(s.places[1].dialectName), "cd");
           }},
      {.name = "NulPairInEncodedFile",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             fs::remove(d / kPlaceSourceName);
             WriteBytes(d / kPlaceFileName, "4100423B43\r\n");
           },
       .words = 2,
       .places = 1,
       .groups = 2,
       .check = [](const WordStore& s, Dir) { EXPECT_EQ(Text(s.places[1].dutchName), "AB"); }},
      {.name = "CtrlZInSource",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kPlaceSourceName,
                        "Brimmel;Brummel\r\nEcht;Ech\r\n\x1aSusteren;Z\xF6stere\r\n");
           },
       .words = 2,
       .places = 2,
       .groups = 2},
      {.name = "CrOnlyLineEndsInSource",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kPlaceSourceName, "Brimmel;Brummel\rEcht;Ech\r");
           },
       .words = 2,
       .places = 1,
       .groups = 2,
       .check =
           [](const WordStore& s, Dir) {
             EXPECT_EQ(Text(s.places[1].dutchName), "Brimmel");
             EXPECT_EQ(Text(s.places[1].dialectName), "BrummelEcht;Ech");
           }},
      {.name = "WordFileOfOnlyAHeader",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kWordSourceName, "kop;a;b;c\r\n");
           },
       .words = 0,
       .places = 2,
       .groups = 2,
       .messages = {{"\"woordenboek.csv\" is niet leeg", "geen enkel woord"}}},
      // Lines that end in CR alone read as one line, the header: the start says why nothing loads.
      {.name = "WordFileWithCrAloneLineEnds",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kWordSourceName, "kop\rhoes;;;;;;;;;huis;\rkat;;;;;;;;;kat;\r");
           },
       .words = 0,
       .places = 2,
       .groups = 2,
       .messages = {{"\"woordenboek.csv\"", "geen enkel woord", "CR alleen"}}},
      // An empty source is one empty line: an empty place, and an empty sound-group line before any
      // marker, which carries nothing and is not worth a message.
      {.name = "EmptySources",
       .setup =
           [](Dir d, Dir) {
             WriteBytes(d / kWordSourceName, "");
             WriteBytes(d / kSoundSourceName, "");
             WriteBytes(d / kPlaceSourceName, "");
           },
       .places = 1,
       .check =
           [](const WordStore& s, Dir) {
             EXPECT_EQ(Text(s.places[1].dutchName), "");
             EXPECT_EQ(Text(s.places[1].dialectName), "");
           }},
      {.name = "EmptyEncodedFiles",
       .setup =
           [](Dir d, Dir) {
             WriteBytes(d / kWordFileName, "");
             WriteBytes(d / kSoundFileName, "");
             WriteBytes(d / kPlaceFileName, "");
           },
       .places = 1},
  };
}

// Sources in UTF-8 and in Windows-1252, and characters the store cannot hold.
inline std::vector<BrokenDataCase> CodePageCases() {
  return {
      // A source that is not valid UTF-8 is read as Windows-1252 even where parts of it look like
      // UTF-8: every byte is one character.
      // Each line is UTF-8 or Windows-1252 on its own, so both keep their accents.
      {.name = "InvalidUtf8LinesBesideUtf8Lines",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kPlaceSourceName, "Caf\xC3\xA9;Kaf\xC3\xA9\r\nEcht\xE9;Ech\r\n");
           },
       .words = 2,
       .places = 2,
       .groups = 2,
       .check =
           [](const WordStore& s, Dir) {
             EXPECT_EQ(Text(s.places[1].dutchName), "Caf\xE9");
             EXPECT_EQ(Text(s.places[2].dutchName), "Echt\xE9");
           }},
      {.name = "Utf8WithByteOrderMark",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kPlaceSourceName,
                        "\xEF\xBB\xBF"
                        "Caf\xC3\xA9;Kaf\xC3\xA9\r\n");
           },
       .words = 2,
       .places = 1,
       .groups = 2,
       .check =
           [](const WordStore& s, Dir) {
             EXPECT_EQ(Text(s.places[1].dutchName), "Caf\xE9");
             EXPECT_EQ(Text(s.places[1].dialectName), "Kaf\xE9");
           }},
      // A character that Windows-1252 cannot hold is "?" in the encoded line; the rest loads.
      {.name = "CharacterBeyondWindows1252BecomesQuestionMark",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kWordSourceName,
                        "kop\r\nlach \xF0\x9F\x98\x80;;;;;;;;;lachen;\r\nprijs;;;;;;;;;tien "
                        "\xE2\x82\xAC;\r\n");
           },
       .words = 2,
       .places = 2,
       .groups = 2,
       .messages = {{kWordSourceName, "regel 2", "U+1F600"}},
       .check =
           [](const WordStore& s, Dir) {
             EXPECT_EQ(Text(s.words[1].headword), "lach ?");
             EXPECT_EQ(Text(s.words[2].dutch), "tien \x80");
           }},
      // A byte-order mark before text that is not UTF-8 is three characters of the header line.
      {.name = "ByteOrderMarkBeforeInvalidUtf8IsWindows1252",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kWordSourceName, "\xEF\xBB\xBFkop\r\nfout\xE9;;;;;;;;;x;\r\n");
           },
       .words = 1,
       .places = 2,
       .groups = 2,
       .check = [](const WordStore& s, Dir) { EXPECT_EQ(Text(s.words[1].headword), "fout\xE9"); }},
  };
}

// Files that hold more than the tables take.
inline std::vector<BrokenDataCase> CapacityCases() {
  return {
      {.name = "FieldsLongerThanCapacity",
       .setup =
           [](Dir d, Dir) {
             std::string line;
             for (char c = 'a'; c <= 'k'; ++c) line += std::string(300, c) + (c < 'k' ? ";" : "");
             WriteBytes(d / kWordSourceName, CrLf({"kop", line}));
             WriteBytes(d / kSoundSourceName, CrLf({"**", std::string(30, 'r')}));
             WriteBytes(d / kPlaceSourceName,
                        CrLf({std::string(300, 'p') + ";" + std::string(300, 'q')}));
           },
       .words = 1,
       .places = 1,
       .groups = 1,
       .check =
           [](const WordStore& s, Dir) {
             const WordEntry& w = s.words[1];
             EXPECT_EQ(Text(w.headword), std::string(50, 'a'));
             EXPECT_EQ(Text(w.column2), std::string(10, 'b'));
             EXPECT_EQ(Text(w.qualifier), std::string(20, 'c'));
             EXPECT_EQ(Text(w.form1), std::string(50, 'e'));
             EXPECT_EQ(Text(w.column9), std::string(10, 'i'));
             EXPECT_EQ(Text(w.dutch), std::string(50, 'j'));
             EXPECT_EQ(Text(w.form3), std::string(50, 'k'));
             EXPECT_EQ(Text(s.places[1].dutchName), std::string(100, 'p'));
             EXPECT_EQ(Text(s.places[1].dialectName), std::string(100, 'q'));
             EXPECT_EQ(Text(s.soundGroups.At(1, 1)), std::string(10, 'r'));
           }},
      {.name = "MoreThan15000Words",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kWordSourceName, "kop\r\n" + Repeat(kWordCapacity + 5, [](int i) {
                                               return Numbered("w", i, ";;;;;;;;;nl;");
                                             }));
           },
       .words = kWordCapacity,
       .places = 2,
       .groups = 2,
       .messages = {{"woordenboek", "15000", "woordenboek.csv, regel 15002"}},
       .check = [](const WordStore& s,
                   Dir) { EXPECT_EQ(Text(s.words[kWordCapacity].headword), "w15000"); }},
      {.name = "MoreThan25000Places",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kPlaceSourceName,
                        Repeat(kPlaceCapacity + 3, [](int i) { return Numbered("p", i, ";q"); }));
           },
       .words = 2,
       .places = kPlaceCapacity,
       .groups = 2,
       .messages = {{"plaatsnamen", "25000", "plaatsnamen.csv, regel 25001"}},
       .check = [](const WordStore& s,
                   Dir) { EXPECT_EQ(Text(s.places[kPlaceCapacity].dutchName), "p25000"); }},
      {.name = "MoreThan50SoundGroups",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kSoundSourceName,
                        Repeat(kGroupCapacity + 2, [](int i) { return Numbered("**\r\nm", i); }));
           },
       .words = 2,
       .places = 2,
       .groups = kGroupCapacity,
       .messages = {{"rijmwoorden", "50", "rijmwoorden.txt, regel 101"}},
       .check =
           [](const WordStore& s, Dir) {
             EXPECT_EQ(Text(s.soundGroups.At(kGroupCapacity, 1)), "m50");
             EXPECT_EQ(Text(s.soundGroups.At(kGroupCapacity, 2)), "");
           }},
      {.name = "MoreThan250MembersInAGroup",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kSoundSourceName, "**\r\n" + Repeat(kGroupSlots + 10, [](int i) {
                                                return Numbered("e", i);
                                              }) + "**\r\nie\r\n");
           },
       .words = 2,
       .places = 2,
       .groups = 2,
       .messages = {{"rijmwoorden", "250", "rijmwoorden.txt, regel 252"}},
       .check =
           [](const WordStore& s, Dir) {
             EXPECT_EQ(Text(s.soundGroups.At(1, kGroupSlots)), "e250");
             EXPECT_EQ(Text(s.soundGroups.At(2, 1)), "ie");
             EXPECT_EQ(Text(s.soundGroups.At(2, 2)), "");
           }},
      {.name = "MembersBeforeTheFirstMarker",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kSoundSourceName, CrLf({"aa", "bb", "**", "cc"}));
           },
       .words = 2,
       .places = 2,
       .groups = 1,
       .messages = {{"rijmwoorden.wbx", "rijmwoorden.txt, regel 1"}},
       .check =
           [](const WordStore& s, Dir) {
             EXPECT_EQ(Text(s.soundGroups.At(1, 1)), "cc");
             EXPECT_EQ(Text(s.soundGroups.At(1, 2)), "");
           }},
      // Every overflow of one file together still gives a single message.
      {.name = "EveryOverflowOfTheSoundFileAtOnce",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kSoundSourceName,
                        "vooraf\r\n" + Repeat(kGroupCapacity + 1, [](int) {
                          return "**\r\n" +
                                 Repeat(kGroupSlots + 1, [](int j) { return std::to_string(j); });
                        }));
           },
       .words = 2,
       .places = 2,
       .groups = kGroupCapacity,
       .messages = {{"rijmwoorden"}}},
  };
}

// Files that cannot be read, and folders where a file should be.
inline std::vector<BrokenDataCase> UnreadableAndFolderCases() {
  return {
      // A source that cannot be read leaves its encoded file there to be loaded.
      {.name = "UnreadableSourceKeepsOldEncodedFile",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kWordFileName, kOldWords);
             fs::permissions(d / kWordSourceName, fs::perms::none);
           },
       .words = 1,
       .places = 2,
       .groups = 2,
       .messages = {{"\"woordenboek.csv\" kan niet worden", "geen toegang",
                     "woordenboek.wbx is geladen"}},
       .needsNonRoot = true,
       .check = [](const WordStore&,
                   Dir d) { EXPECT_EQ(ReadBytes(d / kWordFileName), kOldWords); }},
      {.name = "UnreadableEncodedFile",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             fs::remove(d / kPlaceSourceName);
             WriteBytes(d / kPlaceFileName, Hex({"Echt;Ech"}));
             fs::permissions(d / kPlaceFileName, fs::perms::none);
           },
       .failure = Failure::Io,
       .errorFile = kPlaceFileName,
       .needsNonRoot = true},
      {.name = "FolderInPlaceOfEncodedFile",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             fs::remove(d / kWordSourceName);
             fs::create_directory(d / kWordFileName);
           },
       .places = 2,
       .groups = 2,
       .failure = Failure::Io,
       .errorFile = kWordFileName,
       .messages = {{"Brimmels woordenboek niet gevonden !"}},
       .closeRequests = 1},
      // An encoded file that cannot be written: its table is loaded straight from the source.
      {.name = "FolderInPlaceOfConvertedFile",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             fs::create_directory(d / kWordFileName);
           },
       .words = 2,
       .places = 2,
       .groups = 2,
       .messages = {{"\"woordenboek.wbx\" kan niet worden geschreven", "het is een map",
                     "woordenboek.csv", "rechtstreeks geladen"}},
       .check = [](const WordStore&, Dir d) { EXPECT_TRUE(fs::is_directory(d / kWordFileName)); }},
      // A source name that is there but is no file is an error naming it; its encoded file stays.
      {.name = "FolderInPlaceOfSource",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             fs::remove(d / kPlaceSourceName);
             fs::create_directory(d / kPlaceSourceName);
             WriteBytes(d / kPlaceFileName, Hex({"Echt;Ech"}));
           },
       .words = 2,
       .places = 1,
       .groups = 2,
       .messages = {{"\"plaatsnamen.csv\"", "het is een map", "plaatsnamen.wbx is geladen"}}},
      // A list saved as UTF-16 is never converted: the encoded file there is kept and loaded, and
      // without one nothing loads from it.
      {.name = "Utf16SourceKeepsOldEncodedFile",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kWordSourceName, "\xFF\xFE" + Utf16Le(kWordSource));
             WriteBytes(d / kWordFileName, kOldWords);
           },
       .words = 1,
       .places = 2,
       .groups = 2,
       .messages = {{"woordenboek.csv is opgeslagen als UTF-16; sla het op als UTF-8 of "
                     "Windows-1252",
                     "woordenboek.wbx is geladen"}},
       .check = [](const WordStore&,
                   Dir d) { EXPECT_EQ(ReadBytes(d / kWordFileName), kOldWords); }},
      {.name = "Utf16SourceWithoutEncodedFile",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             WriteBytes(d / kSoundSourceName, Utf16Le(kSoundSource));
           },
       .words = 2,
       .places = 2,
       .messages = {{"rijmwoorden.txt is opgeslagen als UTF-16; sla het op als UTF-8 of "
                     "Windows-1252",
                     "niets"}},
       .closeRequests = 1,
       .check = [](const WordStore&, Dir d) { EXPECT_FALSE(fs::exists(d / kSoundFileName)); }},
  };
}

// Symbolic and hard links in place of the data files.
inline std::vector<BrokenDataCase> LinkCases() {
  return {
      {.name = "SourceIsALink",
       .setup =
           [](Dir d, Dir o) {
             PutSampleSources(d);
             fs::remove(d / kPlaceSourceName);
             WriteBytes(o / "plaatsen.csv", kPlaceSource);
             fs::create_symlink("../outside/plaatsen.csv", d / kPlaceSourceName);
           },
       .words = 2,
       .places = 2,
       .groups = 2},
      {.name = "EncodedFileIsALink",
       .setup =
           [](Dir d, Dir o) {
             PutSampleSources(d);
             fs::remove(d / kPlaceSourceName);
             WriteBytes(o / "plaatsen.wbx", Hex({"Echt;Ech"}));
             fs::create_symlink("../outside/plaatsen.wbx", d / kPlaceFileName);
           },
       .words = 2,
       .places = 1,
       .groups = 2},
      {.name = "ConvertedFileIsALinkOutOfTheFolder",
       .setup =
           [](Dir d, Dir o) {
             PutSampleSources(d);
             WriteBytes(o / "oud.wbx", Hex({"oud;old"}));
             fs::create_symlink("../outside/oud.wbx", d / kPlaceFileName);
           },
       .words = 2,
       .places = 2,
       .groups = 2,
       .check = [](const WordStore&,
                   Dir d) { EXPECT_TRUE(IsRegularFileHere(d / kPlaceFileName)); }},
      {.name = "ConvertedFileIsADanglingLink",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             fs::create_symlink("../outside/nergens.wbx", d / kSoundFileName);
           },
       .words = 2,
       .places = 2,
       .groups = 2,
       .check = [](const WordStore&,
                   Dir d) { EXPECT_TRUE(IsRegularFileHere(d / kSoundFileName)); }},
      {.name = "ConvertedFileIsAHardLinkToAFileOutside",
       .setup =
           [](Dir d, Dir o) {
             PutSampleSources(d);
             WriteBytes(o / "oud.wbx", Hex({"oud;old"}));
             fs::create_hard_link(o / "oud.wbx", d / kPlaceFileName);
           },
       .words = 2,
       .places = 2,
       .groups = 2},
      {.name = "EncodedFileIsADanglingLink",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             fs::remove(d / kSoundSourceName);
             fs::create_symlink("../outside/nergens.wbx", d / kSoundFileName);
           },
       .places = 2,
       .failure = Failure::Io,
       .errorFile = kSoundFileName,
       .messages = {{"Rijmwoorden niet gevonden !"}},
       .closeRequests = 1},
  };
}

// Pipes in place of the data files: a pipe would block whoever opens it, and it is no data file.
inline std::vector<BrokenDataCase> PipeCases() {
  return {
      {.name = "PipeInPlaceOfEncodedFile",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             fs::remove(d / kSoundSourceName);
             mkfifo((d / kSoundFileName).c_str(), 0644);
           },
       .places = 2,
       .failure = Failure::Io,
       .errorFile = kSoundFileName,
       .messages = {{"Rijmwoorden niet gevonden !"}},
       .closeRequests = 1},
      {.name = "PipeInPlaceOfConvertedFile",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             mkfifo((d / kSoundFileName).c_str(), 0644);
           },
       .words = 2,
       .places = 2,
       .groups = 2,
       .messages = {{"\"rijmwoorden.wbx\" kan niet worden geschreven", "geen gewoon bestand",
                     "rijmwoorden.txt", "rechtstreeks geladen"}}},
      {.name = "PipeInPlaceOfSource",
       .setup =
           [](Dir d, Dir) {
             PutSampleSources(d);
             fs::remove(d / kPlaceSourceName);
             mkfifo((d / kPlaceSourceName).c_str(), 0644);
             WriteBytes(d / kPlaceFileName, Hex({"Echt;Ech"}));
           },
       .words = 2,
       .places = 1,
       .groups = 2,
       .messages = {{"\"plaatsnamen.csv\"", "geen gewoon bestand", "plaatsnamen.wbx is geladen"}}},
  };
}

// Every case of the groups above.
inline std::vector<BrokenDataCase> BrokenDataCases() {
  std::vector<BrokenDataCase> cases;
  for (auto group : {EncodedLineCases, SourceLineCases, CodePageCases, CapacityCases,
                     UnreadableAndFolderCases, LinkCases, PipeCases}) {
    for (BrokenDataCase& c : group()) cases.push_back(std::move(c));
  }
  return cases;
}

// Test names and failure reports show a case by its name.
inline void PrintTo(const BrokenDataCase& c, std::ostream* os) { *os << c.name; }

inline std::string CaseName(const ::testing::TestParamInfo<BrokenDataCase>& info) {
  return info.param.name;
}

}  // namespace zizu::test
