#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <vector>

#include "pad/pad_rhymes.h"

namespace zizu::ui {

// The rhyme panel's list as a Qt model over the core's PadRhymes: a heading line per group
// ("2 lettergrepen"), then its words, and for a group with rare words folded away
// (PadRhymeGroup::folded) one line "Nog N zeldzame woorden…" in their place until Open shows
// them. Headings are shown but cannot be selected; the fold line can, so that the keys reach it.
// Display role: the heading, the fold line or the bare word; kTranslationRole: the word's first
// translation, or in its place "eigen woord" for the writer's own words and "naam" for a name of
// the word list. Texts, and with a store the first translations, are made when a line is shown,
// so a long list costs little more than its groups.
class RhymeListModel : public QAbstractListModel {
 public:
  static constexpr int kTranslationRole = Qt::UserRole;
  static constexpr int kHeadingRole = Qt::UserRole + 1;
  static constexpr int kFoldRole = Qt::UserRole + 2;

  using QAbstractListModel::QAbstractListModel;

  // Shows `rhymes` (which must outlive the model's use of it, until the next Reset), every fold
  // closed. With `store`, each dictionary word's translation is looked up there
  // (FirstTranslation) when it is first asked for and kept in `rhymes`; without, the translations
  // `rhymes` holds are shown.
  void Reset(PadRhymes* rhymes, const WordStore* store = nullptr);
  bool IsHeading(int row) const;
  bool IsFold(int row) const;
  // Opens the fold at `row`: its rare words take its place. Nothing for another row.
  void Open(int row);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  // A group as the list shows it: its heading's row and the rhymes shown under it.
  struct Shown {
    std::size_t first = 0;  // of the rhymes of every group in order, this group's first
    int start = 0;
    int rhymes = 0;     // the rhymes shown
    bool fold = false;  // the fold line follows them
  };
  void Place();
  // The group of `row` (a row of the list).
  std::size_t GroupOf(int row) const;
  // The rhyme of a word row.
  const PadRhyme& RhymeAt(int row) const;
  QVariant WordData(const PadRhyme& rhyme, int role) const;

  PadRhymes* rhymes_ = nullptr;
  const WordStore* store_ = nullptr;
  std::vector<Shown> shown_;
  std::vector<bool> opened_;              // per group: its fold was opened
  mutable std::vector<bool> translated_;  // per rhyme: its translation was looked up
  int rows_ = 0;
};

// Draws a word with its translation in grey after it, a heading in bold on a light band, and the
// fold line in grey italics.
class RhymeDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace zizu::ui
