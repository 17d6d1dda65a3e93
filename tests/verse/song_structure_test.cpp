#include "verse/song_structure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/code_page.h"

namespace zizu {
namespace {

std::u16string U16(const char* utf8) {
  std::u16string text;
  EXPECT_TRUE(Utf8ToU16(utf8, text)) << utf8;
  return text;
}

TEST(SongStructureTest, KindsOfLines) {
  const struct {
    const char* line;
    SongLineKind kind;
  } cases[] = {
      {"", SongLineKind::Blank},
      {"  -- ", SongLineKind::Blank},
      {"[Refrein]", SongLineKind::Label},
      {" [Couplet 2] ", SongLineKind::Label},
      {"(2x)", SongLineKind::Label},
      {"(refrein)", SongLineKind::Label},
      {"Refrein:", SongLineKind::Label},
      {"Couplet 3:", SongLineKind::Label},
      {"Brug", SongLineKind::Label},
      {"Am G7 C", SongLineKind::Chords},
      {"| C/E  Fmaj7 | Dsus4 D |", SongLineKind::Chords},
      {"F#m7b5 B\u266D Cadd9 E7(#9)", SongLineKind::Chords},
      // lyrics that look a little like either
      {"(oh oh oh)", SongLineKind::Verse},
      {"[zo zeggen ze] en dan gaan we", SongLineKind::Verse},
      {"Refrein van mijn hart", SongLineKind::Verse},
      {"Zeg maar: ja", SongLineKind::Verse},
      {"Am ik dan gek", SongLineKind::Verse},
      {"De zon gaat onder", SongLineKind::Verse},
      {"Ach", SongLineKind::Verse},
      {"Dan", SongLineKind::Verse},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(KindOfLine(U16(c.line)), c.kind);
  }
  for (const char* chord : {"C", "Am", "G7", "C/E", "Fmaj7", "Dsus4", "Bb", "Ebm", "Cdim", "A+"})
    EXPECT_TRUE(IsChordName(U16(chord))) << chord;
  for (const char* word : {"Ach", "Dan", "c", "H7", "Am/", "Gx", "Em/x"})
    EXPECT_FALSE(IsChordName(U16(word))) << word;
}

// The chorus: under a label that names it (in the stanza or in a label-only stanza right
// before), else a stanza that comes back word for word.
TEST(SongStructureTest, Choruses) {
  const struct {
    const char* name;
    const char* text;
    std::vector<bool> chorus;
  } cases[] = {
      {"labelled",
       "[Couplet 1]\nEen\ntwee\n\n[Refrein]\nDrie\nvier\n\nEen\nvijf\n",
       {false, true, false}},
      {"label before", "Een\ntwee\n\nRefrein:\n\nDrie\nvier\n", {false, false, true}},
      {"repeated",
       "Een\ntwee\n\nDrie, vier!\nvijf\n\nZes\nzeven\n\ndrie vier\nVijf\n",
       {false, true, false, true}},
      {"no chorus", "Een\ntwee\n\nDrie\nvier\n", {false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SongStructure song = SongStructureOf(U16(c.text));
    std::vector<bool> chorus;
    for (const SongStanza& stanza : song.stanzas) chorus.push_back(stanza.chorus);
    EXPECT_EQ(chorus, c.chorus);
  }
  const SongStructure song = SongStructureOf(u"[Refrein]\nEen\n\nTwee");
  EXPECT_EQ(song.stanzaOf, (std::vector<std::size_t>{0, 0, kNoStanza, 1}));
  EXPECT_EQ(song.stanzas[1].firstLine, 3u);
  EXPECT_EQ(song.stanzas[1].lineCount, 1u);
}

// Letters over the whole song: labels and chords take none, a repeated line keeps its first
// letter but is not its own partner.
TEST(SongStructureTest, LettersOfASongWithAChorus) {
  const std::u16string text =
      u"[Couplet]\nAm C\nIk zag de zee\nen nacht\n\n[Refrein]\nwij lachen\nzo zacht\nwij lachen\n"
      u"zo zacht\n\nIk zag de zee\nop de rand\n";
  const SongStructure song = SongStructureOf(text);
  const std::vector<VerseLine> scheme =
      SongRhymeScheme(text, song, std::vector<Language>(20, Language::Dutch));
  std::vector<std::string> letters;
  for (const VerseLine& line : scheme) letters.push_back(U16ToUtf8(line.letter));
  EXPECT_EQ(letters, (std::vector<std::string>{"", "", "-", "A", "", "", "-", "A", "-", "A", "",
                                               "-", "-", ""}));
  EXPECT_FALSE(scheme[0].hasWords);
  EXPECT_EQ(scheme[0].syllables, 0);
  EXPECT_EQ(scheme[2].syllables, 4);
  EXPECT_TRUE(song.stanzas[1].chorus);
  EXPECT_EQ(song.firstSame[11], 2u);
}

}  // namespace
}  // namespace zizu
