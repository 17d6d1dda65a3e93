#include "ui/pad/rhyme_search.h"

#include <utility>

#include "verse/verse.h"

namespace zizu::ui {

RhymeSearch::RhymeSearch(const WordStore& store, WordListWarmUp* wordList)
    : store_(store), wordList_(wordList) {
  SetFinder({});
}

void RhymeSearch::SetFinder(Finder finder) {
  find_ =
      finder ? std::move(finder)
             : Finder([](const WordStore& store, std::u16string_view word,
                         const PadRhymeQuery& query) { return FindPadRhymes(store, word, query); });
}

void RhymeSearch::SetWord(std::u16string word, Language language) {
  word_ = std::move(word);
  language_ = language;
  shown_ = false;
}

int RhymeSearch::WordSyllables() const { return zizu::WordSyllables(word_, language_, own_); }

PadRhymeQuery RhymeSearch::Query(RhymeKind kind, int syllables) {
  shown_ = false;  // a search that fails leaves nothing shown, to be searched again
  PadRhymeQuery query{.language = language_,
                      .kind = kind,
                      .syllables = syllables,
                      .translate = false,  // the list translates the rows shown
                      .own = own_,
                      .candidates = {},
                      .frequencies = nullptr};
  if (ownWords_ != nullptr) query.candidates.ownWords = ownWords_->Words();
  // The word list is Dutch, and read the first time a Dutch word asks for rhymes.
  const bool dutch = language_ == Language::Dutch && !word_.empty() && wordList_ != nullptr;
  if (dutch) wordList_->Start();
  if (const LoadedWordList* loaded = dutch ? wordList_->Result() : nullptr) {
    query.candidates.list = loaded->list.get();
    query.frequencies = &loaded->frequencies;
  }
  return query;
}

bool RhymeSearch::AwaitsWordList() const {
  return language_ == Language::Dutch && !word_.empty() && wordList_ != nullptr &&
         !wordList_->Ready();
}

PadRhymes& RhymeSearch::Find(const PadRhymeQuery& query) {
  shown_ = false;
  rhymes_ = word_.empty() ? PadRhymes{} : find_(store_, word_, query);
  shown_ = true;
  return rhymes_;
}

const LoadedWordList* RhymeSearch::LoadedList() const {
  return wordList_ != nullptr ? wordList_->Result() : nullptr;
}

}  // namespace zizu::ui
