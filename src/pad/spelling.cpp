#include "pad/spelling.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <hunspell.hxx>
#include <unordered_map>
#include <utility>

#include "search/collation.h"
#include "search/suggestions.h"
#include "store/code_page.h"
#include "store/text_file.h"
#include "verse/song_structure.h"
#include "verse/verse.h"

namespace zizu {

namespace {

constexpr std::size_t kMostCorrections = 5;

bool IsLetter(char16_t c) { return !U16_IS_SURROGATE(c) && u_isalpha(c); }
bool IsApostrophe(char16_t c) { return c == u'\'' || c == u'\u2019'; }

// The edit distance of a and b (insertion, deletion, substitution, swap of two neighbours), or
// `most` + 1 when it is more than `most`.
std::size_t Distance(std::u16string_view a, std::u16string_view b, std::size_t most) {
  // Each edit changes the length by one at most, so a larger difference in length already rules
  // the pair out.
  if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > most) return most + 1;
  // Three rows of the distance table are kept: `last` is row i - 1 and `before` is row i - 2,
  // which the swap of neighbours needs.
  std::vector<std::size_t> before(b.size() + 1), last(b.size() + 1), now(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    now[0] = i;
    std::size_t rowBest = now[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      now[j] = std::min({last[j] + 1, now[j - 1] + 1, last[j - 1] + cost});
      // Two crossed neighbours count as one edit: "hius" and "huis" are 1 apart here, where
      // substitutions alone would give 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        now[j] = std::min(now[j], before[j - 2] + 1);
      }
      rowBest = std::min(rowBest, now[j]);
    }
    // Stopping here is sound although a swap reaches back two rows: a cell there low enough to
    // help would have left a cell within `most` in this row too.
    if (rowBest > most) return most + 1;
    // After both swaps `last` holds the row just made and `before` the one above it; `now` holds
    // an old row that the next round overwrites.
    std::swap(before, last);
    std::swap(last, now);
  }
  return std::min(last[b.size()], most + 1);
}

bool IsVowel(char16_t c) {
  static constexpr std::u16string_view kVowels =
      u"aeiouy\u00E0\u00E1\u00E2\u00E4\u00E8\u00E9\u00EA\u00EB\u00EC\u00ED\u00EE\u00EF"
      u"\u00F2\u00F3\u00F4\u00F6\u00F9\u00FA\u00FB\u00FC";
  return kVowels.find(c) != kVowels.npos;
}

// How likely a slip the one edit between `a` and `b` is, lower first: two neighbours swapped (0),
// a letter doubled or undoubled, or a vowel for a vowel, a consonant for a consonant (1), any
// other letter (2).
int SlipCost(std::u16string_view a, std::u16string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  std::size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  if (a.size() == b.size()) {
    if (i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
        a.substr(i + 2) == b.substr(i + 2))
      return 0;
    return IsVowel(a[i]) == IsVowel(b[i]) ? 1 : 2;
  }
  const char16_t added = b[i];
  const bool doubled = (i > 0 && b[i - 1] == added) || (i + 1 < b.size() && b[i + 1] == added);
  return doubled ? 1 : 2;
}

// `text` with a capital first letter when `like` has one: a correction at the start of a line.
std::u16string CasedLike(std::u16string text, std::u16string_view like) {
  if (!text.empty() && !like.empty() && u_isupper(like[0]) && !U16_IS_SURROGATE(text[0])) {
    text[0] = static_cast<char16_t>(u_toupper(text[0]));
  }
  return text;
}

// Hunspell is given the straight apostrophe in UTF-8, so a word typed with ’ is looked up in the
// same form as one typed with '.
std::string HunspellWord(std::u16string_view word) {
  std::u16string plain(word);
  std::replace(plain.begin(), plain.end(), u'\u2019', u'\'');
  return U16ToUtf8(plain);
}

void AddWords(std::unordered_set<std::u16string>& known, std::u16string_view text) {
  for (const SpellingWord& word : SpellingWords(text)) known.insert(SpellingKey(word.text));
}

}  // namespace

// The known words a correction may offer, each once, as the store spells it.
class SpellingChecker::Candidates {
 public:
  void Add(std::u16string_view text, bool headword) {
    for (const SpellingWord& word : SpellingWords(text)) {
      std::u16string key = SpellingKey(word.text);
      const auto [at, added] = index_.try_emplace(key, words_.size());
      if (added) {
        words_.push_back({std::move(key), std::u16string(word.text), headword});
      } else if (headword && !words_[at->second].headword) {
        words_[at->second].shown = std::u16string(word.text);
        words_[at->second].headword = true;
      }
    }
  }

  // The words at most `most` edits from `key` (and not it), nearest first: fewer edits, the
  // likelier slip, a headword before a form or a name, then in the order the lists show.
  std::vector<std::u16string> Near(std::u16string_view key, std::size_t most) const {
    struct Found {
      std::size_t distance;
      int slip;
      bool headword;
      const std::u16string* shown;
    };
    std::vector<Found> found;
    for (const Word& word : words_) {
      const std::size_t distance = Distance(key, word.key, most);
      if (distance == 0 || distance > most) continue;
      found.push_back(
          {distance, distance == 1 ? SlipCost(key, word.key) : 0, word.headword, &word.shown});
    }
    const DutchCollation& collation = DutchCollation::Instance();
    std::sort(found.begin(), found.end(), [&collation](const Found& a, const Found& b) {
      if (a.distance != b.distance) return a.distance < b.distance;
      if (a.slip != b.slip) return a.slip < b.slip;
      if (a.headword != b.headword) return a.headword;
      return collation.Compare(*a.shown, *b.shown) < 0;
    });
    std::vector<std::u16string> words;
    for (const Found& f : found) words.push_back(*f.shown);
    return words;
  }

 private:
  struct Word {
    std::u16string key;
    std::u16string shown;
    bool headword;
  };
  std::vector<Word> words_;
  std::unordered_map<std::u16string, std::size_t> index_;
};

namespace {}  // namespace

std::vector<SpellingWord> SpellingWords(std::u16string_view line) {
  std::vector<SpellingWord> words;
  auto letterAt = [line](std::size_t i) { return i < line.size() && IsLetter(line[i]); };
  std::size_t i = 0;
  while (i < line.size()) {
    // A word starts at a letter or at an apostrophe right before one, so 't keeps its apostrophe,
    // while other characters are skipped one by one.
    if (!letterAt(i) && !(IsApostrophe(line[i]) && letterAt(i + 1))) {
      ++i;
      continue;
    }
    const std::size_t start = i++;
    while (letterAt(i) || (IsApostrophe(line[i]) && letterAt(i + 1))) ++i;
    // The text is a view into `line`, so the result may be used only as long as the line's
    // characters live.
    words.push_back({start, line.substr(start, i - start)});
  }
  return words;
}

// Wraps Hunspell behind UTF-16 calls. Defined here, it keeps the Hunspell header out of
// spelling.h.
class SpellingChecker::Hunspeller {
 public:
  explicit Hunspeller(const std::filesystem::path& dictionary)
      : hunspell_((dictionary.string() + ".aff").c_str(), (dictionary.string() + ".dic").c_str()) {}

  bool Spell(std::u16string_view word) { return hunspell_.spell(HunspellWord(word)); }
  std::vector<std::u16string> Suggest(std::u16string_view word) {
    std::vector<std::u16string> found;
    for (const std::string& suggestion : hunspell_.suggest(HunspellWord(word))) {
      std::u16string text;
      // A suggestion that does not convert from UTF-8 is left out; the others keep Hunspell's
      // order.
      if (Utf8ToU16(suggestion, text)) found.push_back(std::move(text));
    }
    return found;
  }

 private:
  Hunspell hunspell_;
};

SpellingChecker::SpellingChecker(const WordStore& store, const OwnWords& own,
                                 const std::filesystem::path& dictionary)
    : store_(store),
      own_(own),
      dialectWords_(std::make_unique<Candidates>()),
      dutchWords_(std::make_unique<Candidates>()) {
  for (int i = 1; i <= store.wordCount; ++i) {
    const WordEntry& e = store.words[i];
    for (const auto* field : {&e.headword, &e.form1, &e.form2, &e.form3}) {
      AddWords(dialect_, field->ToU16());
      dialectWords_->Add(field->ToU16(), field == &e.headword);
    }
    for (const auto* article : {&e.headwordAddition, &e.form1Addition, &e.form2Addition}) {
      AddWords(dialect_, article->ToU16());
      dialectWords_->Add(article->ToU16(), false);
    }
    AddWords(dutch_, e.dutch.ToU16());
    dutchWords_->Add(e.dutch.ToU16(), true);
  }
  for (int i = 1; i <= store.placeCount; ++i) {
    AddWords(dialect_, store.places[i].dialectName.ToU16());
    dialectWords_->Add(store.places[i].dialectName.ToU16(), false);
    AddWords(dutch_, store.places[i].dutchName.ToU16());
    dutchWords_->Add(store.places[i].dutchName.ToU16(), false);
  }
  const std::filesystem::path aff = dictionary.string() + ".aff";
  const std::filesystem::path dic = dictionary.string() + ".dic";
  if (FileExists(aff) && FileExists(dic)) hunspell_ = std::make_unique<Hunspeller>(dictionary);
}

// Defined here because the unique_ptr can delete a Hunspeller only where that class is complete.
SpellingChecker::~SpellingChecker() = default;

std::string SpellingChecker::DictionaryNotice() const {
  if (HasDutchDictionary()) return {};
  return "Het Nederlandse woordenboek (hunspell-nl) is niet ge\xC3\xAFnstalleerd; Nederlandse "
         "woorden worden alleen met de woordenlijst vergeleken.";
}

bool SpellingChecker::KnownDutch(std::u16string_view word) const {
  // The set is asked first; Hunspell is called only for a word the store does not have.
  return dutch_.contains(SpellingKey(word)) || (hunspell_ != nullptr && hunspell_->Spell(word));
}

bool SpellingChecker::Known(std::u16string_view word, Language language) const {
  // The writer's own words are known in both languages, so they are asked before the language is
  // looked at.
  if (own_.Contains(word)) return true;
  return language == Language::Dutch ? KnownDutch(word) : dialect_.contains(SpellingKey(word));
}

std::vector<std::u16string> SpellingChecker::NearWords(std::u16string_view word, Language language,
                                                       std::size_t most) const {
  const std::u16string key = SpellingKey(word);
  if (key.size() < 3) return {};
  return (language == Language::Dutch ? dutchWords_ : dialectWords_)->Near(key, most);
}

std::vector<std::u16string> SpellingChecker::Corrections(std::u16string_view word,
                                                         Language language) const {
  // Words one slip away first: for a short word they are what was meant, where the "Bedoelt u"
  // beginnings are only longer words. Two slips only in a long word, where one is likely.
  const std::size_t most = SpellingKey(word).size() >= 7 ? 2 : 1;
  std::vector<std::u16string> found;
  if (language == Language::Dutch) {
    // Hunspell ranks by its own measure: the store's Dutch words a slip away before its list.
    found = NearWords(word, language, hunspell_ != nullptr ? 1 : most);
    if (hunspell_ != nullptr) {
      for (std::u16string& text : hunspell_->Suggest(word)) found.push_back(std::move(text));
    }
  } else {
    found = NearWords(word, language, most);
    for (std::u16string& text : SuggestWords(store_, word, language)) {
      found.push_back(std::move(text));
    }
  }
  std::vector<std::u16string> corrections;
  std::unordered_set<std::u16string> seen{SpellingKey(word)};
  for (std::u16string& text : found) {
    if (corrections.size() == kMostCorrections) break;
    if (seen.insert(SpellingKey(text)).second) corrections.push_back(CasedLike(text, word));
  }
  return corrections;
}

Language StanzaLanguage(const std::vector<std::u16string_view>& words,
                        const SpellingChecker& checker) {
  std::size_t counted = 0;
  std::size_t unknown = 0;
  for (std::u16string_view word : words) {
    if (checker.IsOwnWord(word)) continue;
    ++counted;
    if (!checker.KnownDutch(word)) ++unknown;
  }
  // One unknown word in ten (rounded up) is a name or a loanword; a stanza none of whose words
  // the Dutch check knows is no Dutch stanza, however short.
  const std::size_t allowed = (counted + 9) / 10;
  // Of 10 counted words 1 may be unknown, of 11 words 2. A single unknown word is within `allowed`
  // but fails the first test, as does a stanza of own words only, where both counts are 0.
  return unknown < counted && unknown <= allowed ? Language::Dutch : Language::Dialect;
}

namespace {

// A song's labels and chord lines are not checked and take no part in a stanza's language.
bool IsSungLine(std::u16string_view line) {
  const SongLineKind kind = KindOfLine(line);
  return kind != SongLineKind::Label && kind != SongLineKind::Chords;
}

}  // namespace

std::vector<Stanza> StanzaLanguages(std::u16string_view text, const SpellingChecker& checker) {
  std::vector<Stanza> stanzas;
  std::vector<std::u16string_view> words;
  const std::vector<std::u16string_view> lines = VerseTextLines(text);
  for (std::size_t i = 0; i <= lines.size(); ++i) {
    const std::vector<SpellingWord> found =
        i < lines.size() ? SpellingWords(lines[i]) : std::vector<SpellingWord>{};
    if (found.empty()) {
      if (!stanzas.empty() && stanzas.back().lineCount == 0) {
        stanzas.back().lineCount = i - stanzas.back().firstLine;
        stanzas.back().language = StanzaLanguage(words, checker);
        words.clear();
      }
      continue;
    }
    if (stanzas.empty() || stanzas.back().lineCount != 0) stanzas.push_back({i, 0});
    if (IsSungLine(lines[i])) {
      for (const SpellingWord& word : found) words.push_back(word.text);
    }
  }
  return stanzas;
}

std::vector<UnknownWord> UnknownWords(std::u16string_view text, const SpellingChecker& checker,
                                      std::optional<Language> language) {
  std::vector<UnknownWord> unknown;
  const std::vector<std::u16string_view> lines = VerseTextLines(text);
  auto checkLines = [&](std::size_t first, std::size_t count, Language in) {
    for (std::size_t i = first; i < first + count; ++i) {
      if (!IsSungLine(lines[i])) continue;
      for (const SpellingWord& word : SpellingWords(lines[i])) {
        if (!checker.Known(word.text, in)) {
          unknown.push_back({i, word.start, std::u16string(word.text), in});
        }
      }
    }
  };
  if (language) {
    checkLines(0, lines.size(), *language);
  } else {
    for (const Stanza& stanza : StanzaLanguages(text, checker)) {
      checkLines(stanza.firstLine, stanza.lineCount, stanza.language);
    }
  }
  return unknown;
}

std::vector<std::vector<std::u16string>> CorrectionsOf(const std::vector<UnknownWord>& unknown,
                                                       const SpellingChecker& checker) {
  std::unordered_map<std::u16string, std::size_t> firstOf[2];  // per language: word, first index
  std::vector<std::vector<std::u16string>> corrections(unknown.size());
  for (std::size_t i = 0; i < unknown.size(); ++i) {
    const UnknownWord& word = unknown[i];
    auto [at, added] = firstOf[word.language == Language::Dutch].try_emplace(word.word, i);
    corrections[i] =
        added ? checker.Corrections(word.word, word.language) : corrections[at->second];
  }
  return corrections;
}

}  // namespace zizu
