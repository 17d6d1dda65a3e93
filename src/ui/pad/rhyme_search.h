#pragma once

#include <QPointer>
#include <functional>
#include <string>
#include <string_view>

#include "pad/own_words.h"
#include "pad/pad_rhymes.h"
#include "store/language.h"
#include "store/word_store.h"
#include "ui/common/word_list_warm_up.h"

namespace zizu::ui {

// What the rhyme panel searches for its word: the rhymes of the word in its language by a kind
// and a syllable filter (FindPadRhymes, or a test's double), among the dictionary's words, the
// writer's own words and own syllable counts, and for a Dutch word the Dutch word list with its
// frequencies. The list is loaded off the interface thread, its load started by the first Dutch
// word searched; until it is there a Dutch word's rhymes come from the dictionary and the writer's
// own words. Asks no widget anything: the panel passes what its selectors hold.
class RhymeSearch {
 public:
  using Finder =
      std::function<PadRhymes(const WordStore&, std::u16string_view, const PadRhymeQuery&)>;

  // `store` must outlive the search; `wordList` (the warm-up of the Dutch word list; none
  // searches without it) may end before it.
  RhymeSearch(const WordStore& store, WordListWarmUp* wordList);

  // FindPadRhymes, unless another search is given here (an empty one gives it back).
  void SetFinder(Finder finder);
  // The writer's own syllable counts and own words (null for none); each must outlive the search.
  void SetOwnCounts(const SyllableCounts* own) { own_ = own; }
  void SetOwnWords(const OwnWords* words) { ownWords_ = words; }

  // The word to search for from now on, in `language`; the rhymes found so far are no longer its.
  void SetWord(std::u16string word, Language language);
  const std::u16string& word() const { return word_; }
  Language language() const { return language_; }
  // True when rhymes() is the search for word() and language() with the last query.
  bool shown() const { return shown_; }
  // WordSyllables of the word, the writer's own counts first.
  int WordSyllables() const;

  // What a search by `kind` with `syllables` (kAllSyllables for all) asks now; for a Dutch word
  // starts the word list's load the first time. The rhymes are not shown() until Find.
  PadRhymeQuery Query(RhymeKind kind, int syllables);
  // True while a Dutch word's rhymes wait for the word list.
  bool AwaitsWordList() const;
  // Searches the word's rhymes with `query` (none for an empty word). What it finds is kept until
  // the next Find, for the list to show (and to keep the translations it looks up).
  PadRhymes& Find(const PadRhymeQuery& query);
  const PadRhymes& rhymes() const { return rhymes_; }
  const WordStore& store() const { return store_; }

  // What the word list's load gave, once it ended; null before or without a word list.
  const LoadedWordList* LoadedList() const;

 private:
  const WordStore& store_;
  QPointer<WordListWarmUp> wordList_;  // null once it is gone, when the pad ends
  Finder find_;
  const SyllableCounts* own_ = nullptr;
  const OwnWords* ownWords_ = nullptr;
  std::u16string word_;
  Language language_ = Language::Dialect;
  PadRhymes rhymes_;
  bool shown_ = false;
};

}  // namespace zizu::ui
