#pragma once

// A folder of plain sources with one planted fault per line, each with the finding that checking
// the sources must give for it, and lines that must give none. One table serves CheckSources
// (store_tests) and `zizu controleer` (cli_tests).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "store/store_loader.h"
#include "support/bytes.h"

namespace zizu::test {

struct SourceFaultCase {
  const char* file;  // the source the line goes into, after the lines of the cases before it
  std::string line;  // its bytes, without the line end
  std::string what;  // the finding it must give; "" for none
};

inline std::string Chars(std::size_t count, const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += text;
  return out;
}

// The word and sound files are UTF-8 (they hold a character beyond Windows-1252); the place file
// is Windows-1252 (it holds byte EB, ë, which is no UTF-8).
inline std::vector<SourceFaultCase> SourceFaultCases() {
  const char* w = kWordSourceName;
  const char* s = kSoundSourceName;
  const char* p = kPlaceSourceName;
  const std::string nl = "\"?\"";
  return {
      {w, "woord;soort;kwal;toev;v1;t1;v2;t2;k9;nl;v3", ""},  // the header is not checked
      {w, "hoes;zn;onz.;'t;hoezer;de;hoeske;'t;;huis;", ""},
      {w, "’t kreuts;zn;;;;;;;;kruis;", ""},  // a typographic character Windows-1252 holds
      {w, "", ""},
      {w, "hoond;zn;hond", "te weinig kolommen: 3 in plaats van 11"},
      {w, "kat",
       "te weinig kolommen: 1 in plaats van 11; de regel is korter dan 6 tekens en "
       "wordt niet geladen"},
      {w, "kat;zn;;;;;;;;kat;;extra",
       "te veel kolommen: 12 in plaats van 11; kolom 11 (vorm 3) krijgt de rest van de regel"},
      {w, Chars(45, "a") + Chars(6, "é") + ";zn;;;;;;;;nl;",
       "kolom 1 (woord) heeft 51 tekens, er passen er 50; bewaard wordt \"" + Chars(45, "a") +
           Chars(5, "é") + "\""},
      {w, "w;" + Chars(11, "s") + ";;;;;;;;nl;",
       "kolom 2 (soort) heeft 11 tekens, er passen er 10; bewaard wordt \"" + Chars(10, "s") +
           "\""},
      {w, "w;;" + Chars(21, "q") + ";;;;;;;nl;",
       "kolom 3 (kwalificatie) heeft 21 tekens, er passen er 20; bewaard wordt \"" +
           Chars(20, "q") + "\""},
      {w, "w;;;;;;;" + Chars(11, "t") + ";;nl;",
       "kolom 8 (toevoeging bij vorm 2) heeft 11 tekens, er passen er 10; bewaard wordt \"" +
           Chars(10, "t") + "\""},
      {w, "w;;;;;;;;;" + Chars(51, "n") + ";",
       "kolom 10 (Nederlands) heeft 51 tekens, er passen er 50; bewaard wordt \"" + Chars(50, "n") +
           "\""},
      {w, "w;;;;;;;;;nl;" + Chars(50, "v") + "’",
       "kolom 11 (vorm 3) heeft 51 tekens, er passen er 50; bewaard wordt \"" + Chars(50, "v") +
           "\""},
      {w, ";zn;;;;;;;;huis;", "kolom 1 (woord) is leeg"},
      {w, "hoes;zn;;;;;;;;;", "kolom 10 (Nederlands) is leeg"},
      {w, "kaas\xF0\x9F\x98\x80;zn;;;;;;;;kaas;",
       "teken \"\xF0\x9F\x98\x80\" (U+1F600) past niet in Windows-1252 en wordt " + nl},
      {s, "oa", "\"oa\" staat vóór de eerste groepsregel \"**\" en hoort bij geen klankgroep"},
      {s, "", ""},
      {s, "** oa-klank", ""},
      {s, "ao", ""},
      {s, "", ""},  // takes a slot, as the loading counts, and is no fault
      {s, "abcdefghijé",
       "uitgang \"abcdefghijé\" heeft 11 tekens, er passen er 10; bewaard wordt \"abcdefghij\""},
      {s, "o\xCE\xA9\xE2\x80\x8B",
       "tekens \"\xCE\xA9\" (U+03A9) en \"\xE2\x80\x8B\" (U+200B) passen niet in Windows-1252 en "
       "worden " +
           nl},
      {p, "Brimmel;Brummel", ""},
      {p, "Sittard", "te weinig kolommen: 1 in plaats van 2"},
      {p, ";Mestreech", "kolom 1 (Nederlandse naam) is leeg"},
      {p, "Maastricht;", "kolom 2 (naam in het dialect) is leeg"},
      {p, "Echt;Ech;Eecht",
       "te veel kolommen: 3 in plaats van 2; kolom 2 (naam in het dialect) krijgt de rest van de "
       "regel"},
      {p, Chars(101, "d") + ";x",
       "kolom 1 (Nederlandse naam) heeft 101 tekens, er passen er 100; bewaard wordt \"" +
           Chars(80, "d") + "…\""},  // a quote is cut at 80 characters
      {p, "x;" + Chars(99, "m") + "\xEB\xEB",
       "kolom 2 (naam in het dialect) heeft 101 tekens, er passen er 100; bewaard wordt \"" +
           Chars(80, "m") + "…\""},
  };
}

// Writes the sources of the table into `dir`, each line ended by CR LF.
inline void WriteSourceFaultCases(const std::filesystem::path& dir) {
  for (const char* file : {kWordSourceName, kSoundSourceName, kPlaceSourceName}) {
    std::string bytes;
    for (const SourceFaultCase& c : SourceFaultCases()) {
      if (std::string_view(c.file) == file) bytes += c.line + "\r\n";
    }
    WriteBytes(dir / file, bytes);
  }
}

// The findings the table's folder must give, in the order of the files, as lines of text
// ("woordenboek.csv, regel 5: ...").
inline std::vector<std::string> ExpectedFindingLines() {
  std::vector<std::string> out;
  for (const char* file : {kWordSourceName, kSoundSourceName, kPlaceSourceName}) {
    long line = 0;
    for (const SourceFaultCase& c : SourceFaultCases()) {
      if (std::string_view(c.file) != file) continue;
      ++line;
      if (!c.what.empty()) {
        out.push_back(std::string(file) + ", regel " + std::to_string(line) + ": " + c.what);
      }
    }
  }
  return out;
}

}  // namespace zizu::test
