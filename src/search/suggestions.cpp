#include "search/suggestions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "search/collation.h"
#include "search/query.h"
#include "search/rhyme_kinds.h"
#include "search/rhyme_search.h"
#include "search/text_fold.h"
#include "search/text_match.h"
#include "store/code_page.h"

namespace zizu {

namespace {

constexpr std::size_t kMaxSuggestions = 5;
// Room for the folded form of the longest store text (100 characters, each folding to two).
constexpr std::size_t kFoldRoom = 208;
// The bytes of a store text folded first: enough for MayFit with two edits (3 * 2 + 2).
constexpr std::size_t kHeadBytes = 8;

bool HasUpperAscii(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
}

// --- Word lookup ---------------------------------------------------------------------------------

// What a candidate of the lookup is: a form stands for its headword; a place name is found by
// the lookup in any ASCII case.
enum class Source { Text, Form, PlaceName };

struct Pick {
  int rank = 0;
  std::u16string text;
};

// Keeps the best five distinct texts among the candidates offered, in suggestion order.
class WordPicker {
 public:
  WordPicker(const WordStore& store, std::u16string_view typed, Language language)
      : store_(store),
        typed_(FoldText(typed)),
        lowerTyped_(LowerAscii(typed)),
        upperTyped_(UpperAscii(lowerTyped_)),
        language_(language) {
    if (typed_.size() >= 7) {
      limit_ = 2;
    } else if (typed_.size() >= 3) {
      limit_ = 1;
    }
  }

  // False when no candidate begins with the typed text as the lookup compares them.
  bool MaybeFound() const { return maybeFound_; }

  // Weighs `stored`; when it fits well enough, `shown` (a store text as well) is kept.
  void Offer(std::string_view stored, std::string_view shown, Source source) {
    if (stored.empty() || shown.empty()) return;
    if (!maybeFound_ && source != Source::Form) {
      maybeFound_ = source == Source::PlaceName
                        ? text_match::BeginsWithUpperAscii(stored, upperTyped_)
                        : text_match::BeginsWith(stored, lowerTyped_);
    }
    const int rank = Rank(stored, source);
    if (rank == 0) return;
    if (picks_.size() == kMaxSuggestions && rank > picks_.back().rank) return;
    Keep(rank, Cp1252ToU16(shown), source);
  }

  std::vector<std::u16string> Take() {
    std::vector<std::u16string> texts;
    for (Pick& pick : picks_) texts.push_back(std::move(pick.text));
    return texts;
  }

 private:
  // 1 to 4 as the candidate fits (see SuggestWords), 0 when it does not or when it could not
  // come among the five kept so far.
  int Rank(std::string_view stored, Source source) const {
    const int limit =
        std::min(limit_, picks_.size() < kMaxSuggestions ? 2 : picks_.back().rank - 2);
    const std::size_t room = std::min(kFoldRoom, typed_.size() + std::max(limit, 0));
    // The characters of the beginning first: most candidates lack too many of the typed ones
    // (see MayFit) and need not be folded at all.
    const std::size_t head = std::min(stored.size(), kHeadBytes);
    const CharSet present = FoldedCharSet(stored.substr(0, head));
    const std::size_t window = std::min(typed_.size(), 2 * std::size_t(std::max(limit, 0)) + 2);
    int missing = 0;
    for (std::size_t i = 0; i < window; ++i) missing += (present & CharSetOf(typed_[i])) == 0;
    if (missing > std::max(limit, 0)) return 0;
    std::array<char16_t, kFoldRoom> buffer;
    std::size_t n = FoldStored(stored.substr(0, head), buffer.data(), room);
    const std::u16string_view start(buffer.data(), n);
    if (!typed_.starts_with(start.substr(0, typed_.size())) &&
        (limit <= 0 || !MayFit(typed_, start, limit)))
      return 0;
    n += FoldStored(stored.substr(head), buffer.data() + n, room - n);
    const std::u16string_view folded(buffer.data(), n);
    if (folded.starts_with(typed_)) return source == Source::Form ? 2 : 1;
    if (limit <= 0) return 0;
    const int edits = PrefixEdits(typed_, folded, limit);
    return edits > limit ? 0 : edits + 2;
  }

  void Keep(int rank, std::u16string text, Source source) {
    const DutchCollation& collation = DutchCollation::Instance();
    auto same = std::find_if(picks_.begin(), picks_.end(),
                             [&text](const Pick& pick) { return pick.text == text; });
    if (same != picks_.end() && same->rank <= rank) return;
    const auto at =
        std::find_if(picks_.begin(), picks_.end(),
                     [&](const Pick& pick) {
                       return pick.rank > rank ||
                              (pick.rank == rank && collation.Compare(text, pick.text) < 0);
                     }) -
        picks_.begin();
    if (at >= static_cast<std::ptrdiff_t>(kMaxSuggestions)) return;
    if (!Findable(text, source)) return;
    // The same text fitting worse stands at `at` or after it.
    if (same != picks_.end()) picks_.erase(same);
    picks_.insert(picks_.begin() + at, Pick{rank, std::move(text)});
    if (picks_.size() > kMaxSuggestions) picks_.pop_back();
  }

  // True when the lookup, given `text`, finds something. It lower-cases A–Z of what it is given,
  // so a text without them begins itself, and a place name matches in any ASCII case; only a
  // word with a capital has to be looked up.
  bool Findable(const std::u16string& text, Source source) {
    if (source == Source::PlaceName || !HasUpperAscii(text)) return true;
    if (std::find(unfindable_.begin(), unfindable_.end(), text) != unfindable_.end()) return false;
    if (!LookUpWords(store_, text, language_).empty()) return true;
    unfindable_.push_back(text);
    return false;
  }

  const WordStore& store_;
  const std::u16string typed_;  // folded
  const std::u16string lowerTyped_, upperTyped_;
  const Language language_;
  bool maybeFound_ = false;
  int limit_ = 0;  // the most edits a fit may take
  std::vector<Pick> picks_;
  std::vector<std::u16string> unfindable_;
};

void OfferWords(WordPicker& picker, const WordStore& store, Language language) {
  for (int k = 1; k <= store.wordCount; ++k) {
    const WordEntry& e = store.words[k];
    switch (language) {
      case Language::Dutch:
        picker.Offer(e.dutch.View(), e.dutch.View(), Source::Text);
        break;
      case Language::Dialect:
        picker.Offer(e.headword.View(), e.headword.View(), Source::Text);
        picker.Offer(e.form1.View(), e.headword.View(), Source::Form);
        picker.Offer(e.form2.View(), e.headword.View(), Source::Form);
        break;
    }
  }
  for (int k = 1; k <= store.placeCount; ++k) {
    const PlaceEntry& p = store.places[k];
    if (language == Language::Dutch)
      picker.Offer(p.dutchName.View(), p.dutchName.View(), Source::PlaceName);
    picker.Offer(p.dialectName.View(), p.dialectName.View(), Source::PlaceName);
  }
}

// --- Rhyme search --------------------------------------------------------------------------------

struct EndingCount {
  int group = 0;   // 0: folded equal to the typed ending; 1: one edit from it
  int rhymes = 0;  // the scanned texts that rhyme on it exactly
};

// `text` as store bytes; none when a character has no byte (no store text can hold it then).
std::optional<std::string> StoreBytes(std::u16string_view text) {
  std::string bytes;
  for (char16_t c : text) {
    char byte = 0;
    if (!Cp1252Byte(c, byte)) return std::nullopt;
    bytes.push_back(byte);
  }
  return bytes;
}

// True when the sound rhyme in the dialect goes through a sound group for `typed`: one of the
// groups has it as a member.
bool InSoundGroup(const WordStore& store, std::u16string_view typed) {
  const std::optional<std::string> bytes = StoreBytes(typed);
  for (int i = 1; bytes && i <= store.groupCount; ++i) {
    for (int j = 1; j <= kGroupSlots; ++j) {
      if (store.soundGroups.At(i, j).View() == *bytes) return true;
    }
  }
  return false;
}

// Collects the endings of the scanned texts near the typed ending and counts their rhymes.
class EndingCounter {
 public:
  // `typed` with A–Z in lower case; `shift` as many characters as the search lets follow it.
  EndingCounter(std::u16string_view typed, std::size_t shift)
      : folded_(FoldText(typed)), length_(typed.size()), shift_(shift), typed_(StoreBytes(typed)) {}

  // False when no scanned text holds the typed ending where the search looks for it.
  bool MaybeFound() const { return maybeFound_; }

  void Offer(std::string_view stored) {
    for (std::size_t n = 0; typed_ && !maybeFound_ && n <= shift_; ++n) {
      maybeFound_ = stored.size() >= length_ + n &&
                    stored.substr(stored.size() - length_ - n, length_) == *typed_;
    }
    const std::size_t shortest = std::max<std::size_t>(1, length_ - 1);
    for (std::size_t n = shortest; n <= length_ + 1 && n <= stored.size(); ++n) {
      const std::string_view ending = stored.substr(stored.size() - n);
      std::array<char16_t, kFoldRoom> buffer;
      const std::u16string_view folded(buffer.data(), FoldStored(ending, buffer.data(), kFoldRoom));
      int group = 0;
      if (folded != folded_) {
        if (!WithinOneEdit(folded, folded_)) continue;
        group = 1;
      }
      EndingCount& count = endings_[std::string(ending)];
      count.group = group;
      if (RhymesOn(stored, ending)) ++count.rhymes;
    }
  }

  // The best five endings that some text rhymes on.
  std::vector<std::u16string> Take() const {
    struct Found {
      EndingCount count;
      std::u16string text;
    };
    std::vector<Found> found;
    for (const auto& [ending, count] : endings_) {
      std::u16string text = Cp1252ToU16(ending);
      if (count.rhymes > 0 && !HasUpperAscii(text)) found.push_back({count, std::move(text)});
    }
    const DutchCollation& collation = DutchCollation::Instance();
    std::sort(found.begin(), found.end(), [&collation](const Found& a, const Found& b) {
      if (a.count.group != b.count.group) return a.count.group < b.count.group;
      if (a.count.rhymes != b.count.rhymes) return a.count.rhymes > b.count.rhymes;
      return collation.Compare(a.text, b.text) < 0;
    });
    std::vector<std::u16string> texts;
    for (std::size_t i = 0; i < found.size() && i < kMaxSuggestions; ++i)
      texts.push_back(found[i].text);
    return texts;
  }

 private:
  // True when the exact rhyme search on `ending` lists `stored`, which ends in it: its first
  // occurrence is the one at the end, and the vowel rule keeps it.
  static bool RhymesOn(std::string_view stored, std::string_view ending) {
    const std::size_t at = stored.size() - ending.size();
    if (stored.find(ending) != at) return false;
    return !(VowelSet(Cp1252Char(ending[0])) && at >= 1 && VowelSet(Cp1252Char(stored[at - 1])));
  }

  const std::u16string folded_;
  const std::size_t length_;
  const std::size_t shift_;
  const std::optional<std::string> typed_;  // the typed ending in store bytes, if it has them
  bool maybeFound_ = false;
  std::unordered_map<std::string, EndingCount> endings_;
};

void OfferEndings(EndingCounter& counter, const WordStore& store, Language language) {
  for (int k = 1; k <= store.wordCount; ++k) {
    const WordEntry& e = store.words[k];
    switch (language) {
      case Language::Dutch:
        counter.Offer(e.dutch.View());
        break;
      case Language::Dialect:
        counter.Offer(e.headword.View());
        counter.Offer(e.form1.View());
        counter.Offer(e.form2.View());
        break;
    }
  }
  if (language != Language::Dutch) return;
  for (int k = 1; k <= store.placeCount; ++k) counter.Offer(store.places[k].dutchName.View());
}

}  // namespace

std::vector<std::u16string> SuggestWords(const WordStore& store, std::u16string_view text,
                                         Language language) {
  if (text.empty()) return {};
  WordPicker picker(store, text, language);
  OfferWords(picker, store, language);
  // The scan saw whether the lookup can find anything at all; only then is it run.
  if (picker.MaybeFound() && !LookUpWords(store, text, language).empty()) return {};
  return picker.Take();
}

std::vector<std::u16string> SuggestEndings(const WordStore& store, std::u16string_view ending,
                                           Language language, RhymeKind kind) {
  // The kinds by ear match sounds, not endings: an ending one letter away is no better guess of
  // what was meant.
  if (ByEar(kind)) return {};
  if (ending.empty()) return {};
  const std::u16string typed = LowerAscii(ending);
  EndingCounter counter(typed, RuleOf(kind).charactersAfterEnding);
  OfferEndings(counter, store, language);
  // The scan saw whether the search can find anything at all; only then is it run.
  const bool throughGroup = RuleOf(kind).throughSoundGroups && language == Language::Dialect &&
                            InSoundGroup(store, typed);
  if ((counter.MaybeFound() || throughGroup) && !FindRhymes(store, typed, language, kind).empty())
    return {};
  return counter.Take();
}

std::u16string SuggestionLine(const std::vector<std::u16string>& suggestions) {
  if (suggestions.empty()) return {};
  std::u16string line = u"Bedoelt u: ";
  for (std::size_t i = 0; i < suggestions.size(); ++i) {
    if (i > 0) line += u", ";
    line += suggestions[i];
  }
  return line + u"?";
}

}  // namespace zizu
