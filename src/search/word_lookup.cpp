#include "search/word_lookup.h"

#include "search/list_operations.h"
#include "search/text_match.h"

namespace zizu {

namespace {

using text_match::BeginsWith;
using text_match::BeginsWithUpperAscii;

void AddDutchWords(MainState& s, std::u16string_view typed) {
  const WordStore& store = s.store;
  for (int k = 1; k <= store.index; ++k) {
    const ShortString<50>& dutch = store.lijst[k].dutch;
    if (!BeginsWith(dutch.View(), typed)) continue;
    std::u16string text = dutch.ToU16();
    if (NotInLeftList(s, text)) s.listBox1.Add(std::move(text));
  }
}

void AddHeadwords(MainState& s, std::u16string_view typed) {
  const WordStore& store = s.store;
  for (int k = 1; k <= store.index; ++k) {
    const ShortString<50>& headword = store.lijst[k].headword;
    if (BeginsWith(headword.View(), typed)) s.listBox1.Add(headword.ToU16());
  }
}

// Place names match with the ASCII letters folded to upper case on both sides; they are listed
// as stored, with no membership test.
void AddPlaceNames(MainState& s, std::u16string_view upperTyped,
                   ShortString<100> PlaceEntry::*name) {
  const WordStore& store = s.store;
  for (int k = 1; k <= store.index4; ++k) {
    const ShortString<100>& text = store.lijst4[k].*name;
    if (BeginsWithUpperAscii(text.View(), upperTyped)) s.listBox1.Add(text.ToU16());
  }
}

}  // namespace

void Button9Click(MainState& s) {
  s.edit4.clear();
  if (s.repaintEdit4) s.repaintEdit4();
  s.listBox1.SetSorted(true);
  s.edit3 = LowerAscii(s.edit3);
  s.listBox1.Clear();
  s.listBox2.Clear();

  const std::u16string& typed = s.edit3;
  const std::u16string upperTyped = UpperAscii(typed);
  if (SelectorShows(s.comboBox1, kDutchPiece)) {
    AddDutchWords(s, typed);
    AddPlaceNames(s, upperTyped, &PlaceEntry::dutchName);
  }
  if (SelectorShows(s.comboBox1, kDialectPiece)) AddHeadwords(s, typed);
  DedupeLeftList(s);
  // Added after the de-duplication in both languages: a dialect name equal to a listed line
  // stands twice and is counted twice.
  AddPlaceNames(s, upperTyped, &PlaceEntry::dialectName);
  ShowResultCount(s);
}

void Edit3KeyPress(MainState& s, char16_t& key) {
  key = LowerAsciiKey(key);
  if (key == kEnterKey) {
    key = 0;
    Button9Click(s);
  }
}

}  // namespace zizu
