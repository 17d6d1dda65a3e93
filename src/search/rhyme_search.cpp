#include "search/rhyme_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "search/result_order.h"
#include "search/rhyme_kinds.h"
#include "search/sound_rhymes.h"
#include "search/text_match.h"

namespace zizu {

namespace {

using text_match::EndsAt;
using text_match::Unit;

template <typename CharT>
bool VowelRuleDrops(std::basic_string_view<CharT> candidate, std::u16string_view typed) {
  if (typed.empty() || !VowelSet(typed[0])) return false;
  const std::size_t at = text_match::Find(candidate, typed);
  return at != std::u16string_view::npos && at >= 1 && VowelSet(Unit(candidate[at - 1]));
}

// One rhyme search: the typed ending, read only, and the lines found so far.
class RhymeScan {
 public:
  RhymeScan(const WordStore& store, std::u16string typed)
      : store_(store), typed_(std::move(typed)) {}

  const WordStore& Store() const { return store_; }
  const std::u16string& Typed() const { return typed_; }

  // Takes a store text that passed the ending test when the vowel rule keeps
  // it. The text is converted only here, for the few that reach this point.
  void Offer(std::string_view stored, LineKind kind, std::int32_t entry) {
    if (VowelRuleDrops(stored, typed_)) return;
    lines_.push_back({Cp1252ToU16(stored), kind, entry});
  }

  // The lines found, each text once (the first find of it), ordered by ending.
  // A text found again is dropped as a list that refuses texts it holds would
  // drop it.
  std::vector<ResultLine> TakeByEnding() {
    SortLines(lines_, /*backwards=*/true);
    DropRepeats(lines_);
    return std::move(lines_);
  }

 private:
  const WordStore& store_;
  const std::u16string typed_;
  std::vector<ResultLine> lines_;
};

// Calls visit(text, kind, entry) for the dialect columns of every entry, in the
// order they are searched: headword, form1, form2.
template <typename Visit>
void ForEachDialectText(const WordStore& store, Visit visit) {
  for (int k = 1; k <= store.wordCount; ++k) {
    const WordEntry& e = store.words[k];
    visit(e.headword.View(), LineKind::Headword, k);
    visit(e.form1.View(), LineKind::Form, k);
    visit(e.form2.View(), LineKind::Form, k);
  }
}

// The highest-numbered group with a slot equal to the typed text, 0 for none.
int FindGroup(const WordStore& store, std::u16string_view typed) {
  int group = 0;
  for (int i = 1; i <= store.groupCount; ++i) {
    for (int j = 1; j <= kGroupSlots; ++j) {
      std::string_view slot = store.soundGroups.At(i, j).View();
      if (slot.size() == typed.size() && text_match::BeginsWith(slot, typed)) {
        group = i;
        break;
      }
    }
  }
  return group;
}

// The last two bytes of a text as one number (a one-byte text gives its byte).
std::uint16_t Tail(std::string_view text) {
  const auto last = static_cast<unsigned char>(text.back());
  if (text.size() == 1) return last;
  return static_cast<std::uint16_t>(static_cast<unsigned char>(text[text.size() - 2]) << 8 | last);
}

// Sound rhyme through a group: every dialect text that ends exactly in one of
// its members. Members are looked up by the text's last two bytes (one-byte
// members by the last byte) instead of member by member; the order of the finds
// cannot show, since the vowel rule looks at the typed text whichever member
// found the text, and the lines are ordered by ending afterwards.
void SearchGroup(RhymeScan& scan, int group) {
  std::vector<std::u16string> members;
  std::array<std::vector<int>, 256> oneByte;
  std::vector<std::pair<std::uint16_t, int>> byTail;  // sorted: members of two bytes or more
  for (int j = 1; j <= kGroupSlots; ++j) {
    const SoundGroupTable::Slot& slot = scan.Store().soundGroups.At(group, j);
    if (slot.Empty()) continue;
    std::u16string member = slot.ToU16();
    // A member that stands twice would find the same texts twice.
    if (std::find(members.begin(), members.end(), member) != members.end()) continue;
    const int m = static_cast<int>(members.size());
    if (slot.View().size() == 1) {
      oneByte[static_cast<unsigned char>(slot.View().back())].push_back(m);
    } else {
      byTail.emplace_back(Tail(slot.View()), m);
    }
    members.push_back(std::move(member));
  }
  std::sort(byTail.begin(), byTail.end());
  const auto endsInMember = [&](std::string_view text) {
    for (int m : oneByte[static_cast<unsigned char>(text.back())]) {
      if (EndsAt(text, members[m], 0)) return true;
    }
    if (text.size() < 2) return false;
    const std::uint16_t tail = Tail(text);
    auto at =
        std::lower_bound(byTail.begin(), byTail.end(), std::pair<std::uint16_t, int>{tail, 0});
    for (; at != byTail.end() && at->first == tail; ++at) {
      if (EndsAt(text, members[at->second], 0)) return true;
    }
    return false;
  };
  ForEachDialectText(scan.Store(), [&](std::string_view text, LineKind kind, std::int32_t k) {
    if (!text.empty() && endsInMember(text)) scan.Offer(text, kind, k);
  });
}

// The pass over the dialect texts that end in the typed text followed by n
// characters.
void DialectPass(RhymeScan& scan, int n) {
  ForEachDialectText(scan.Store(), [&](std::string_view text, LineKind kind, std::int32_t k) {
    if (EndsAt(text, scan.Typed(), n)) scan.Offer(text, kind, k);
  });
}

// The pass over the Dutch words and the places' Dutch names.
void DutchPass(RhymeScan& scan, int n) {
  const WordStore& store = scan.Store();
  for (int k = 1; k <= store.wordCount; ++k) {
    std::string_view dutch = store.words[k].dutch.View();
    if (EndsAt(dutch, scan.Typed(), n)) scan.Offer(dutch, LineKind::DutchWord, k);
  }
  for (int k = 1; k <= store.placeCount; ++k) {
    std::string_view name = store.places[k].dutchName.View();
    if (EndsAt(name, scan.Typed(), n)) scan.Offer(name, LineKind::DutchPlaceName, k);
  }
}

void SearchDialect(RhymeScan& scan, RhymeKind kind) {
  // An empty typed text finds nothing: it is looked up in no group, although
  // the empty slots hold the empty text.
  const int group = scan.Typed().empty() ? 0 : FindGroup(scan.Store(), scan.Typed());
  if (group != 0 && RuleOf(kind).throughSoundGroups) {
    SearchGroup(scan, group);
    return;
  }
  for (int n = RuleOf(kind).charactersAfterEnding; n >= 0; --n) DialectPass(scan, n);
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

RhymeRule RuleOf(RhymeKind kind) { return RowOf(kind).ending; }

bool EndsAtShift(std::u16string_view candidate, std::u16string_view ending, int n) {
  return EndsAt(candidate, ending, n);
}

bool VowelRuleKeeps(std::u16string_view candidate, std::u16string_view typed) {
  return !VowelRuleDrops(candidate, typed);
}

std::vector<ResultLine> FindRhymes(const WordStore& store, std::u16string_view ending,
                                   Language language, RhymeKind kind) {
  if (ByEar(kind)) return FindSoundRhymes(store, LowerAscii(ending), language, kind);
  RhymeScan scan(store, LowerAscii(ending));
  switch (language) {
    case Language::Dialect:
      SearchDialect(scan, kind);
      break;
    case Language::Dutch:
      for (int n = RuleOf(kind).charactersAfterEnding; n >= 0; --n) DutchPass(scan, n);
      break;
  }
  return scan.TakeByEnding();
}

}  // namespace zizu
