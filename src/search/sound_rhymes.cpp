#include "search/sound_rhymes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>
#include <utility>

#include "search/result_order.h"
#include "store/code_page.h"
#include "verse/verse.h"

namespace zizu {

namespace {

// The letters a rhyme key writes its vowels with (RhymeKey leaves them lower-cased).
constexpr std::u16string_view kKeyVowels =
    u"aeiouy\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5\u00E6\u00E8\u00E9\u00EA\u00EB\u00EC\u00ED\u00EE"
    u"\u00EF\u00F2\u00F3\u00F4\u00F5\u00F6\u00F9\u00FA\u00FB\u00FC\u00FD\u00FF\u0153";

// A kind's table of keys in the index: one per row of kRhymeKinds, those of the described kinds
// left empty.
std::size_t KindSlot(RhymeKind kind) { return static_cast<std::size_t>(kind); }

std::size_t Slot(Language language) {
  switch (language) {
    case Language::Dutch:
      return 0;
    case Language::Dialect:
      return 1;
  }
  return 0;
}

// The lines of every key of one kind, ascending (so in the list's order too).
using KeyLines = std::unordered_map<std::u16string, std::vector<std::uint32_t>>;

// The texts of one language in the list's order, each once, and per kind by ear its table. A
// kind's table is made when a search first needs it (a caller that searches once pays for that
// kind only), or with every other at once by PrepareSoundRhymes. A table is made under
// `building`, kept in `owned` and published through `tables` (a release store, read with
// acquire), so that a search of a kind whose table is there never waits; once published it is
// never replaced. `complete` turns true when every kind's table is there.
struct LanguageIndex {
  Language language = Language::Dutch;
  std::vector<ResultLine> lines;
  std::array<std::unique_ptr<const KeyLines>, kRhymeKinds.size()> owned;  // under `building`
  std::array<std::atomic<const KeyLines*>, kRhymeKinds.size()> tables{};
  std::atomic<bool> complete{false};
  std::mutex building;
};

// Both languages' indexes of one store, each built when first asked. The counts of the tables
// they were built from tell a store that was filled further since (as the tests do). The store's
// lock guards only the choice of this object, never a build: a build holds its language's own
// `building` lock, keeps what it built in `owned` and publishes it through the atomic pointer
// `ready` (a release store, read with acquire), so that asking whether it is there never waits
// for a build. An index once published is never replaced, and lives as long as this object.
struct SoundRhymeIndexes {
  std::int32_t wordCount = 0;
  std::int32_t placeCount = 0;
  std::array<std::shared_ptr<LanguageIndex>, 2> owned;  // written under `building`
  std::array<std::atomic<LanguageIndex*>, 2> ready{};
  std::array<std::mutex, 2> building;
};

// Calls visit(text, kind, entry) for the texts the described kinds scan, in their scan order.
template <typename Visit>
void ForEachCandidate(const WordStore& store, Language language, Visit visit) {
  switch (language) {
    case Language::Dialect:
      for (int k = 1; k <= store.wordCount; ++k) {
        const WordEntry& e = store.words[k];
        visit(e.headword.View(), LineKind::Headword, k);
        visit(e.form1.View(), LineKind::Form, k);
        visit(e.form2.View(), LineKind::Form, k);
      }
      return;
    case Language::Dutch:
      for (int k = 1; k <= store.wordCount; ++k)
        visit(store.words[k].dutch.View(), LineKind::DutchWord, k);
      for (int k = 1; k <= store.placeCount; ++k)
        visit(store.places[k].dutchName.View(), LineKind::DutchPlaceName, k);
      return;
  }
}

std::shared_ptr<LanguageIndex> BuildIndex(const WordStore& store, Language language) {
  auto index = std::make_shared<LanguageIndex>();
  index->language = language;
  ForEachCandidate(store, language, [&](std::string_view text, LineKind kind, std::int32_t k) {
    if (!text.empty()) index->lines.push_back({Cp1252ToU16(text), kind, k});
  });
  // Sorted once here, so that every search takes its lines in order.
  SortLines(index->lines, /*backwards=*/true);
  DropRepeats(index->lines);
  return index;
}

// Makes the tables of `kinds` (places in kRhymeKinds of kinds with an `earKey`) that are not
// there yet, in one pass over the lines: the kinds' keys of one line share its rhyme key and
// onset. Sets `complete` when every table is there after it.
void BuildTables(LanguageIndex& index, std::span<const std::size_t> kinds) {
  const std::lock_guard<std::mutex> lock(index.building);
  std::vector<std::size_t> missing;
  for (const std::size_t slot : kinds) {
    if (index.tables[slot].load(std::memory_order_acquire) == nullptr) missing.push_back(slot);
  }
  if (!missing.empty()) {
    std::array<std::unique_ptr<KeyLines>, kRhymeKinds.size()> made;
    for (const std::size_t slot : missing) made[slot] = std::make_unique<KeyLines>();
    const Language language = index.language;
    for (std::uint32_t i = 0; i < index.lines.size(); ++i) {
      const std::u16string& text = index.lines[i].text;
      const LineRhyme rhyme = LineRhymeOf(text, language);
      const std::u16string key = RhymeKey(rhyme.linePart, language);
      if (key.empty()) continue;
      const EarSound sound{.text = text, .rhymeKey = key, .language = language, .rhyme = &rhyme};
      for (const std::size_t slot : missing) {
        std::u16string earKey = kRhymeKinds[slot].earKey(sound);
        if (!earKey.empty()) (*made[slot])[std::move(earKey)].push_back(i);
      }
    }
    for (const std::size_t slot : missing) {
      index.owned[slot] = std::move(made[slot]);
      index.tables[slot].store(index.owned[slot].get(), std::memory_order_release);
    }
  }
  bool complete = true;
  for (const RhymeKindRow& row : kRhymeKinds) {
    if (row.earKey != nullptr && index.owned[KindSlot(row.kind)] == nullptr) complete = false;
  }
  if (complete) index.complete.store(true, std::memory_order_release);
}

// The table of `kind` (a kind with an `earKey`) in `index`, made now when it is not there.
const KeyLines& TableOf(LanguageIndex& index, RhymeKind kind) {
  const std::size_t slot = KindSlot(kind);
  if (const KeyLines* table = index.tables[slot].load(std::memory_order_acquire)) return *table;
  BuildTables(index, std::span<const std::size_t>(&slot, 1));
  return *index.tables[slot].load(std::memory_order_acquire);
}

// The indexes object of the store as it is now; a fresh one when the store was filled further.
std::shared_ptr<SoundRhymeIndexes> IndexesOf(const WordStore& store) {
  DerivedData& derived = *store.derived;
  const std::lock_guard<std::mutex> lock(derived.mutex);
  auto indexes = std::static_pointer_cast<SoundRhymeIndexes>(derived.value);
  if (indexes == nullptr || indexes->wordCount != store.wordCount ||
      indexes->placeCount != store.placeCount) {
    indexes = std::make_shared<SoundRhymeIndexes>();
    indexes->wordCount = store.wordCount;
    indexes->placeCount = store.placeCount;
    derived.value = indexes;
  }
  return indexes;
}

std::shared_ptr<LanguageIndex> IndexOf(const WordStore& store, Language language) {
  const std::shared_ptr<SoundRhymeIndexes> indexes = IndexesOf(store);
  const std::size_t slot = Slot(language);
  // The index shares the life of the object that owns it (an aliasing pointer).
  const auto shared = [&](LanguageIndex* index) {
    return std::shared_ptr<LanguageIndex>(indexes, index);
  };
  if (LanguageIndex* ready = indexes->ready[slot].load(std::memory_order_acquire))
    return shared(ready);
  // One build; a second caller waits for it here and takes what it built.
  const std::lock_guard<std::mutex> lock(indexes->building[slot]);
  if (LanguageIndex* ready = indexes->ready[slot].load(std::memory_order_acquire))
    return shared(ready);
  indexes->owned[slot] = BuildIndex(store, language);
  indexes->ready[slot].store(indexes->owned[slot].get(), std::memory_order_release);
  return shared(indexes->owned[slot].get());
}

// A text without the spaces around it.
template <typename CharT>
std::basic_string_view<CharT> Trimmed(std::basic_string_view<CharT> text) {
  const std::size_t first = text.find_first_not_of(CharT{' '});
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(CharT{' '}) + 1 - first);
}

// A text as the kinds by ear compare it with the typed one: lower-cased, without the spaces
// around it (a stray space does not bring the typed word back).
std::u16string Bare(std::u16string_view text) { return LowerCased(Trimmed(text)); }

bool SameText(std::string_view stored, std::u16string_view bare) {
  stored = Trimmed(stored);
  return stored.size() == bare.size() && LowerCased(Cp1252ToU16(stored)) == bare;
}

// The texts left out of a search on `bare` (see Bare): the text itself and, in the dialect, every
// form of the entries that hold it; all as Bare gives them.
std::vector<std::u16string> LeftOut(const WordStore& store, std::u16string_view bare,
                                    Language language) {
  std::vector<std::u16string> out{std::u16string(bare)};
  if (language != Language::Dialect) return out;
  for (int k = 1; k <= store.wordCount; ++k) {
    const WordEntry& e = store.words[k];
    if (!SameText(e.headword.View(), bare) && !SameText(e.form1.View(), bare) &&
        !SameText(e.form2.View(), bare))
      continue;
    for (const auto* form : {&e.headword, &e.form1, &e.form2}) {
      if (!form->Empty()) out.push_back(Bare(form->ToU16()));
    }
  }
  return out;
}

}  // namespace

std::u16string FullRhymeKey(const EarSound& sound) { return std::u16string(sound.rhymeKey); }

std::u16string AssonanceKey(const EarSound& sound) { return VowelKey(sound.rhymeKey); }

std::u16string VowelKey(std::u16string_view rhymeKey) {
  std::u16string vowels;
  bool consonantBefore = false;
  for (char16_t c : rhymeKey) {
    if (c == u':' || kKeyVowels.find(c) != std::u16string_view::npos) {
      if (consonantBefore && !vowels.empty()) vowels += u'.';
      consonantBefore = false;
      vowels += c;
    } else {
      consonantBefore = true;
    }
  }
  return vowels;
}

std::u16string SoundKeyOf(std::u16string_view text, Language language, RhymeKind kind) {
  std::u16string key = RhymeKey(LineRhymePart(text, language), language);
  const EarKey earKey = RowOf(kind).earKey;
  if (key.empty() || earKey == nullptr) return key;
  return earKey({text, key, language});
}

EarLookup EarLookupOf(std::u16string_view typed, Language language, RhymeKind kind) {
  EarLookup lookup;
  const RhymeKindRow& row = RowOf(kind);
  const std::u16string key = RhymeKey(LineRhymePart(typed, language), language);
  if (key.empty()) return lookup;
  const EarSound sound{typed, key, language};
  if (row.nearKeys != nullptr) {
    lookup.keys = row.nearKeys(sound);
  } else if (row.earKey != nullptr) {
    lookup.table = kind;
    if (std::u16string earKey = row.earKey(sound); !earKey.empty())
      lookup.keys.push_back({std::move(earKey), 0});
  }
  if (row.apartKey != nullptr) lookup.apart = row.apartKey(sound);
  return lookup;
}

bool KeptApart(const EarLookup& lookup, std::u16string_view text, Language language,
               RhymeKind kind) {
  const EarKey apartKey = RowOf(kind).apartKey;
  if (apartKey == nullptr) return true;
  const std::u16string key = RhymeKey(LineRhymePart(text, language), language);
  return apartKey({text, key, language}) != lookup.apart;
}

std::vector<std::u16string> OwnTexts(const WordStore& store, std::u16string_view word,
                                     Language language) {
  return LeftOut(store, Bare(word), language);
}

bool IsCompoundOf(std::u16string_view text, std::u16string_view word, Language language) {
  const std::u16string lowerText = LowerCased(text);
  const std::u16string lowerWord = LowerCased(word);
  if (lowerWord.empty() || lowerText.size() <= lowerWord.size() ||
      !std::u16string_view(lowerText).ends_with(lowerWord))
    return false;
  const std::u16string_view before =
      std::u16string_view(lowerText).substr(0, lowerText.size() - lowerWord.size());
  if (WordSyllables(before, language) == 0) return false;
  const std::u16string part = LineRhymePart(lowerText, language);
  return !part.empty() && part == LineRhymePart(lowerWord, language);
}

int RankIn(const EarLookup& lookup, std::u16string_view text, Language language) {
  const std::u16string key = SoundKeyOf(text, language, lookup.table);
  for (const NearKey& near : lookup.keys) {
    if (near.key == key) return near.rank;
  }
  return -1;
}

std::vector<RankedLine> FindRankedSoundRhymes(const WordStore& store, std::u16string_view typed,
                                              Language language, RhymeKind kind) {
  const EarLookup lookup = EarLookupOf(typed, language, kind);
  if (lookup.keys.empty()) return {};
  const std::shared_ptr<LanguageIndex> index = IndexOf(store, language);
  const KeyLines& byKey = TableOf(*index, lookup.table);
  // The lines under every key, with the key's rank; a line stands under one key of a table.
  std::vector<std::pair<std::uint32_t, int>> found;
  for (const NearKey& key : lookup.keys) {
    const auto lines = byKey.find(key.key);
    if (lines == byKey.end()) continue;
    for (const std::uint32_t i : lines->second) found.emplace_back(i, key.rank);
  }
  if (lookup.keys.size() > 1) std::sort(found.begin(), found.end());
  const std::vector<std::u16string> leftOut = LeftOut(store, Bare(typed), language);
  std::vector<RankedLine> lines;
  lines.reserve(found.size());
  for (const auto& [i, rank] : found) {
    const ResultLine& line = index->lines[i];
    const std::u16string_view trimmed = Trimmed(std::u16string_view(line.text));
    // Only a text as long as a left-out one is lower-cased to compare.
    bool out = false;
    for (const std::u16string& text : leftOut) {
      if (text.size() == trimmed.size() && LowerCased(trimmed) == text) out = true;
    }
    if (!out && KeptApart(lookup, line.text, language, kind)) lines.push_back({line, rank});
  }
  return lines;
}

std::vector<ResultLine> FindSoundRhymes(const WordStore& store, std::u16string_view typed,
                                        Language language, RhymeKind kind) {
  std::vector<ResultLine> lines;
  for (RankedLine& ranked : FindRankedSoundRhymes(store, typed, language, kind))
    lines.push_back(std::move(ranked.line));
  return lines;
}

void PrepareSoundRhymes(const WordStore& store, Language language) {
  const std::shared_ptr<LanguageIndex> index = IndexOf(store, language);
  if (index->complete.load(std::memory_order_acquire)) return;
  std::vector<std::size_t> kinds;
  for (const RhymeKindRow& row : kRhymeKinds) {
    if (row.earKey != nullptr) kinds.push_back(KindSlot(row.kind));
  }
  BuildTables(*index, kinds);
}

bool SoundRhymesReady(const WordStore& store, Language language) {
  DerivedData& derived = *store.derived;
  const std::lock_guard<std::mutex> lock(derived.mutex);  // never held over a build
  const auto* indexes = static_cast<const SoundRhymeIndexes*>(derived.value.get());
  if (indexes == nullptr || indexes->wordCount != store.wordCount ||
      indexes->placeCount != store.placeCount)
    return false;
  const LanguageIndex* index = indexes->ready[Slot(language)].load(std::memory_order_acquire);
  return index != nullptr && index->complete.load(std::memory_order_acquire);
}

}  // namespace zizu
