#include "pad/stanza_metre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/code_page.h"

namespace zizu {
namespace {

// One stanza measured by itself, its label and chords left out of metre and form; a song's
// stanzas each in their own language, at their own places against a model.
TEST(StanzaMetreTest, MeasuresAStanzaAndASong) {
  const StanzaMeasure stanza = MeasureStanza(
      {u"[Refrein]", u"Zonneschijn en regenbogen", u"C G", u"kinderen die spelen gaan",
       u"lachend met hun blijde ogen", u"rennen ze de straat weer aan"},
      Language::Dutch);
  EXPECT_EQ(stanza.metre, Metre::Trochaic);
  EXPECT_EQ(stanza.form, u"4a 4B 4a 4B");
  EXPECT_EQ(stanza.lines[0].kind, SongLineKind::Label);
  EXPECT_EQ(stanza.lines[2].kind, SongLineKind::Chords);
  EXPECT_EQ(stanza.lines[0].pattern, u"");
  EXPECT_EQ(stanza.lines[1].pattern, u"\\x/ . \\x/x");
  EXPECT_EQ(stanza.lines[1].scan.beats, 4);
  EXPECT_EQ(VersePlaces(stanza), (std::vector<std::size_t>{1, 3, 4, 5}));

  const std::u16string text = u"Ich zeen dich\nmit d'r kirmes\n\nIk zie je\n";
  const SongMeasure song =
      MeasureSong(text, {Language::Dialect, Language::Dialect, Language::Dialect, Language::Dutch});
  ASSERT_EQ(song.stanzas.size(), 2u);
  EXPECT_EQ(song.stanzas[0].lines[0].pattern, u". / .");  // ich and dich weak in the dialect
  EXPECT_EQ(song.stanzas[1].lines[0].pattern, u". / .");
  EXPECT_EQ(song.stanzas[0].lines[1].pattern, u". . /x");  // d'r is sung: a weak syllable
  EXPECT_EQ(song.scheme[1].syllables, 4);
}

}  // namespace
}  // namespace zizu
