#include "ui/list_model.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

namespace zizu::ui {

ListModel::ListModel(const zizu::ListControl& list, QObject* parent)
    : QAbstractListModel(parent), list_(list) {}

int ListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : list_.Count();
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= list_.Count()) return {};
  const std::u16string& text = list_.Get(index.row());
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

void ListModel::Refresh() {
  beginResetModel();
  endResetModel();
}

TabStopDelegate::TabStopDelegate(int dialogUnits, QObject* parent)
    : QStyledItemDelegate(parent), dialogUnits_(dialogUnits) {}

qreal TabStopDelegate::TabStopDistance(const QFont& font) const {
  return dialogUnits_ * QFontMetricsF(font).averageCharWidth() / 4.0;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem opt(option);
  initStyleOption(&opt, index);
  const QString text = opt.text;
  opt.text.clear();
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  // The style draws background, selection and focus; the text is ours, for its tab stops.
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
  QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
  textOption.setWrapMode(QTextOption::NoWrap);
  textOption.setTabStopDistance(TabStopDistance(opt.font));

  const bool selected = opt.state & QStyle::State_Selected;
  const QPalette::ColorGroup group =
      (opt.state & QStyle::State_Enabled)
          ? ((opt.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive)
          : QPalette::Disabled;
  painter->save();
  painter->setClipRect(opt.rect);
  painter->setFont(opt.font);
  painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  painter->drawText(QRectF(textRect), text, textOption);
  painter->restore();
}

}  // namespace zizu::ui
