#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>

#include "pad/own_words.h"
#include "pad/pad_rhymes.h"
#include "store/language.h"
#include "store/word_store.h"
#include "ui/common/sound_rhyme_warm_up.h"
#include "ui/common/word_list_warm_up.h"

class QComboBox;
class QLabel;
class QListView;
class QToolButton;

namespace zizu::ui {

class RhymeListModel;

// The writing pad's rhyme panel: a heading naming the rhyme word and its rhyme part ("Rijmen op
// jaor (‑aor)"), the kind of rhyme (the rows of kRhymeKinds; "Volrijm" at first, then the one
// last chosen), a syllable filter ("Alle", "Zelfde aantal als jaor", 1 to 6) and the list of
// FindPadRhymes, under a heading per number of syllables and "Samenstellingen", each word
// followed in grey by its first translation ("eigen woord" for the writer's own words, "naam"
// for a name of the word list). For a Dutch stanza the rhymes come from the Dutch word list too,
// the common words first, loaded off this thread the first time a Dutch stanza asks for rhymes:
// until then the panel shows the dictionary's rhymes and says "Woordenlijst wordt geladen…". In
// the list, Enter (or a double click) chooses the selected word, and on "Nog N zeldzame
// woorden…" (or a click on it) shows them; Escape goes back to the text, Ctrl+C copies the bare
// word; Up, Down, Home and End move over the words and folds only. A panel pinned to a word says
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
  // How the panel searches: FindPadRhymes, unless another search is given here (a test's double;
  // an empty one gives FindPadRhymes back).
  using Finder =
      std::function<PadRhymes(const WordStore&, std::u16string_view, const PadRhymeQuery&)>;
  void SetFinder(Finder finder);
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
  QString Word() const { return word_; }
  // Puts the keyboard focus in the list with its first word selected (the list's own focus when
  // it holds no word).
  void FocusFirstWord();
  // The word of the list's selected line; empty when none is selected.
  QString SelectedWord() const;
  // What the list shows, line by line: a heading as it reads, a word as "word — translation"
  // (or the bare word without one).
  QStringList Lines() const;
  const PadRhymes& rhymes() const { return rhymes_; }

  QLabel* heading = nullptr;
  QToolButton* release = nullptr;  // beside the heading while pinned: releases the pin
  QComboBox* kind = nullptr;       // the labels of kRhymeKinds
  QComboBox* syllables = nullptr;  // "Alle", "Zelfde aantal als …", "1" … "6"
  QListView* list = nullptr;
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
  // The user chose `word` (Enter or a double click on it).
  void WordChosen(const QString& word);
  // Escape in the list.
  void BackToText();
  // The release mark was clicked.
  void ReleaseAsked();
  // Something for the status line: the word list (or its frequency table) could not be read;
  // said once.
  void notice(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The heading, the selectors and the list in their places, and their names.
  void LayOut(QLabel* syllablesLabel);
  // The selectors, the list and the warm-ups to what they change.
  void Connect();
  void Refresh();
  // Refresh, with the selected word selected again when it is still there; once the index by ear
  // is there when a search by ear would wait for it.
  void RefreshKeepingSelection();
  // What Refresh searches with now; starts the word list's load the first time a Dutch word
  // asks, and shows the loading line while it runs.
  PadRhymeQuery Query(RhymeKind rhymeKind, int filter);
  void WordListLoaded();
  void ShowHeading();
  void ShowNothingFound();
  bool ListKey(int key, Qt::KeyboardModifiers modifiers);
  void SelectRow(int row);
  void ChooseCurrent();
  // Enter or a click on the fold at `row`: its rare words are shown, the first one selected.
  void OpenFold(int row);

  const WordStore& store_;
  RhymeListModel* model_ = nullptr;
  PadRhymes rhymes_;
  QString word_;
  Language language_ = Language::Dialect;
  bool shown_ = false;  // rhymes_ is the search for word_, language_ and the selectors
  bool pinned_ = false;
  const SyllableCounts* own_ = nullptr;
  const OwnWords* ownWords_ = nullptr;
  SoundRhymeWarmUp& warmUp_;
  QPointer<WordListWarmUp> wordList_;  // null once it is gone, when the pad ends
  bool searchWhenIndexed_ = false;     // RefreshKeepingSelection waits for the index by ear
  int justOpened_ = -1;  // the fold a click opened: the double click it began chooses nothing
  Finder find_;
};

}  // namespace zizu::ui
