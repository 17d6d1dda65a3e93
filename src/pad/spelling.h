#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "pad/own_words.h"
#include "store/language.h"
#include "store/word_store.h"

namespace zizu {

// Where Debian's Dutch Hunspell dictionary (hunspell-nl) lies: nl.aff and nl.dic.
inline constexpr char kDutchDictionary[] = "/usr/share/hunspell/nl";

// One word of a text as the spelling check takes it: a run of letters with ' or ’ inside it or
// before a letter at its start ('t, d'r); a hyphen parts two words. Offsets are UTF-16 units
// into the line.
struct SpellingWord {
  std::size_t start = 0;
  std::u16string_view text;
};
std::vector<SpellingWord> SpellingWords(std::u16string_view line);

// Which words are known, in each language:
// - Brimmels: the store's headwords, their forms and the articles beside them, the dialect names
//   of places, and the writer's own words;
// - Dutch: Hunspell with the Dutch dictionary (when it is installed), the store's Dutch words and
//   Dutch place names, and the writer's own words.
// Words compare without case, ’ as '. Making one reads the whole store once and loads the Hunspell
// dictionary (a few hundred milliseconds): make it off the interface thread. Known and
// Corrections may be called from one thread at a time.
class SpellingChecker {
 public:
  // `store` and `own` must outlive the checker. `dictionary` names the Hunspell files without
  // their endings; when they are missing, Dutch is checked against the store's words only.
  SpellingChecker(const WordStore& store, const OwnWords& own,
                  const std::filesystem::path& dictionary = kDutchDictionary);
  ~SpellingChecker();

  // False when the Dutch dictionary could not be loaded.
  bool HasDutchDictionary() const { return hunspell_ != nullptr; }
  // The Dutch sentence for a missing Dutch dictionary, to be said once; empty when it is there.
  std::string DictionaryNotice() const;

  bool Known(std::u16string_view word, Language language) const;
  // Known in Dutch leaving the own words out: what decides a stanza's language.
  bool KnownDutch(std::u16string_view word) const;
  bool IsOwnWord(std::u16string_view word) const { return own_.Contains(word); }

  // At most five corrections for `word` (of three letters or more), best first, each as the
  // dictionary spells it (a capital first letter when `word` has one). For Brimmels the known
  // words one edit away (a letter added, dropped or changed, two neighbours swapped; two edits for
  // words of seven letters or more), nearest first: fewer edits, then the likelier slip (a swap;
  // a doubled letter, a vowel for a vowel; any other letter), then headwords before forms,
  // articles and place names; after them the "Bedoelt u" suggestions (SuggestWords). For Dutch
  // the store's Dutch words and places one edit away, then Hunspell's suggestions; without the
  // Hunspell dictionary the store's words near it as for Brimmels.
  std::vector<std::u16string> Corrections(std::u16string_view word, Language language) const;

 private:
  class Hunspeller;
  class Candidates;
  std::vector<std::u16string> NearWords(std::u16string_view word, Language language,
                                        std::size_t most) const;

  const WordStore& store_;
  const OwnWords& own_;
  std::unordered_set<std::u16string> dialect_;  // SpellingKey of every known dialect word
  std::unordered_set<std::u16string> dutch_;    // the store's Dutch words and places
  std::unique_ptr<Candidates> dialectWords_;
  std::unique_ptr<Candidates> dutchWords_;
  std::unique_ptr<Hunspeller> hunspell_;
};

// The stanzas of a text (lines split as VerseTextLines splits them; a line without words ends a
// stanza) and the language of each. A stanza is Dutch when at most one in ten of its words
// (rounded up) is unknown to the Dutch check (KnownDutch) and at least one is known, the writer's
// own words counted for neither language; Brimmels otherwise, and for a stanza of own words only.
// A song's labels and chord lines (KindOfLine) belong to their stanza but have no vote.
struct Stanza {
  std::size_t firstLine = 0;
  std::size_t lineCount = 0;
  Language language = Language::Dialect;
};
std::vector<Stanza> StanzaLanguages(std::u16string_view text, const SpellingChecker& checker);
// The language of one stanza's words by the rule above.
Language StanzaLanguage(const std::vector<std::u16string_view>& words,
                        const SpellingChecker& checker);

// A word the check does not know: its line (0-based), where it stands in the line, and the
// language it was checked in.
struct UnknownWord {
  std::size_t line = 0;
  std::size_t start = 0;
  std::u16string word;
  Language language = Language::Dialect;
};
// The unknown words of `text`, in order, each checked in `language`, or without one in its
// stanza's language (StanzaLanguages). Labels and chord lines are not checked.
std::vector<UnknownWord> UnknownWords(std::u16string_view text, const SpellingChecker& checker,
                                      std::optional<Language> language);

// The corrections of each of `unknown` (SpellingChecker::Corrections), one list per word in their
// order; each distinct word is asked once per language, however often the text holds it.
std::vector<std::vector<std::u16string>> CorrectionsOf(const std::vector<UnknownWord>& unknown,
                                                       const SpellingChecker& checker);

}  // namespace zizu
