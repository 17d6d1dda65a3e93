#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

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

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // Tells the views that the items may all have changed (a model reset; drops their selection).
  void Refresh();

 private:
  const zizu::ListControl& list_;
};

// Draws an item's text with tab stops every `dialogUnits` dialog units, a dialog unit being a
// quarter of the average character width of the view's font, so that the text after a tab stands
// in a column of its own. No wrapping, no eliding: a line too long is cut at the view's edge.
class TabStopDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit TabStopDelegate(int dialogUnits, QObject* parent = nullptr);

  // The tab stop distance in pixels for `font`.
  qreal TabStopDistance(const QFont& font) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  int dialogUnits_;
};

}  // namespace zizu::ui
