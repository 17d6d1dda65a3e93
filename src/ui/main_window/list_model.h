#pragma once

#include <QAbstractListModel>
#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "present/spoken_line.h"
#include "present/translation_view.h"
#include "search/query.h"

namespace zizu::ui {

// A model of one of the main window's lists, used to show it in a QListView:
// the lines a query returned. Display texts are made on demand, so a list of
// tens of thousands of lines is shown at once. LinesModel holds the lines.
class ListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // The number of lines, and the text of line `row` (0 <= row < Count()).
  virtual int Count() const = 0;
  virtual const std::u16string& Text(int row) const = 0;

  // Makes a screen reader read each line as `speak` gives it (its words as the
  // name, the rest as the description) rather than as it is drawn; null: as
  // drawn.
  void SetSpokenLines(SpokenLine (*speak)(std::u16string_view line)) { speak_ = speak; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  SpokenLine (*speak_)(std::u16string_view line) = nullptr;
};

// The lines of one list, each with what it is and the store entry it came from
// (`Line` is a KindedLine), so that a click, the copy and the context menu read
// them instead of a shown text.
template <typename Line>
class LinesModel final : public ListModel {
 public:
  using ListModel::ListModel;

  int Count() const override { return static_cast<int>(lines_.size()); }
  const std::u16string& Text(int row) const override { return lines_[row].text; }
  const Line& At(int row) const { return lines_[row]; }

  // Shows `lines` in place of those before: a model reset, which drops the
  // views' selection.
  void Show(std::vector<Line> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
  }
  void Clear() { Show({}); }

  // The list's sorted mode: on, its lines stand in spelling order (a lookup's);
  // off, in the order they were given (a rhyme search's, by ending). It orders
  // nothing itself: the queries do.
  bool Sorted() const { return sorted_; }
  void SetSorted(bool on) { sorted_ = on; }

 private:
  std::vector<Line> lines_;
  bool sorted_ = false;
};

// The main window's left list (results) and right list (translation lines).
using ResultListModel = LinesModel<ResultLine>;
using TranslationListModel = LinesModel<TranslationLine>;

// Draws an item's text on one line, never elided, with tab stops every
// `dialogUnits` dialog units (a dialog unit being a quarter of the average
// character width of the view's font), so that the text after a tab stands in a
// column of its own; 0 keeps the text layout's own tab stops. Every item's size
// hint is as wide as the widest line of the ListModel it shows, so that a view
// with uniform item sizes can scroll to the end of every line.
class TabStopDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit TabStopDelegate(int dialogUnits, QObject* parent = nullptr);

  // The tab stop distance in pixels for `font`.
  qreal TabStopDistance(const QFont& font) const;
  // The width of `line` drawn in `font`, its tabs expanded to the tab stops:
  // the sum of the characters' advances, so kerning may make the drawn text a
  // pixel or two narrower or wider (the size hint leaves room for that).
  qreal LineWidth(const QFont& font, std::u16string_view line) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // The advance of `c` in `font`, from a table kept for the last font asked
  // for.
  qreal Advance(const QFont& font, char16_t c) const;
  // The horizontal room the text leaves on each side of the item.
  static int TextMargin(const QWidget* widget);

  int dialogUnits_;
  mutable QFont tableFont_;
  mutable std::array<qreal, 256> latin1_{};  // advances of U+0000..U+00FF; < 0 not measured yet
  mutable QHash<char16_t, qreal> others_;
};

}  // namespace zizu::ui
