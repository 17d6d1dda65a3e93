#include "search/rhyme_search.h"

#include <algorithm>
#include <array>
#include <vector>

#include "search/list_operations.h"
#include "search/text_match.h"

namespace zizu {

namespace {

using text_match::EndsAt;
using text_match::Unit;

// True when the vowel rule drops `candidate` for the typed text: the typed text begins with a
// vowel and its first occurrence in the candidate has a vowel right before it.
template <typename CharT>
bool VowelRuleDrops(std::basic_string_view<CharT> candidate, std::u16string_view typed) {
  if (typed.empty() || !VowelSet(typed[0])) return false;
  const std::size_t at = text_match::Find(candidate, typed);
  return at != std::u16string_view::npos && at >= 1 && VowelSet(Unit(candidate[at - 1]));
}

// Adds a store text that passed the ending test when the candidate filter lets it in. The text is
// converted only here, for the few that reach this point.
void Offer(MainState& s, std::string_view stored) {
  if (VowelRuleDrops(stored, s.edit4)) return;
  std::u16string text = Cp1252ToU16(stored);
  if (RhymeCandidateFilter(s, text)) s.listBox1.Add(std::move(text));
}

// The dialect columns of one entry, in the order they are searched.
std::array<std::string_view, 3> DialectColumns(const WordEntry& entry) {
  return {entry.headword.View(), entry.form1.View(), entry.form2.View()};
}

// The highest-numbered group with a slot equal to the typed text, 0 for none.
int FindGroup(const WordStore& store, std::u16string_view typed) {
  int group = 0;
  for (int i = 1; i <= store.groupCount; ++i) {
    for (int j = 1; j <= kGroupSlots; ++j) {
      std::string_view slot = store.soundGroups.at(i, j).View();
      if (slot.size() == typed.size() && text_match::BeginsWith(slot, typed)) {
        group = i;
        break;
      }
    }
  }
  return group;
}

// Sound rhyme through a group: every dialect text that ends exactly in one of its members.
// Members are looked up by the text's last character instead of member by member; the order of
// the additions cannot show, since the filter's answer for a text does not depend on which member
// found it and the list is ordered by ending afterwards.
void SearchGroup(MainState& s, RhymeRequest& request) {
  std::vector<std::u16string> members;
  std::array<std::vector<int>, 256> byLastChar;
  for (int j = 1; j <= kGroupSlots; ++j) {
    const SoundGroupTable::Slot& slot = s.store.soundGroups.at(request.group, j);
    if (slot.Empty()) continue;
    request.ending = slot.ToU16();
    // A member that stands twice finds the same texts twice; the filter would refuse them.
    if (std::find(members.begin(), members.end(), request.ending) != members.end()) continue;
    byLastChar[static_cast<unsigned char>(slot.View().back())].push_back(
        static_cast<int>(members.size()));
    members.push_back(request.ending);
  }
  for (int k = 1; k <= s.store.index; ++k) {
    for (std::string_view column : DialectColumns(s.store.lijst[k])) {
      if (column.empty()) continue;
      for (int m : byLastChar[static_cast<unsigned char>(column.back())]) {
        if (!EndsAt(column, members[m], 0)) continue;
        Offer(s, column);
        break;
      }
    }
  }
}

}  // namespace

bool VowelSet(char16_t c) {
  switch (c) {
    case u'a':
    case u'e':
    case u'i':
    case u'o':
    case u'u':
      return true;
    default:
      return (c >= 0xE0 && c <= 0xE2) || c == 0xE4 || (c >= 0xE8 && c <= 0xEF) ||
             (c >= 0xF2 && c <= 0xF4) || c == 0xF6 || (c >= 0xF9 && c <= 0xFC);
  }
}

bool EndsAtShift(std::u16string_view candidate, std::u16string_view ending, int n) {
  return EndsAt(candidate, ending, n);
}

bool RhymeCandidateFilter(const MainState& s, std::u16string_view candidate) {
  return NotInLeftList(s, candidate) && !VowelRuleDrops(candidate, s.edit4);
}

void DialectRhymeSearch(MainState& s, RhymeRequest& request) {
  if (!SelectorShows(s.comboBox1, kDialectPiece)) return;
  const std::u16string& typed = s.edit4;
  // An empty typed text finds nothing, as with exact rhyme and in Dutch: it is looked up in no
  // group, although the empty slots hold the empty text.
  request.group = typed.empty() ? 0 : FindGroup(s.store, typed);
  request.ending = typed;
  if (request.group != 0 && request.shift != 0) {
    SearchGroup(s, request);
    return;
  }
  for (int n = request.shift; n >= 0; --n) {
    for (int k = 1; k <= s.store.index; ++k) {
      for (std::string_view column : DialectColumns(s.store.lijst[k])) {
        if (EndsAt(column, typed, n)) Offer(s, column);
      }
    }
  }
}

void DutchRhymeSearch(MainState& s, RhymeRequest& request, int n) {
  if (!SelectorShows(s.comboBox1, kDutchPiece)) return;
  const WordStore& store = s.store;
  for (int k = 1; k <= store.index; ++k) {
    std::string_view dutch = store.lijst[k].dutch.View();
    if (EndsAt(dutch, request.ending, n)) Offer(s, dutch);
  }
  for (int k = 1; k <= store.index4; ++k) {
    std::string_view name = store.lijst4[k].dutchName.View();
    if (EndsAt(name, request.ending, n)) Offer(s, name);
  }
}

void Button2Click(MainState& s) {
  s.edit3.clear();
  if (s.repaintEdit3) s.repaintEdit3();
  s.edit4 = LowerAscii(s.edit4);
  s.listBox1.Clear();
  s.listBox2.Clear();
  // The list ends unsorted and ordered by ending whatever order the texts come in, so they are
  // appended rather than placed in spelling order one by one.
  s.listBox1.SetSorted(false);

  RhymeRequest request;
  request.shift = SelectorShows(s.comboBox3, kExactPiece) ? 0 : 2;
  DialectRhymeSearch(s, request);
  request.ending = s.edit4;
  for (int n = request.shift; n >= 0; --n) DutchRhymeSearch(s, request, n);

  // The candidate filter lets no text in twice, so the de-duplication would remove nothing, and
  // the spelling sort it starts with is undone by the ordering by ending, which alone fixes the
  // order of distinct texts. Both are left out; the list ends as they would leave it.
  SortByEnding(s);
  ShowResultCount(s);
}

void Edit4KeyPress(MainState& s, char16_t& key) {
  key = LowerAsciiKey(key);
  if (key == kEnterKey) {
    key = 0;
    Button2Click(s);
  }
}

}  // namespace zizu
