#include "ui/main_window/list_model.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "ui/common/qt_text.h"

namespace zizu::ui {

int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant ListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  const std::u16string& text = Text(index.row());
  if (role == Qt::DisplayRole) return ToQString(text);
  if (!speak_ || (role != Qt::AccessibleTextRole && role != Qt::AccessibleDescriptionRole)) {
    return {};
  }
  const SpokenLine spoken = speak_(text);
  return ToQString(role == Qt::AccessibleTextRole ? spoken.words : spoken.description);
}

TabStopDelegate::TabStopDelegate(int dialogUnits, QObject* parent)
    : QStyledItemDelegate(parent), dialogUnits_(dialogUnits) {}

qreal TabStopDelegate::TabStopDistance(const QFont& font) const {
  if (dialogUnits_ == 0) return QTextOption().tabStopDistance();
  return dialogUnits_ * QFontMetricsF(font).averageCharWidth() / 4.0;
}

qreal TabStopDelegate::Advance(const QFont& font, char16_t c) const {
  if (font != tableFont_) {
    tableFont_ = font;
    latin1_.fill(-1);
    others_.clear();
  }
  qreal* cached = c < latin1_.size() ? &latin1_[c] : nullptr;
  if (cached != nullptr && *cached >= 0) return *cached;
  if (cached == nullptr && others_.contains(c)) return others_.value(c);
  const qreal advance = QFontMetricsF(font).horizontalAdvance(QChar(c));
  if (cached != nullptr) {
    *cached = advance;
  } else {
    others_.insert(c, advance);
  }
  return advance;
}

qreal TabStopDelegate::LineWidth(const QFont& font, std::u16string_view line) const {
  const qreal tab = TabStopDistance(font);
  qreal x = 0;
  for (const char16_t c : line) {
    x = c == u'\t' ? (std::floor(x / tab) + 1) * tab : x + Advance(font, c);
  }
  return x;
}

int TabStopDelegate::TextMargin(const QWidget* widget) {
  const QStyle* style = widget ? widget->style() : QApplication::style();
  return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  const auto* model = qobject_cast<const ListModel*>(index.model());
  if (model == nullptr) return size;
  qreal widest = 0;
  for (int row = 0; row < model->Count(); ++row) {
    widest = std::max(widest, LineWidth(option.font, model->Text(row)));
  }
  // Room for the kerning the sum of advances leaves out.
  constexpr int kSlack = 2;
  size.setWidth(static_cast<int>(std::ceil(widest)) + 2 * TextMargin(option.widget) + kSlack);
  return size;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem opt(option);
  initStyleOption(&opt, index);
  const QString text = opt.text;
  opt.text.clear();
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  // The style draws background, selection and focus; the text is ours, for its
  // tab stops.
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

  const int margin = TextMargin(widget);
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
