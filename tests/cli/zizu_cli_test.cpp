// zizu as a whole process: each test writes a small data folder and runs the built binary.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "store/line_codec.h"
#include "support/bytes.h"
#include "support/temp_dir.h"
#include "support/zizu_process.h"

namespace zizu {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;
using test::WriteBytes;
using test::ZizuRun;

class ZizuCliTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(data_); }

  // Runs zizu with `args` and --data on the test's data folder.
  ZizuRun Run(std::vector<std::string> args, bool withData = true) {
    if (withData) {
      args.push_back("--data");
      args.push_back(data_.string());
    }
    return test::RunZizu(args);
  }

  // Plain sources: five words, two sound groups, three places (one dialect name in UTF-8).
  void WriteSources() {
    WriteBytes(data_ / "woordenboek.csv",
               "trefwoord;k2;omschrijving;toev;vorm1;toev1;vorm2;toev2;k9;nederlands;vorm3\r\n"
               "hoes;;zn;'t;hoezer;de;hoeske;'t;;huis;\r\n"
               "goa;;ww;;gingk;;gegange;;;gaan;geit\r\n"
               "doa;;bw;;;;;;;daar;\r\n"
               "kroa;;zn;;kroaje;de;;;;kraai;\r\n"
               "blao;;bn;;;;;;;blauw;\r\n");
    WriteBytes(data_ / "rijmwoorden.txt", "**\noa\nao\n**\nie\n");
    WriteBytes(data_ / "plaatsnamen.csv",
               "Maastricht;Mestreech\nHeerlen;Heerle\nHulsberg;H\xC3\xB6lsberg\n");
  }

  test::TempDir root_;
  fs::path data_ = root_ / "data";
};

TEST_F(ZizuCliTest, InfoCountsWhatThePlainSourcesHold) {
  WriteSources();
  const ZizuRun r = Run({"info"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "woorden: 5\nplaatsnamen: 3\nklankgroepen: 2\nvormen: 10\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(ZizuCliTest, InfoLoadsEncodedFilesWithoutSources) {
  WriteBytes(data_ / "woordenboek.wbx",
             "not hexadecimal\r\n" +
                 HexEncodeLine(std::string_view("hoes;;zn;;hoezer;de;;;;huis;")) + "\r\n");
  WriteBytes(data_ / "rijmwoorden.wbx", HexEncodeLine(std::string_view("**")) + "\r\n");
  WriteBytes(data_ / "plaatsnamen.wbx", "\r\n");
  const ZizuRun r = Run({"info"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "woorden: 1\nplaatsnamen: 1\nklankgroepen: 1\nvormen: 2\n");
}

// A folder without lists says where zizu looked, by its full path, and how to give another one;
// without some of them, each missing one is named first, as the desktop program names it.
TEST_F(ZizuCliTest, AFolderWithoutListsSaysWhereZizuLooked) {
  const std::string full = fs::canonical(root_.path()).string() + "/data";
  const std::string looked = "zizu: gezocht in " + full + "; geef een map met --data MAP\n";
  const struct {
    const char* name;
    std::vector<const char*> files;
    std::string err;
  } cases[] = {
      {"none", {}, "zizu: geen woordenlijsten in " + full + "; geef een map met --data MAP\n"},
      {"only the words",
       {"woordenboek.csv"},
       "Rijmwoorden niet gevonden !\nPlaatsnamen bestand niet gevonden !\n" + looked},
      {"no rhymes",
       {"woordenboek.csv", "plaatsnamen.wbx"},
       "Rijmwoorden niet gevonden !\n" + looked},
  };
  for (const auto& c : cases) {
    fs::remove_all(data_);
    fs::create_directory(data_);
    for (const char* file : c.files) WriteBytes(data_ / file, "");
    for (const std::string& dir : {data_.string(), data_.string() + "/", std::string("data")}) {
      // A relative --data, from the folder above it, is named by its full path too.
      const ZizuRun r = test::RunZizu({"info", "--data", dir}, root_.path());
      EXPECT_EQ(r.exitCode, 1) << c.name;
      EXPECT_EQ(r.out, "") << c.name;
      EXPECT_EQ(r.err, c.err) << c.name << ", --data " << dir;
    }
  }
  // Without --data: the working folder.
  const ZizuRun r = test::RunZizu({"zoek", "kaas"}, data_);
  EXPECT_EQ(r.err, "Rijmwoorden niet gevonden !\n" + looked);
}

// Output that cannot be written (a full disk) is said, by every command alike.
TEST_F(ZizuCliTest, AFailedWriteIsSaid) {
  WriteSources();
  const std::vector<std::string> toFullDisk = {"sh", "-c", "exec \"$@\" >/dev/full", "sh"};
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"--version"}, {"info", "--data", data_.string()}}) {
    const ZizuRun r = test::RunZizu(args, {}, toFullDisk);
    EXPECT_EQ(r.exitCode, 1) << args[0];
    EXPECT_EQ(r.err, "De uitvoer kon niet geschreven worden.\n") << args[0];
  }
}

TEST_F(ZizuCliTest, UndecodableLineFailsTheLoading) {
  WriteSources();
  fs::remove(data_ / "woordenboek.csv");
  WriteBytes(data_ / "woordenboek.wbx", "kopregel\r\nZZ\r\n");
  const ZizuRun r = Run({"zoek", "huis"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("woordenboek.wbx"), std::string::npos) << r.err;
}

TEST_F(ZizuCliTest, WrongUsageExitsWithTwo) {
  WriteSources();
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"zoeken", "huis"},
      {"zoek"},
      {"zoek", "huis", "hoes"},
      {"zoek", "huis", "--klank"},
      {"zoek", "huis", "--soort", "klank"},
      {"rijm", "oa", "--soort", "Klank rijm"},
      {"rijm", "oa", "--soort"},
      {"rijm", "oa", "--kopie"},
      {"info", "--taal", "brimmels"},
      {"zoek", "huis", "--taal", "duits"},
      {"zoek", "huis", "--taal"},
      {"zoek", "huis", "--onbekend"},
      {"zoek", "hu\xFFis"},
      {"vertaal", "\xC3"},
  };
  for (const auto& args : cases) {
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    const ZizuRun r = Run(args, false);
    EXPECT_EQ(r.exitCode, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    EXPECT_NE(r.err.find("Gebruik: zizu"), std::string::npos) << shown;
  }
}

TEST_F(ZizuCliTest, HelpAndVersion) {
  const ZizuRun help = Run({"--help"}, false);
  EXPECT_EQ(help.exitCode, 0);
  for (const char* word :
       {"zoek", "rijm", "vertaal", "info", "--taal", "--soort", "--klank", "--kopie", "--data",
        "zizu vertaal huis --kopie", "    exact   ", "    klank   ", "    volrijm   ",
        "    klinkerrijm ", "    medeklinkerrijm\n", "    beginrijm   ", "    rijk   ",
        "    bijna   "}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
  const ZizuRun version = Run({"--version"}, false);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "zizu 6.26\n");
}

TEST_F(ZizuCliTest, Zoek) {
  WriteSources();
  EXPECT_EQ(Run({"zoek", "hu"}).out, "huis\nHulsberg\n");
  // Dialect place names are found in both languages.
  EXPECT_EQ(Run({"zoek", "MES"}).out, "Mestreech\n");
  // The typed text is lower-cased; place names match without regard to ASCII case only.
  const ZizuRun dialect = Run({"zoek", "H", "--taal", "brimmels"});
  EXPECT_EQ(dialect.exitCode, 0) << dialect.err;
  EXPECT_EQ(dialect.out, "Heerle\nhoes\nH\xC3\xB6lsberg\n");
  EXPECT_EQ(Run({"zoek", "ho", "--taal", "brimmels"}).out, "hoes\n");
  EXPECT_EQ(Run({"zoek", "xyz"}).out, "");
}

TEST_F(ZizuCliTest, Rijm) {
  WriteSources();
  const ZizuRun exact = Run({"rijm", "oa", "--taal", "brimmels"});
  EXPECT_EQ(exact.exitCode, 0) << exact.err;
  EXPECT_EQ(exact.out, "doa\ngoa\nkroa\n");
  // "oa" is in the first sound group, whose other member "ao" brings in "blao".
  EXPECT_EQ(Run({"rijm", "oa", "--taal=brimmels", "--klank"}).out, "doa\ngoa\nkroa\nblao\n");
  EXPECT_EQ(Run({"rijm", "aa", "--klank"}).out, "kraai\ngaan\ndaar\n");
  // --klank is --soort klank; --soort exact is the default.
  EXPECT_EQ(Run({"rijm", "oa", "--soort", "klank", "--taal=brimmels"}).out,
            "doa\ngoa\nkroa\nblao\n");
  EXPECT_EQ(Run({"rijm", "aa", "--soort=exact"}).out, Run({"rijm", "aa"}).out);
}

// The kinds by ear: the word itself and its own forms left out, "ao" heard as "oa", the lines in
// the list's order; no suggestions when they find nothing.
TEST_F(ZizuCliTest, RijmByEar) {
  WriteSources();
  const ZizuRun full = Run({"rijm", "goa", "--taal", "brimmels", "--soort", "volrijm"});
  EXPECT_EQ(full.exitCode, 0) << full.err;
  EXPECT_EQ(full.out, "doa\nkroa\nblao\n");
  EXPECT_EQ(Run({"rijm", "daar", "--soort=klinkerrijm"}).out, "gaan\n");
  EXPECT_NE(Run({"rijm", "uiz"}).err, "");
  for (const auto& [kind, typed] : {std::pair{"volrijm", "uiz"}, std::pair{"klinkerrijm", "oek"}}) {
    const ZizuRun none = Run({"rijm", typed, "--soort", kind});
    EXPECT_EQ(none.exitCode, 0) << kind;
    EXPECT_EQ(none.out + none.err, "") << kind;
  }
}

TEST_F(ZizuCliTest, VertaalPrintsTheRightListLines) {
  WriteSources();
  const ZizuRun r = Run({"vertaal", "huis"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out,
            "\n"
            "    hoes, 't   (zn)\t(Brimmels)\n"
            "\n"
            "        meervoud       : hoezer, de\t(Brimmels)\n"
            "        verkleinwoord: hoeske, 't\t(Brimmels)\n"
            "\n");
  EXPECT_EQ(Run({"vertaal", "geit", "--taal", "brimmels"}).out,
            "\n    gaan   (ww)\t(Nederlands)\n");
  EXPECT_EQ(Run({"vertaal", "H\xC3\xB6lsberg", "--taal", "brimmels"}).out,
            "\n    Hulsberg\t(Plaatsnaam)\n");
  EXPECT_EQ(Run({"vertaal", "onbekend"}).out, "");
}

TEST_F(ZizuCliTest, VertaalKopiePrintsWhatCtrlCCopies) {
  WriteSources();
  const ZizuRun r = Run({"vertaal", "huis", "--kopie"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "\nhoes, 't\n\nhoezer, de\nhoeske, 't\n\n");
  EXPECT_EQ(Run({"vertaal", "gaan", "--kopie"}).out, "\ngoa\n\ngingk\ngegange\n\n");
}

// A word list saved as UTF-8 or as Windows-1252 keeps its ’ and €: both give the same encoded
// file, and the words are found and translated with them.
TEST_F(ZizuCliTest, WordListsInUtf8AndWindows1252LoadAlike) {
  WriteSources();
  const std::string lists[] = {
      "kop\r\nd\xE2\x80\x99r huus;;\xE2\x82\xAC 5;;;;;;;het huis;\r\n",
      "kop\r\nd\x92r huus;;\x80 5;;;;;;;het huis;\r\n",
  };
  std::vector<std::string> encoded;
  for (const std::string& list : lists) {
    WriteBytes(data_ / "woordenboek.csv", list);
    const ZizuRun found = Run({"zoek", "d", "--taal", "brimmels"});
    EXPECT_EQ(found.exitCode, 0) << found.err;
    EXPECT_EQ(found.err, "");
    EXPECT_EQ(found.out, "d\xE2\x80\x99r huus\n");
    EXPECT_EQ(Run({"vertaal", "d\xE2\x80\x99r huus", "--taal", "brimmels"}).out,
              "\n    het huis   (\xE2\x82\xAC 5)\t(Nederlands)\n");
    encoded.push_back(ReadBytes(data_ / "woordenboek.wbx"));
  }
  EXPECT_EQ(encoded[0], encoded[1]);
  EXPECT_NE(encoded[0].find("\r\n6492722068757573"), std::string::npos) << encoded[0];
}

// A character that Windows-1252 cannot hold is reported on standard error; the rest loads.
TEST_F(ZizuCliTest, StrayCharacterIsReportedAndEverythingElseLoads) {
  WriteSources();
  WriteBytes(data_ / "woordenboek.csv",
             "kop\r\nlach \xF0\x9F\x98\x80;;;;;;;;;lachen;\r\nhoes;;zn;;;;;;;huis;\r\n");
  const ZizuRun r = Run({"info"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, 11), "woorden: 2\n") << r.out;
  for (const char* piece : {"woordenboek.csv", "regel 2", "U+1F600"}) {
    EXPECT_NE(r.err.find(piece), std::string::npos) << piece << "\n" << r.err;
  }
  EXPECT_EQ(Run({"zoek", "l", "--taal", "brimmels"}).out, "lach ?\n");
}

}  // namespace
}  // namespace zizu
