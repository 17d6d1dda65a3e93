#pragma once

#include <QAbstractListModel>
#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>
#include <array>
#include <string_view>

#include "present/spoken_line.h"
#include "search/list_control.h"

namespace zizu::ui {

// A model wrapping one of the main window's list controls, used to show it in a QListView. It
// only reads the control; whoever changes the control calls Refresh afterwards. Display texts are
// made on demand, so a list of tens of thousands of lines is shown at once.
class ListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // `list` must outlive the model.
  explicit ListModel(const zizu::ListControl& list, QObject* parent = nullptr);

  const zizu::ListControl& List() const { return list_; }

  // Makes a screen reader read each line as `speak` gives it (its words as the name, the rest as
  // the description) rather than as it is drawn; null: as drawn.
  void SetSpokenLines(SpokenLine (*speak)(std::u16string_view line)) { speak_ = speak; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // Tells the views that the items may all have changed (a model reset; drops their selection).
  void Refresh();

 private:
  const zizu::ListControl& list_;
  SpokenLine (*speak_)(std::u16string_view line) = nullptr;
};

// Draws an item's text on one line, never elided, with tab stops every `dialogUnits` dialog units
// (a dialog unit being a quarter of the average character width of the view's font), so that the
// text after a tab stands in a column of its own; 0 keeps the text layout's own tab stops. Every
// item's size hint is as wide as the widest line of the ListModel it shows, so that a view with
// uniform item sizes can scroll to the end of every line.
class TabStopDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit TabStopDelegate(int dialogUnits, QObject* parent = nullptr);

  // The tab stop distance in pixels for `font`.
  qreal TabStopDistance(const QFont& font) const;
  // The width of `line` drawn in `font`, its tabs expanded to the tab stops: the sum of the
  // characters' advances, so kerning may make the drawn text a pixel or two narrower or wider (the
  // size hint leaves room for that).
  qreal LineWidth(const QFont& font, std::u16string_view line) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // The advance of `c` in `font`, from a table kept for the last font asked for.
  qreal Advance(const QFont& font, char16_t c) const;
  // The horizontal room the text leaves on each side of the item.
  static int TextMargin(const QWidget* widget);

  int dialogUnits_;
  mutable QFont tableFont_;
  mutable std::array<qreal, 256> latin1_{};  // advances of U+0000..U+00FF; < 0 not measured yet
  mutable QHash<char16_t, qreal> others_;
};

}  // namespace zizu::ui
