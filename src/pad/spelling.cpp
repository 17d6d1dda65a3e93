#include "pad/spelling.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <hunspell.hxx>
#include <utility>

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
  if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > most) return most + 1;
  std::vector<std::size_t> before(b.size() + 1), last(b.size() + 1), now(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    now[0] = i;
    std::size_t rowBest = now[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      now[j] = std::min({last[j] + 1, now[j - 1] + 1, last[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        now[j] = std::min(now[j], before[j - 2] + 1);
      }
      rowBest = std::min(rowBest, now[j]);
    }
    if (rowBest > most) return most + 1;
    std::swap(before, last);
    std::swap(last, now);
  }
  return std::min(last[b.size()], most + 1);
}

std::string HunspellWord(std::u16string_view word) {
  std::u16string plain(word);
  std::replace(plain.begin(), plain.end(), u'\u2019', u'\'');
  return U16ToUtf8(plain);
}

void AddWords(std::unordered_set<std::u16string>& known, std::u16string_view text) {
  for (const SpellingWord& word : SpellingWords(text)) known.insert(SpellingKey(word.text));
}

}  // namespace

std::vector<SpellingWord> SpellingWords(std::u16string_view line) {
  std::vector<SpellingWord> words;
  auto letterAt = [line](std::size_t i) { return i < line.size() && IsLetter(line[i]); };
  std::size_t i = 0;
  while (i < line.size()) {
    if (!letterAt(i) && !(IsApostrophe(line[i]) && letterAt(i + 1))) {
      ++i;
      continue;
    }
    const std::size_t start = i++;
    while (letterAt(i) || (IsApostrophe(line[i]) && letterAt(i + 1))) ++i;
    words.push_back({start, line.substr(start, i - start)});
  }
  return words;
}

class SpellingChecker::Hunspeller {
 public:
  explicit Hunspeller(const std::filesystem::path& dictionary)
      : hunspell_((dictionary.string() + ".aff").c_str(), (dictionary.string() + ".dic").c_str()) {}

  bool Spell(std::u16string_view word) { return hunspell_.spell(HunspellWord(word)); }
  std::vector<std::u16string> Suggest(std::u16string_view word) {
    std::vector<std::u16string> found;
    for (const std::string& suggestion : hunspell_.suggest(HunspellWord(word))) {
      std::u16string text;
      if (Utf8ToU16(suggestion, text)) found.push_back(std::move(text));
    }
    return found;
  }

 private:
  Hunspell hunspell_;
};

SpellingChecker::SpellingChecker(const WordStore& store, const OwnWords& own,
                                 const std::filesystem::path& dictionary)
    : store_(store), own_(own) {
  for (int i = 1; i <= store.wordCount; ++i) {
    const WordEntry& e = store.words[i];
    for (const auto* field : {&e.headword, &e.form1, &e.form2, &e.form3}) {
      AddWords(dialect_, field->ToU16());
    }
    for (const auto* article : {&e.headwordAddition, &e.form1Addition, &e.form2Addition}) {
      AddWords(dialect_, article->ToU16());
    }
    AddWords(dutch_, e.dutch.ToU16());
  }
  for (int i = 1; i <= store.placeCount; ++i) {
    AddWords(dialect_, store.places[i].dialectName.ToU16());
    AddWords(dutch_, store.places[i].dutchName.ToU16());
  }
  const std::filesystem::path aff = dictionary.string() + ".aff";
  const std::filesystem::path dic = dictionary.string() + ".dic";
  if (FileExists(aff) && FileExists(dic)) hunspell_ = std::make_unique<Hunspeller>(dictionary);
}

SpellingChecker::~SpellingChecker() = default;

std::string SpellingChecker::DictionaryNotice() const {
  if (HasDutchDictionary()) return {};
  return "Het Nederlandse woordenboek (hunspell-nl) is niet ge\xC3\xAFnstalleerd; Nederlandse "
         "woorden worden alleen met de woordenlijst vergeleken.";
}

bool SpellingChecker::KnownDutch(std::u16string_view word) const {
  return dutch_.contains(SpellingKey(word)) || (hunspell_ != nullptr && hunspell_->Spell(word));
}

bool SpellingChecker::Known(std::u16string_view word, Language language) const {
  if (own_.Contains(word)) return true;
  return language == Language::Dutch ? KnownDutch(word) : dialect_.contains(SpellingKey(word));
}

std::vector<std::u16string> SpellingChecker::NearWords(std::u16string_view word,
                                                       Language language) const {
  const std::u16string key = SpellingKey(word);
  if (key.size() < 3) return {};
  const std::size_t most = key.size() >= 7 ? 2 : 1;
  std::vector<std::pair<std::size_t, std::u16string>> near;
  for (const std::u16string& known : language == Language::Dutch ? dutch_ : dialect_) {
    const std::size_t distance = Distance(key, known, most);
    if (distance > 0 && distance <= most) near.emplace_back(distance, known);
  }
  std::sort(near.begin(), near.end());
  std::vector<std::u16string> words;
  for (auto& [distance, text] : near) words.push_back(std::move(text));
  return words;
}

std::vector<std::u16string> SpellingChecker::Corrections(std::u16string_view word,
                                                         Language language) const {
  std::vector<std::u16string> found;
  if (language == Language::Dutch && hunspell_ != nullptr) {
    found = hunspell_->Suggest(word);
  } else {
    if (language == Language::Dialect) found = SuggestWords(store_, word, language);
    for (std::u16string& near : NearWords(word, language)) found.push_back(std::move(near));
  }
  std::vector<std::u16string> corrections;
  std::unordered_set<std::u16string> seen{SpellingKey(word)};
  for (std::u16string& text : found) {
    if (corrections.size() == kMostCorrections) break;
    if (seen.insert(SpellingKey(text)).second) corrections.push_back(std::move(text));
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

}  // namespace zizu
