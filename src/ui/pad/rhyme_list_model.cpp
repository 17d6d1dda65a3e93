#include "ui/pad/rhyme_list_model.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "present/translation_view.h"
#include "ui/common/contrast.h"
#include "ui/common/fonts.h"

namespace zizu::ui {

void RhymeListModel::Reset(PadRhymes* rhymes, const WordStore* store) {
  beginResetModel();
  rhymes_ = rhymes;
  store_ = store;
  starts_.clear();
  rows_ = 0;
  if (rhymes_ != nullptr) {
    for (const PadRhymeGroup& group : rhymes_->groups) {
      starts_.push_back(rows_);
      rows_ += 1 + static_cast<int>(group.rhymes.size());
    }
  }
  translated_.assign(static_cast<std::size_t>(rows_), store_ == nullptr);
  endResetModel();
}

bool RhymeListModel::IsHeading(int row) const {
  return std::binary_search(starts_.begin(), starts_.end(), row);
}

const PadRhyme& RhymeListModel::RhymeAt(int row) const {
  const auto group = std::upper_bound(starts_.begin(), starts_.end(), row) - starts_.begin() - 1;
  PadRhyme& rhyme =
      rhymes_->groups[static_cast<std::size_t>(group)]
          .rhymes[static_cast<std::size_t>(row - starts_[static_cast<std::size_t>(group)] - 1)];
  if (!translated_[static_cast<std::size_t>(row)]) {
    rhyme.translation = FirstTranslation(*store_, rhyme.line);
    translated_[static_cast<std::size_t>(row)] = true;
  }
  return rhyme;
}

int RhymeListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

QVariant RhymeListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_) return {};
  const int row = index.row();
  if (IsHeading(row)) {
    const auto group = std::lower_bound(starts_.begin(), starts_.end(), row) - starts_.begin();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
      return QString::fromStdU16String(rhymes_->groups[static_cast<std::size_t>(group)].heading);
    }
    return role == kHeadingRole ? QVariant(true) : QVariant();
  }
  const PadRhyme& rhyme = RhymeAt(row);
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdU16String(rhyme.line.text);
    case kTranslationRole:
      return QString::fromStdU16String(rhyme.translation);
    case Qt::AccessibleTextRole:
      return rhyme.translation.empty()
                 ? QString::fromStdU16String(rhyme.line.text)
                 : QString::fromStdU16String(rhyme.line.text + u", " + rhyme.translation);
    case kHeadingRole:
      return false;
    default:
      return {};
  }
}

Qt::ItemFlags RhymeListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return IsHeading(index.row()) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void RhymeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const bool heading = index.data(RhymeListModel::kHeadingRole).toBool();
  const QString word = item.text;
  item.text.clear();
  const QWidget* view = option.widget;
  QStyle* style = view != nullptr ? view->style() : QApplication::style();
  if (heading) {
    painter->fillRect(option.rect, QColor(236, 236, 236));
  } else {
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
  }
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  QRect room = option.rect.adjusted(heading ? 4 : 12, 0, -4, 0);
  QFont font = option.font;
  font.setBold(heading);
  painter->save();
  painter->setFont(font);
  painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                           : option.palette.color(QPalette::Text));
  painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter, word);
  const QString translation = index.data(RhymeListModel::kTranslationRole).toString();
  if (!heading && !translation.isEmpty()) {
    room.setLeft(room.left() + QFontMetrics(font).horizontalAdvance(word + QStringLiteral("   ")));
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : ShownGrey());
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(font).elidedText(translation, Qt::ElideRight, room.width()));
  }
  painter->restore();
}

}  // namespace zizu::ui
