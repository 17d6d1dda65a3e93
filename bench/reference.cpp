#include "reference.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "search/collation.h"
#include "search/rhyme_kinds.h"

namespace zizu::reference {

namespace {

bool Before(const std::u16string& a, const std::u16string& b) {
  return DutchCollation::Instance().Compare(a, b) < 0;
}

// The position of the first occurrence of `piece`; npos for none. An empty
// piece occurs nowhere.
std::size_t Pos(std::u16string_view text, std::u16string_view piece) {
  // find gives 0 for an empty piece, which BeginsWith would take as a match: without this line an
  // empty edit3 would match every word.
  if (piece.empty()) return std::u16string_view::npos;
  return text.find(piece);
}

bool Contains(std::u16string_view text, std::u16string_view piece) {
  return Pos(text, piece) != std::u16string_view::npos;
}

bool BeginsWith(std::u16string_view text, std::u16string_view piece) {
  return Pos(text, piece) == 0;
}

std::u16string UpperAscii(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'z') c -= 32;
  }
  return text;
}

std::u16string LowerAscii(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'A' && c <= u'Z') c += 32;
  }
  return text;
}

bool IsVowel(char16_t c) {
  static const std::u16string vowels =
      u"aeiou\u00E0\u00E1\u00E2\u00E4\u00E8\u00E9\u00EA\u00EB"
      u"\u00EC\u00ED\u00EE\u00EF\u00F2\u00F3\u00F4\u00F6\u00F9"
      u"\u00FA\u00FB\u00FC";
  return vowels.find(c) != std::u16string::npos;
}

bool NotIn(const PlainList& list, std::u16string_view text) {
  for (int i = list.Count() - 1; i >= 0; --i) {
    if (list.Get(i) == text) return false;
  }
  return true;
}

}  // namespace

// --- The list box
// ------------------------------------------------------------------------------

void PlainList::Put(int i, std::u16string text) { items_[i] = std::move(text); }

void PlainList::Delete(int i) {
  items_.erase(items_.begin() + i);
  itemIndex_ = -1;
}

void PlainList::Add(std::u16string text) {
  itemIndex_ = -1;
  if (!sorted_) {
    items_.push_back(std::move(text));
    return;
  }
  // std::move only casts here and insert takes a reference, so the text is still whole while
  // upper_bound reads it. The binary search needs the items in order, which Put does not keep up.
  items_.insert(std::upper_bound(items_.begin(), items_.end(), text, Before), std::move(text));
}

void PlainList::Clear() {
  items_.clear();
  itemIndex_ = -1;
}

void PlainList::SetSorted(bool on) {
  // A list already in sorted mode is not sorted again, even if Put has broken its order; switching
  // off and on again forces a new sort.
  if (on == sorted_) return;
  sorted_ = on;
  if (on) std::stable_sort(items_.begin(), items_.end(), Before);
}

// --- List operations
// ---------------------------------------------------------------------------

bool NotInLeftList(const PlainState& s, std::u16string_view text) {
  return NotIn(s.listBox1, text);
}

bool NotInRightList(const PlainState& s, std::u16string_view text) {
  return NotIn(s.listBox2, text);
}

void DedupeFromEnd(PlainList& list) {
  // Going backwards, a removal moves only items already compared. In a, b, b the step i = 2
  // removes the last b, then i = 1 compares b with a and keeps it.
  for (int i = list.Count() - 1; i >= 1; --i) {
    if (list.Get(i) == list.Get(i - 1)) list.Delete(i);
  }
}

void DedupeLeftList(PlainState& s) {
  s.listBox1.SetSorted(true);
  DedupeFromEnd(s.listBox1);
}

void DedupeRightList(PlainState& s) { DedupeFromEnd(s.listBox2); }

void omkeren(PlainState& s) {
  const int count = s.listBox1.Count();
  for (int i = 0; i < count; ++i) {
    std::u16string text = s.listBox1.Get(i);
    const std::size_t length = text.size();
    // Appends the characters back to front, then cuts off the original: "doa" grows to "doaaod"
    // and ends as "aod". k stops at 1 because an unsigned index cannot go below 0.
    for (std::size_t k = length; k >= 1; --k) text.push_back(text[k - 1]);
    text.erase(0, length);
    s.listBox1.Put(i, std::move(text));
  }
}

void ShowResultCount(PlainState& s) {
  const std::string digits = std::to_string(s.listBox1.Count());
  s.edit6 = u"[";
  s.edit6.append(digits.begin(), digits.end());
  s.edit6 += u']';
}

void SortByEnding(PlainState& s) {
  s.listBox1.SetSorted(true);
  omkeren(s);
  // The items were reversed in place while the mode was on, so only turning it off makes the next
  // SetSorted(true) sort them. The last step turns it off as well, or a later Add would search by
  // whole spelling in a list ordered by ending.
  s.listBox1.SetSorted(false);
  s.listBox1.SetSorted(true);
  omkeren(s);
  s.listBox1.SetSorted(false);
}

// --- Word lookup
// -------------------------------------------------------------------------------

void LookUp(PlainState& s) {
  s.edit4.clear();
  s.listBox1.SetSorted(true);
  s.edit3 = LowerAscii(s.edit3);
  s.listBox1.Clear();
  s.listBox2.Clear();
  const WordStore& store = s.store;
  if (Contains(s.comboBox1, u"Nederlands")) {
    for (int k = 1; k <= store.wordCount; ++k) {
      const std::u16string dutch = store.words[k].dutch.ToU16();
      if (BeginsWith(dutch, s.edit3) && NotInLeftList(s, dutch)) s.listBox1.Add(dutch);
    }
    for (int k = 1; k <= store.placeCount; ++k) {
      const std::u16string name = store.places[k].dutchName.ToU16();
      if (BeginsWith(UpperAscii(name), UpperAscii(s.edit3))) s.listBox1.Add(name);
    }
  }
  if (Contains(s.comboBox1, u"Brimmels")) {
    for (int k = 1; k <= store.wordCount; ++k) {
      const std::u16string headword = store.words[k].headword.ToU16();
      if (BeginsWith(headword, s.edit3)) s.listBox1.Add(headword);
    }
  }
  DedupeLeftList(s);
  for (int k = 1; k <= store.placeCount; ++k) {
    const std::u16string name = store.places[k].dialectName.ToU16();
    // These names come after the removal of duplicates, so one that equals a listed word stays as
    // a second line and is counted.
    if (BeginsWith(UpperAscii(name), UpperAscii(s.edit3))) s.listBox1.Add(name);
  }
  ShowResultCount(s);
}

// --- Rhyme search
// ------------------------------------------------------------------------------

namespace {

struct Request {
  int shift = 0;               // characters allowed after the ending, at most
  bool throughGroups = false;  // a dialect ending in a sound group stands for its whole group
  // Number of the sound group holding the typed text, from 1; 0 when there is none.
  int group = 0;
  std::u16string ending;
};

// The rule of each kind of rhyme, as described. The kinds by ear were never described: the
// reference has no rule for them, and the benchmarks time them without one.
Request RuleOf(RhymeKind kind) {
  Request request;
  switch (kind) {
    case RhymeKind::Exact:
      break;
    case RhymeKind::Sound:
      request.shift = 2;
      request.throughGroups = true;
      break;
    case RhymeKind::Full:
    case RhymeKind::Assonance:
    case RhymeKind::Consonance:
    case RhymeKind::Alliteration:
    case RhymeKind::Rich:
    case RhymeKind::Near:
      throw std::logic_error("de referentie kent alleen de beschreven soorten rijm");
  }
  return request;
}

// Tells whether the first occurrence of e in w leaves exactly n characters behind it. "doas" with
// "oa" and n = 1 gives 4 - 2 - 1 = 1, where "oa" stands. "papa" with "pa" and n = 0 gives 2, but
// the first "pa" is at 0, so it is refused. An empty e never matches.
bool EndsAtShift(std::u16string_view w, std::u16string_view e, int n) {
  const auto m = static_cast<long>(w.size());
  const auto length = static_cast<long>(e.size());
  if (m - n < length) return false;
  const std::size_t p = Pos(w, e);
  return p != std::u16string_view::npos && static_cast<long>(p) == m - length - n;
}

// Accepts a text that is not listed yet and, when the typed text starts with a vowel, has no vowel
// right before its first occurrence: "a" refuses "boa" because of the o. A text reached through
// another member of the sound group may not hold the typed text at all, and then passes.
bool RhymeCandidateFilter(const PlainState& s, const std::u16string& w) {
  if (!NotInLeftList(s, w)) return false;
  const std::u16string& t = s.edit4;
  if (t.empty() || !IsVowel(t[0])) return true;
  const std::size_t p = Pos(w, t);  // 0-based: position p + 1 counted from 1
  return p == std::u16string::npos || p == 0 || !IsVowel(w[p - 1]);
}

void TestDialectColumns(PlainState& s, std::u16string_view ending, int n) {
  for (int k = 1; k <= s.store.wordCount; ++k) {
    const WordEntry& entry = s.store.words[k];
    for (const std::u16string& column :
         {entry.headword.ToU16(), entry.form1.ToU16(), entry.form2.ToU16()}) {
      if (EndsAtShift(column, ending, n) && RhymeCandidateFilter(s, column)) s.listBox1.Add(column);
    }
  }
}

void DialectRhymeSearch(PlainState& s, Request& request) {
  if (!Contains(s.comboBox1, u"Brimmels")) return;
  request.group = 0;
  // Empty slots in the group table would equal an empty edit4.
  if (!s.edit4.empty()) {
    for (int i = 1; i <= s.store.groupCount; ++i) {
      for (int j = 1; j <= kGroupSlots; ++j) {
        // The scan goes on after a hit, so the last group holding the text counts.
        if (s.store.soundGroups.At(i, j).ToU16() == s.edit4) request.group = i;
      }
    }
  }
  request.ending = s.edit4;
  if (request.group != 0 && request.throughGroups) {
    for (int j = 1; j <= kGroupSlots; ++j) {
      const auto& slot = s.store.soundGroups.At(request.group, j);
      if (slot.Empty()) continue;
      request.ending = slot.ToU16();
      // Group members are tried at shift 0 only; in this function request.shift applies only when
      // the group path is not taken.
      TestDialectColumns(s, request.ending, 0);
    }
    return;
  }
  for (int n = request.shift; n >= 0; --n) TestDialectColumns(s, s.edit4, n);
}

void DutchRhymeSearch(PlainState& s, const Request& request, int n) {
  if (!Contains(s.comboBox1, u"Nederlands")) return;
  for (int k = 1; k <= s.store.wordCount; ++k) {
    const std::u16string dutch = s.store.words[k].dutch.ToU16();
    if (EndsAtShift(dutch, request.ending, n) && RhymeCandidateFilter(s, dutch))
      s.listBox1.Add(dutch);
  }
  for (int k = 1; k <= s.store.placeCount; ++k) {
    const std::u16string name = s.store.places[k].dutchName.ToU16();
    if (EndsAtShift(name, request.ending, n) && RhymeCandidateFilter(s, name)) s.listBox1.Add(name);
  }
}

}  // namespace

void SearchRhymes(PlainState& s) {
  s.edit3.clear();
  s.edit4 = LowerAscii(s.edit4);
  s.listBox1.Clear();
  s.listBox2.Clear();
  // The selector shows a kind's label; the table names the kind behind it.
  Request request = RuleOf(RhymeKindLabelled(s.comboBox3).value());
  DialectRhymeSearch(s, request);
  // DialectRhymeSearch may have left a group member in ending; the Dutch search uses the typed
  // text itself.
  request.ending = s.edit4;
  for (int n = request.shift; n >= 0; --n) DutchRhymeSearch(s, request, n);
  DedupeLeftList(s);
  SortByEnding(s);
  ShowResultCount(s);
}

// --- Translation lines
// -------------------------------------------------------------------------

namespace {

const std::u16string kDialectTag = u"\t(Brimmels)";

std::u16string DialectMainLine(const WordEntry& e) {
  std::u16string line = u"    " + e.headword.ToU16();
  if (!e.headwordAddition.Empty()) line += u", " + e.headwordAddition.ToU16();
  return line + u"   (" + e.qualifier.ToU16() + u")" + kDialectTag;
}

std::u16string FormLine(const std::u16string& label, const std::u16string& form,
                        const std::u16string& addition) {
  std::u16string line = u"        " + label + u": " + form;
  if (!addition.empty()) line += u", " + addition;
  return line + kDialectTag;
}

using PlaceName = decltype(&PlaceEntry::dutchName);  // one of a place's two names

// For every place whose name `from` is `clicked`: a separator, then its name
// `to` as a place line unless the right list holds that line already.
void AddPlaceLines(PlainState& s, const std::u16string& clicked, PlaceName from, PlaceName to) {
  for (int k = 1; k <= s.store.placeCount; ++k) {
    const PlaceEntry& place = s.store.places[k];
    if ((place.*from).ToU16() != clicked) continue;
    s.listBox2.Add(u"");
    const std::u16string line = u"    " + (place.*to).ToU16() + u"\t(Plaatsnaam)";
    if (NotInRightList(s, line)) s.listBox2.Add(line);
  }
}

void DutchToDialect(PlainState& s, const std::u16string& clicked) {
  if (!Contains(s.comboBox2, u"Brimmels") && !Contains(s.comboBox2, u"Alle")) return;
  for (int k = 1; k <= s.store.wordCount; ++k) {
    const WordEntry& e = s.store.words[k];
    if (e.dutch.ToU16() != clicked) continue;
    // column9 gets no line of its own, yet it opens the block: with both forms empty the two blank
    // lines meet and DedupeRightList makes them one.
    const bool formBlock = !e.form1.Empty() || !e.form2.Empty() || !e.column9.Empty();
    s.listBox2.Add(u"");
    s.listBox2.Add(DialectMainLine(e));
    if (formBlock) s.listBox2.Add(u"");
    if (!e.form1.Empty()) {
      const std::u16string addition = e.form1Addition.ToU16();
      s.listBox2.Add(FormLine(addition.empty() ? u"vervoeging 1   " : u"meervoud       ",
                              e.form1.ToU16(), addition));
    }
    if (!e.form2.Empty()) {
      const std::u16string addition = e.form2Addition.ToU16();
      s.listBox2.Add(FormLine(addition.empty() ? u"vervoeging 2   " : u"verkleinwoord",
                              e.form2.ToU16(), addition));
    }
    if (formBlock) s.listBox2.Add(u"");
    // Also merges the blank line closing the previous entry's block with the one opening this
    // entry. Place lines follow after the last call, so their separator can stand next to such a
    // blank line.
    DedupeRightList(s);
  }
  AddPlaceLines(s, clicked, &PlaceEntry::dutchName, &PlaceEntry::dialectName);
}

void DialectToDutch(PlainState& s, const std::u16string& clicked) {
  for (int k = 1; k <= s.store.wordCount; ++k) {
    const WordEntry& e = s.store.words[k];
    // clicked is never empty here, so an entry's empty forms cannot match it.
    if (e.headword.ToU16() != clicked && e.form1.ToU16() != clicked && e.form2.ToU16() != clicked &&
        e.form3.ToU16() != clicked)
      continue;
    const std::u16string line =
        u"    " + e.dutch.ToU16() + u"   (" + e.qualifier.ToU16() + u")\t(Nederlands)";
    if (NotInRightList(s, line)) {
      s.listBox2.Add(u"");
      s.listBox2.Add(line);
    }
  }
  AddPlaceLines(s, clicked, &PlaceEntry::dialectName, &PlaceEntry::dutchName);
}

}  // namespace

void ShowTranslation(PlainState& s) {
  s.listBox2.Clear();
  std::u16string clicked;
  for (int i = s.listBox1.Count() - 1; i >= 0; --i) {
    if (s.listBox1.Selected(i)) clicked = s.listBox1.Get(i);
  }
  // Nothing is selected, or the item is empty: going on would match every entry with an empty
  // column.
  if (clicked.empty()) return;
  if (Contains(s.comboBox1, u"Nederlands")) DutchToDialect(s, clicked);
  if (Contains(s.comboBox1, u"Brimmels")) DialectToDutch(s, clicked);
}

}  // namespace zizu::reference
