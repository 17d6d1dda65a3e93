#pragma once

#include <QString>
#include <QWidget>

#include "pad/pad_rhymes.h"
#include "store/language.h"
#include "store/word_store.h"
#include "ui/common/sound_rhyme_warm_up.h"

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
// followed in grey by its first translation. In the list, Enter (or a double
// click) chooses the selected word, Escape goes back to the text, Ctrl+C copies the bare word;
// Up, Down, Home and End move over the words only. A panel pinned to a word says so in its
// heading ("Vast: rijmen op jaor"), with a mark beside it that releases it.
class RhymePanel : public QWidget {
  Q_OBJECT

 public:
  // `store` and `warmUp` (the program's warm-up of the index by ear) must outlive the panel.
  RhymePanel(const WordStore& store, SoundRhymeWarmUp& warmUp, QWidget* parent = nullptr);

  // Shows the rhymes of `word` in `language`; nothing is searched again when neither they nor the
  // selectors changed. An empty word empties the list.
  void ShowRhymesOf(const QString& word, Language language);
  // The counts that come before the rules in the syllable groups and filter (the writer's own;
  // null for none); `own` must outlive the panel. Searches again, also when only the counts
  // changed.
  void SetOwnCounts(const SyllableCounts* own);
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refresh();
  void ShowHeading();
  void ShowNothingFound();
  bool ListKey(int key, Qt::KeyboardModifiers modifiers);
  void SelectRow(int row);
  void ChooseCurrent();

  const WordStore& store_;
  RhymeListModel* model_ = nullptr;
  PadRhymes rhymes_;
  QString word_;
  Language language_ = Language::Dialect;
  bool shown_ = false;  // rhymes_ is the search for word_, language_ and the selectors
  bool pinned_ = false;
  const SyllableCounts* own_ = nullptr;
  SoundRhymeWarmUp& warmUp_;
};

}  // namespace zizu::ui
