#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <vector>

#include "pad/pad_rhymes.h"

namespace zizu::ui {

// The rhyme panel's list as a Qt model over the core's PadRhymes: a heading line per group
// ("2 lettergrepen"), then its words. Headings are shown but cannot be selected. Display role: the
// heading or the bare word; kTranslationRole: the word's first translation. Texts, and with a
// store the first translations, are made when a line is shown, so a long list costs little more
// than its rows' places.
class RhymeListModel : public QAbstractListModel {
 public:
  static constexpr int kTranslationRole = Qt::UserRole;
  static constexpr int kHeadingRole = Qt::UserRole + 1;

  using QAbstractListModel::QAbstractListModel;

  // Shows `rhymes` (which must outlive the model's use of it, until the next Reset). With `store`,
  // each word's translation is looked up there (FirstTranslation) when it is first asked for and
  // kept in `rhymes`; without, the translations `rhymes` holds are shown.
  void Reset(PadRhymes* rhymes, const WordStore* store = nullptr);
  bool IsHeading(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  // The rhyme of a word row.
  const PadRhyme& RhymeAt(int row) const;

  PadRhymes* rhymes_ = nullptr;
  const WordStore* store_ = nullptr;
  mutable std::vector<bool> translated_;  // per row: the translation was looked up
  std::vector<int> starts_;               // the row of each group's heading
  int rows_ = 0;
};

// Draws a word with its translation in grey after it, and a heading in bold on a light band.
class RhymeDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace zizu::ui
