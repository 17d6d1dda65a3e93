#pragma once

#include <QListView>
#include <QString>
#include <QStringList>

#include "pad/pad_rhymes.h"
#include "store/word_store.h"

namespace zizu::ui {

class RhymeListModel;

// The rhyme panel's list of words (a RhymeListModel, drawn by a RhymeDelegate): Enter (or a
// double click) chooses the selected word, and on "Nog N zeldzame woorden…" (or a click on it)
// shows them; Escape goes back to the text, Ctrl+C copies the bare word; Up, Down, Home and End
// move over the words and folds only.
class RhymeList : public QListView {
  Q_OBJECT

 public:
  explicit RhymeList(QWidget* parent);

  // Shows `rhymes` (RhymeListModel::Reset; null shows nothing).
  void Show(PadRhymes* rhymes, const WordStore* store = nullptr);
  bool Empty() const;
  // Says for a screen reader what is drawn over the list (empty when nothing is), before what
  // the keys do.
  void SayOver(const QString& said);

  // Puts the keyboard focus in the list with its first word selected (the list's own focus when
  // it holds no word).
  void FocusFirstWord();
  // Selects `word`; false when the list does not hold it.
  bool SelectWord(const QString& word);
  // The word of the selected line; empty when none is selected.
  QString SelectedWord() const;
  // What the list shows, line by line: a heading as it reads, a word as "word — translation"
  // (or the bare word without one).
  QStringList Lines() const;

 signals:
  // The user chose `word` (Enter or a double click on it).
  void WordChosen(const QString& word);
  // Escape.
  void BackToText();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The list's own keys; false for a key the list handles as usual.
  bool Key(int key, Qt::KeyboardModifiers modifiers);
  void SelectRow(int row);
  void ChooseCurrent();
  // Enter or a click on the fold at `row`: its rare words are shown, the first one selected.
  void OpenFold(int row);

  RhymeListModel* model_;
  int justOpened_ = -1;  // the fold a click opened: the double click it began chooses nothing
};

}  // namespace zizu::ui
