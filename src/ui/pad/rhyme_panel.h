#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <utility>

#include "pad/own_words.h"
#include "pad/pad_rhymes.h"
#include "store/language.h"
#include "store/word_store.h"
#include "ui/common/sound_rhyme_warm_up.h"
#include "ui/common/word_list_warm_up.h"
#include "ui/pad/rhyme_list.h"
#include "ui/pad/rhyme_search.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace zizu::ui {

// The writing pad's rhyme panel: a heading naming the rhyme word and its rhyme part ("Rijmen op
// jaor (‑aor)"), the kind of rhyme (the rows of kRhymeKinds; "Volrijm" at first, then the one
// last chosen), a syllable filter ("Alle", "Zelfde aantal als jaor", 1 to 6) and the list
// (RhymeList) of what its RhymeSearch finds, under a heading per number of syllables and
// "Samenstellingen", each word followed in grey by its first translation ("eigen woord" for the
// writer's own words, "naam" for a name of the word list). For a Dutch stanza the rhymes come
// from the Dutch word list too, the common words first; until the list is loaded the panel shows
// the dictionary's rhymes and says "Woordenlijst wordt geladen…". A panel pinned to a word says
// so in its heading ("Vast: rijmen op jaor"), with a mark beside it that releases it.
class RhymePanel : public QWidget {
  Q_OBJECT

 public:
  // `store`, `warmUp` (the program's warm-up of the index by ear) and `wordList` (the warm-up of
  // the Dutch word list; none searches the dictionary only) must outlive the panel.
  RhymePanel(const WordStore& store, SoundRhymeWarmUp& warmUp, WordListWarmUp* wordList = nullptr,
             QWidget* parent = nullptr);

  // Shows the rhymes of `word` in `language`; nothing is searched again when neither they nor the
  // selectors changed. An empty word empties the list.
  void ShowRhymesOf(const QString& word, Language language);
  // How the panel searches (RhymeSearch::SetFinder).
  using Finder = RhymeSearch::Finder;
  void SetFinder(Finder finder) { search_.SetFinder(std::move(finder)); }
  // The counts that come before the rules in the syllable groups and filter (the writer's own;
  // null for none); `own` must outlive the panel. Searches again, also when only the counts
  // changed.
  void SetOwnCounts(const SyllableCounts* own);
  // The writer's own words, rhymes in either language (null for none); `words` must outlive the
  // panel. Searches again.
  void SetOwnWords(const OwnWords* words);
  // The own words changed (a word was added): searches again, keeping the selected word.
  void OwnWordsChanged();
  // Whether the panel is pinned to its word: the heading and the release mark show it.
  void SetPinned(bool pinned);
  bool pinned() const { return pinned_; }
  // The word the panel shows rhymes of.
  QString Word() const { return QString::fromStdU16String(search_.word()); }
  void FocusFirstWord() { list->FocusFirstWord(); }
  QString SelectedWord() const { return list->SelectedWord(); }
  QStringList Lines() const { return list->Lines(); }
  const PadRhymes& rhymes() const { return search_.rhymes(); }

  QLabel* heading = nullptr;
  QToolButton* release = nullptr;  // beside the heading while pinned: releases the pin
  QComboBox* kind = nullptr;       // the labels of kRhymeKinds
  QComboBox* syllables = nullptr;  // "Alle", "Zelfde aantal als …", "1" … "6"
  RhymeList* list = nullptr;
  // Over the empty list when a word has no rhymes (with the syllable filter as set): says so,
  // rather than leaving the writer to guess whether the search ran.
  QLabel* nothingFound = nullptr;
  // "Woordenlijst wordt geladen…" above the list while a Dutch stanza's rhymes wait for the list.
  QLabel* loading = nullptr;

  // True when a search with the chosen kind can be made now without waiting: the kind is a
  // described one, or the warm-up of the index by ear has finished. Otherwise starts the warm-up
  // (its built() says when to ask again). Never waits, takes no lock.
  bool ReadyFor();

 signals:
  // The user chose `word` in the list.
  void WordChosen(const QString& word);
  // Escape in the list.
  void BackToText();
  // The release mark was clicked.
  void ReleaseAsked();
  // Something for the status line: the word list (or its frequency table) could not be read;
  // said once.
  void notice(const QString& text);

 private:
  // The heading, the selectors and the list in their places, and their names.
  void LayOut(QLabel* syllablesLabel);
  // The selectors, the list and the warm-ups to what they change.
  void Connect(WordListWarmUp* wordList);
  RhymeKind ChosenKind() const;
  // What the syllable filter asks for the word now.
  int ChosenSyllables() const;
  void Refresh();
  // Refresh, with the selected word selected again when it is still there; once the index by ear
  // is there when a search by ear would wait for it.
  void RefreshKeepingSelection();
  void WordListLoaded();
  void ShowHeading();
  void ShowNothingFound();

  RhymeSearch search_;
  bool pinned_ = false;
  SoundRhymeWarmUp& warmUp_;
  bool searchWhenIndexed_ = false;  // RefreshKeepingSelection waits for the index by ear
};

}  // namespace zizu::ui
