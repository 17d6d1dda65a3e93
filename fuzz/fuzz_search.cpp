// The word lookup and the rhyme search on a fuzzed store and a fuzzed typed text, in both
// languages and every kind of rhyme. The rhyme results of the described kinds must be exactly the
// texts that the ending rules admit (worked out here independently); those of the kinds by ear
// exactly the candidates whose sound key is the typed text's (the rhyme family: that the
// oracle's own pairwise rule admits), less the typed text and the forms of its own entries
// (worked out here text by text, without the index); each once, ordered by
// their reversed spelling, and never with suggestions. The
// lookup results must begin with the typed text and stand in sorted order. Every line must name an
// entry that holds its text. When a search finds nothing, its "Bedoelt u …?" suggestions (at most
// five, each once) must each find something; when it finds anything, there are none.
//
// Input: the first byte chooses one of the checks (the language, and a kind of rhyme or the
// lookup), so that each input does one search and the target runs fast; then lines split at LF,
// read as Windows-1252. Line 1 is the typed text. A later line starting
// with "*" opens a sound group, with "#" adds the rest as a member of the current group, with "@"
// adds the rest as a place's Dutch name (and its dialect name); any other line is a word whose
// ";"-separated pieces are headword, form1, form2 and dutch.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "fuzz_check.h"
#include "search/collation.h"
#include "search/query.h"
#include "search/rhyme_kinds.h"
#include "search/sound_rhymes.h"
#include "search/suggestions.h"
#include "search/text_match.h"
#include "store/code_page.h"
#include "store/word_store.h"
#include "verse/rhyme_family.h"
#include "verse/verse.h"

namespace {

using zizu::WordStore;

// Keeps one run short (the oracle looks at every candidate, and the index by ear builds a table
// for every kind by ear); the capacities are the loader's business.
constexpr int kMaxEntries = 8;
constexpr int kMaxGroups = 8;

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  parts.reserve(std::count(text.begin(), text.end(), separator) + 1);
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Groups past groupCount are always empty, so only the groups of the last input need clearing:
// the work per input stays in proportion to the input, not to the table's capacity.
void ClearGroups(WordStore& store) {
  for (int g = 1; g <= store.groupCount; ++g) {
    for (int j = 1; j <= zizu::kGroupSlots; ++j) store.soundGroups.At(g, j).Clear();
  }
  store.groupCount = 0;
}

void Build(const std::vector<std::string_view>& lines, WordStore& store) {
  ClearGroups(store);
  store.wordCount = store.placeCount = 0;
  // The texts change from input to input: what the search worked out from the last ones goes.
  store.derived->value.reset();
  int cursor = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const char kind = line.empty() ? '\0' : line[0];
    const std::string_view rest = kind ? line.substr(1) : line;
    if (kind == '*' && store.groupCount < kMaxGroups) {
      ++store.groupCount;
      cursor = 0;
    } else if (kind == '#' && store.groupCount > 0 && cursor < zizu::kGroupSlots) {
      store.soundGroups.At(store.groupCount, ++cursor).Assign(rest);
    } else if (kind == '@' && store.placeCount < kMaxEntries) {
      zizu::PlaceEntry& place = store.places[++store.placeCount];
      place.dutchName.Assign(rest);
      place.dialectName.Assign(rest);
    } else if (kind != '*' && kind != '#' && kind != '@' && store.wordCount < kMaxEntries) {
      const std::vector<std::string_view> pieces = Split(line, ';');
      auto piece = [&](std::size_t k) {
        return k < pieces.size() ? pieces[k] : std::string_view();
      };
      zizu::WordEntry& entry = store.words[++store.wordCount];
      entry = zizu::WordEntry{};
      entry.headword.Assign(piece(0));
      entry.form1.Assign(piece(1));
      entry.form2.Assign(piece(2));
      entry.dutch.Assign(piece(3));
    }
  }
}

bool IsVowel(char16_t c) {
  static constexpr std::u16string_view kVowels = u"aeiouàáâäèéêëìíîïòóôöùúûü";
  return kVowels.find(c) != std::u16string_view::npos;
}

// How many characters before the end of `word` the first occurrence of `ending` stops: a text
// rhymes with shift n when that is n. -1 when the ending is empty or does not occur.
long FirstOccurrenceShift(const std::u16string& word, const std::u16string& ending) {
  const std::size_t at = ending.empty() ? std::u16string::npos : word.find(ending);
  return at == std::u16string::npos ? -1 : static_cast<long>(word.size() - ending.size() - at);
}

bool VowelRuleKeeps(const std::u16string& word, const std::u16string& typed) {
  if (typed.empty() || !IsVowel(typed[0])) return true;
  const std::size_t p = word.find(typed);
  return p == std::u16string::npos || p == 0 || !IsVowel(word[p - 1]);
}

// The last sound group that holds `typed` in one of its 250 slots; 0 for none. Every byte is one
// character, so a slot of another length is passed over without converting it.
int GroupOf(const WordStore& store, const std::u16string& typed) {
  int group = 0;
  for (int g = 1; g <= store.groupCount; ++g) {
    for (int j = 1; j <= zizu::kGroupSlots; ++j) {
      const zizu::SoundGroupTable::Slot& slot = store.soundGroups.At(g, j);
      if (slot.Size() == typed.size() && slot.ToU16() == typed) group = g;
    }
  }
  return group;
}

// The texts the rhyme search looks at, as UTF-16, converted once per input.
struct Candidates {
  std::vector<std::u16string> dialect;  // headword, form1 and form2 of every word
  std::vector<std::u16string> dutch;    // dutch of every word, then every place's Dutch name
};

Candidates CandidatesOf(const WordStore& store) {
  Candidates c;
  c.dialect.reserve(3 * store.wordCount);
  c.dutch.reserve(store.wordCount + store.placeCount);
  for (int k = 1; k <= store.wordCount; ++k) {
    const zizu::WordEntry& e = store.words[k];
    for (const auto* column : {&e.headword, &e.form1, &e.form2}) {
      c.dialect.push_back(column->ToU16());
    }
    c.dutch.push_back(e.dutch.ToU16());
  }
  for (int k = 1; k <= store.placeCount; ++k) c.dutch.push_back(store.places[k].dutchName.ToU16());
  return c;
}

// The oracle's rule of each kind of rhyme: how many characters may follow the typed ending, and
// whether a dialect ending in a sound group stands for its whole group.
struct KindRule {
  int shift = 0;
  bool throughGroups = false;
};

KindRule RuleOf(zizu::RhymeKind kind) {
  switch (kind) {
    case zizu::RhymeKind::Exact:
      return {0, false};
    case zizu::RhymeKind::Sound:
      return {2, true};
    case zizu::RhymeKind::Full:
    case zizu::RhymeKind::Assonance:
    case zizu::RhymeKind::Consonance:
    case zizu::RhymeKind::Alliteration:
    case zizu::RhymeKind::Rich:
    case zizu::RhymeKind::Near:
      return {};  // no ending rule: see ExpectedByEar
  }
  return {};
}

// The oracle's own answer to whether a kind is by ear, independent of the program's ByEar.
bool OracleByEar(zizu::RhymeKind kind) {
  switch (kind) {
    case zizu::RhymeKind::Exact:
    case zizu::RhymeKind::Sound:
      return false;
    case zizu::RhymeKind::Full:
    case zizu::RhymeKind::Assonance:
    case zizu::RhymeKind::Consonance:
    case zizu::RhymeKind::Alliteration:
    case zizu::RhymeKind::Rich:
    case zizu::RhymeKind::Near:
      return true;
  }
  return false;
}

// What the oracle compares two texts on for the rhyme family, from the verse rules alone.
struct Sound {
  std::u16string key;    // RhymeKey of the LineRhymePart
  std::u16string onset;  // LineOnsetSound
};
Sound SoundOf(const std::u16string& text, zizu::Language language) {
  return {zizu::RhymeKey(zizu::LineRhymePart(text, language), language),
          zizu::LineOnsetSound(text, language)};
}

bool IsKeyVowelLetter(char16_t c) { return c == u':' || zizu::IsKeyVowel(c); }

// The key's consonants, each run of vowels as one '.', and its first vowel run without ':'.
std::pair<std::u16string, std::u16string> FrameAndVowel(const std::u16string& key) {
  std::u16string frame;
  std::u16string vowel;
  bool vowelDone = false;
  for (const char16_t c : key) {
    if (IsKeyVowelLetter(c)) {
      if (frame.empty() || frame.back() != u'.') frame += u'.';
      if (!vowelDone && c != u':') vowel += c;
    } else {
      frame += c;
      if (!vowel.empty()) vowelDone = true;
    }
  }
  return {frame, vowel};
}

// The oracle's rule for the rhyme family: whether `text` rhymes with `typed` by `kind`, worked
// out pair by pair (Bijna-rijm: the typed key is one step from the text's, the steps going both
// ways).
bool FamilyRhymes(const Sound& typed, const Sound& text, zizu::RhymeKind kind) {
  switch (kind) {
    case zizu::RhymeKind::Consonance: {
      const auto [typedFrame, typedVowel] = FrameAndVowel(typed.key);
      const auto [frame, vowel] = FrameAndVowel(text.key);
      return typed.onset == text.onset && typedFrame == frame && typedVowel != vowel;
    }
    case zizu::RhymeKind::Alliteration:
      return zizu::FirstOnsetSound(typed.onset) == zizu::FirstOnsetSound(text.onset);
    case zizu::RhymeKind::Rich:
      return typed.key == text.key && typed.onset == text.onset;
    case zizu::RhymeKind::Near: {
      if (typed.key == text.key) return false;
      // The keys one step from a text's key, remembered from input to input as KeyOf does.
      static std::map<std::u16string, std::set<std::u16string>> nearOf;
      if (nearOf.size() > 200000) nearOf.clear();
      auto [at, added] = nearOf.try_emplace(text.key);
      if (added)
        for (const zizu::NearKey& k : zizu::NearRhymeKeys(text.key)) at->second.insert(k.key);
      return at->second.contains(typed.key);
    }
    case zizu::RhymeKind::Exact:
    case zizu::RhymeKind::Sound:
    case zizu::RhymeKind::Full:
    case zizu::RhymeKind::Assonance:
      break;
  }
  return false;
}

bool IsFamily(zizu::RhymeKind kind) {
  return kind == zizu::RhymeKind::Consonance || kind == zizu::RhymeKind::Alliteration ||
         kind == zizu::RhymeKind::Rich || kind == zizu::RhymeKind::Near;
}

// A text as the kinds by ear compare it with the typed one: lower-cased, without spaces around it.
std::u16string Bare(const std::u16string& text) {
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == std::u16string::npos) return {};
  return zizu::LowerCased(text.substr(first, text.find_last_not_of(u' ') + 1 - first));
}

// SoundKeyOf of a candidate, remembered from input to input: a mutated input keeps most of the
// texts of the one it came from, and the key is a function of the text alone.
const std::u16string& KeyOf(const std::u16string& text, zizu::Language language,
                            zizu::RhymeKind kind) {
  static std::map<std::tuple<zizu::Language, zizu::RhymeKind, std::u16string>, std::u16string>
      known;
  if (known.size() > 200000) known.clear();
  auto [at, added] = known.try_emplace({language, kind, text});
  if (added) at->second = zizu::SoundKeyOf(text, language, kind);
  return at->second;
}

// SoundOf of a candidate, remembered as KeyOf remembers its keys.
const Sound& SoundKnown(const std::u16string& text, zizu::Language language) {
  static std::map<std::pair<zizu::Language, std::u16string>, Sound> known;
  if (known.size() > 200000) known.clear();
  auto [at, added] = known.try_emplace({language, text});
  if (added) at->second = SoundOf(text, language);
  return at->second;
}

// The kinds by ear, text by text: every candidate with the typed text's sound key, except the
// typed text and (in the dialect) every form of an entry that holds it, compared as Bare gives
// them.
std::set<std::u16string> ExpectedByEar(const WordStore& store, const Candidates& candidates,
                                       const std::u16string& typed, zizu::Language language,
                                       zizu::RhymeKind kind) {
  const std::u16string key = zizu::SoundKeyOf(typed, language, kind);
  if (key.empty()) return {};
  const Sound typedSound = SoundOf(typed, language);
  const std::u16string bare = Bare(typed);
  std::set<std::u16string> leftOut{bare};
  if (language == zizu::Language::Dialect) {
    for (int k = 1; k <= store.wordCount; ++k) {
      const zizu::WordEntry& e = store.words[k];
      const std::u16string forms[] = {e.headword.ToU16(), e.form1.ToU16(), e.form2.ToU16()};
      bool own = false;
      for (const std::u16string& form : forms) own = own || Bare(form) == bare;
      if (!own) continue;
      for (const std::u16string& form : forms) leftOut.insert(Bare(form));
    }
  }
  std::set<std::u16string> expected;
  const bool dialect = language == zizu::Language::Dialect;
  for (const std::u16string& text : dialect ? candidates.dialect : candidates.dutch) {
    if (text.empty() || leftOut.contains(Bare(text))) continue;
    bool rhymes = false;
    if (IsFamily(kind)) {
      const Sound& sound = SoundKnown(text, language);
      rhymes = !sound.key.empty() && FamilyRhymes(typedSound, sound, kind);
    } else {
      rhymes = KeyOf(text, language, kind) == key;
    }
    if (rhymes) expected.insert(text);
  }
  return expected;
}

std::set<std::u16string> ExpectedRhymes(const WordStore& store, const Candidates& candidates,
                                        const std::u16string& typed, bool dialect, KindRule rule) {
  std::vector<std::pair<std::u16string, int>> endings;  // ending and the passes it is tried in
  const int group = dialect && rule.throughGroups ? GroupOf(store, typed) : 0;
  if (group != 0) {
    // An empty slot ends nothing (FirstOccurrenceShift), so only the filled ones are tried.
    for (int j = 1; j <= zizu::kGroupSlots; ++j) {
      const zizu::SoundGroupTable::Slot& slot = store.soundGroups.At(group, j);
      if (!slot.Empty()) endings.push_back({slot.ToU16(), 0});
    }
  } else {
    endings.push_back({typed, rule.shift});
  }
  std::set<std::u16string> expected;
  for (const std::u16string& word : dialect ? candidates.dialect : candidates.dutch) {
    for (const auto& [ending, shift] : endings) {
      const long n = FirstOccurrenceShift(word, ending);
      if (n >= 0 && n <= shift && VowelRuleKeeps(word, typed)) expected.insert(word);
    }
  }
  return expected;
}

std::u16string Reversed(const std::u16string& text) { return {text.rbegin(), text.rend()}; }

// The store text a result line names by its kind and entry.
std::u16string StoredText(const WordStore& store, const zizu::ResultLine& line) {
  switch (line.kind) {
    case zizu::LineKind::DutchWord:
      return store.words[line.entry].dutch.ToU16();
    case zizu::LineKind::Headword:
      return store.words[line.entry].headword.ToU16();
    case zizu::LineKind::Form: {
      const zizu::WordEntry& e = store.words[line.entry];
      return e.form1.ToU16() == line.text ? e.form1.ToU16() : e.form2.ToU16();
    }
    case zizu::LineKind::DutchPlaceName:
      return store.places[line.entry].dutchName.ToU16();
    case zizu::LineKind::DialectPlaceName:
      return store.places[line.entry].dialectName.ToU16();
  }
  return {};
}

// Every line names an entry of the store that holds its text.
void CheckOrigins(const WordStore& store, const std::vector<zizu::ResultLine>& lines) {
  for (const zizu::ResultLine& line : lines) {
    const bool word = line.kind == zizu::LineKind::DutchWord ||
                      line.kind == zizu::LineKind::Headword || line.kind == zizu::LineKind::Form;
    FUZZ_CHECK(line.entry >= 1 && line.entry <= (word ? store.wordCount : store.placeCount));
    FUZZ_CHECK(StoredText(store, line) == line.text);
  }
}

// At most five suggestions, each once, each finding something through `finds`; none at all when
// the search itself found something.
template <typename Finds>
void CheckSuggestions(const std::vector<std::u16string>& suggestions, bool searchFound,
                      Finds finds) {
  if (searchFound) {
    FUZZ_CHECK(suggestions.empty());
    return;
  }
  FUZZ_CHECK(suggestions.size() <= 5);
  FUZZ_CHECK(std::set<std::u16string>(suggestions.begin(), suggestions.end()).size() ==
             suggestions.size());
  for (const std::u16string& suggestion : suggestions) FUZZ_CHECK(finds(suggestion));
}

void CheckRhyme(const WordStore& store, const Candidates& candidates, const std::u16string& typed,
                zizu::Language language, zizu::RhymeKind kind) {
  const bool dialect = language == zizu::Language::Dialect;
  const KindRule rule = RuleOf(kind);
  const std::vector<zizu::ResultLine> lines = zizu::FindRhymes(store, typed, language, kind);
  CheckOrigins(store, lines);
  const std::vector<std::u16string> items = zizu::Texts(lines);
  const std::u16string lowered = zizu::LowerAscii(typed);
  const std::set<std::u16string> found(items.begin(), items.end());
  FUZZ_CHECK(found.size() == items.size());
  if (OracleByEar(kind)) {
    FUZZ_CHECK(found == ExpectedByEar(store, candidates, lowered, language, kind));
    for (const std::u16string& item : items) FUZZ_CHECK(Bare(item) != Bare(lowered));
    FUZZ_CHECK(zizu::SuggestEndings(store, typed, language, kind).empty());
  } else if (!(dialect && rule.throughGroups && lowered.empty())) {
    // A rhyme through the sound groups in the dialect on an empty text takes the empty slots for
    // a group: not checked.
    FUZZ_CHECK(found == ExpectedRhymes(store, candidates, lowered, dialect, rule));
  }
  const zizu::DutchCollation& order = zizu::DutchCollation::Instance();
  for (std::size_t i = 1; i < items.size(); ++i) {
    FUZZ_CHECK(order.Compare(Reversed(items[i - 1]), Reversed(items[i])) < 0);
  }
  CheckSuggestions(zizu::SuggestEndings(store, typed, language, kind), !lines.empty(),
                   [&](const std::u16string& ending) {
                     return !zizu::FindRhymes(store, ending, language, kind).empty();
                   });
}

void CheckLookup(const WordStore& store, const std::u16string& typed, zizu::Language language) {
  const std::vector<zizu::ResultLine> lines = zizu::LookUpWords(store, typed, language);
  CheckOrigins(store, lines);
  const std::vector<std::u16string> items = zizu::Texts(lines);
  const std::u16string lowered = zizu::LowerAscii(typed);
  for (const std::u16string& item : items) {
    FUZZ_CHECK(!lowered.empty());
    FUZZ_CHECK(item.starts_with(lowered) ||
               zizu::UpperAscii(item).starts_with(zizu::UpperAscii(lowered)));
  }
  // In spelling order; a dialect place name may stand twice.
  const zizu::DutchCollation& order = zizu::DutchCollation::Instance();
  for (std::size_t i = 1; i < items.size(); ++i) {
    FUZZ_CHECK(order.Compare(items[i - 1], items[i]) <= 0);
  }
  CheckSuggestions(zizu::SuggestWords(store, typed, language), !lines.empty(),
                   [&](const std::u16string& word) {
                     return !zizu::LookUpWords(store, word, language).empty();
                   });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static WordStore store;
  if (size == 0) return 0;
  // Both languages, and every kind of rhyme and the lookup in each.
  constexpr std::size_t kChecks = 2 * (std::size(zizu::kRhymeKinds) + 1);
  const std::size_t check = data[0] % kChecks;
  const std::vector<std::string_view> lines =
      Split({reinterpret_cast<const char*>(data) + 1, size - 1}, '\n');
  Build(lines, store);
  const std::u16string typed = zizu::Cp1252ToU16(lines[0]);
  const zizu::Language language = check % 2 == 0 ? zizu::Language::Dutch : zizu::Language::Dialect;
  const std::size_t kind = check / 2;
  if (kind == std::size(zizu::kRhymeKinds)) {
    CheckLookup(store, typed, language);
  } else {
    CheckRhyme(store, CandidatesOf(store), typed, language, zizu::kRhymeKinds[kind].kind);
  }
  return 0;
}
