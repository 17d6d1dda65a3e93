#include "ui/pad/rhyme_list_model.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "present/translation_view.h"
#include "ui/common/contrast.h"
#include "ui/common/fonts.h"

namespace zizu::ui {

namespace {

QString FoldText(std::size_t folded) {
  return QStringLiteral("Nog %1 zeldzame woorden\u2026").arg(folded);
}

}  // namespace

void RhymeListModel::Reset(PadRhymes* rhymes, const WordStore* store) {
  beginResetModel();
  rhymes_ = rhymes;
  store_ = store;
  const std::size_t groups = rhymes_ != nullptr ? rhymes_->groups.size() : 0;
  opened_.assign(groups, false);
  Place();
  const std::size_t all =
      shown_.empty() ? 0 : shown_.back().first + rhymes_->groups.back().rhymes.size();
  translated_.assign(all, store_ == nullptr);
  endResetModel();
}

void RhymeListModel::Place() {
  shown_.clear();
  rows_ = 0;
  if (rhymes_ == nullptr) return;
  std::size_t first = 0;
  for (std::size_t g = 0; g < rhymes_->groups.size(); ++g) {
    const PadRhymeGroup& group = rhymes_->groups[g];
    const std::size_t folded = std::min(group.folded, group.rhymes.size());
    const bool fold = folded > 0 && !opened_[g];
    const int rhymes = static_cast<int>(group.rhymes.size() - (fold ? folded : 0));
    shown_.push_back({first, rows_, rhymes, fold});
    rows_ += 1 + rhymes + (fold ? 1 : 0);
    first += group.rhymes.size();
  }
}

std::size_t RhymeListModel::GroupOf(int row) const {
  const auto after = std::upper_bound(shown_.begin(), shown_.end(), row,
                                      [](int r, const Shown& group) { return r < group.start; });
  return static_cast<std::size_t>(after - shown_.begin() - 1);
}

bool RhymeListModel::IsHeading(int row) const {
  return row >= 0 && row < rows_ && shown_[GroupOf(row)].start == row;
}

bool RhymeListModel::IsFold(int row) const {
  if (row < 0 || row >= rows_) return false;
  const Shown& group = shown_[GroupOf(row)];
  return group.fold && row == group.start + 1 + group.rhymes;
}

void RhymeListModel::Open(int row) {
  if (!IsFold(row)) return;
  const std::size_t g = GroupOf(row);
  const int more = static_cast<int>(rhymes_->groups[g].folded) - 1;
  // The fold's line becomes the first rare word, the others follow it.
  if (more > 0) beginInsertRows(QModelIndex(), row + 1, row + more);
  opened_[g] = true;
  Place();
  if (more > 0) endInsertRows();
  emit dataChanged(index(row, 0), index(row, 0));
}

const PadRhyme& RhymeListModel::RhymeAt(int row) const {
  const std::size_t g = GroupOf(row);
  const std::size_t i = static_cast<std::size_t>(row - shown_[g].start - 1);
  PadRhyme& rhyme = rhymes_->groups[g].rhymes[i];
  const std::size_t flat = shown_[g].first + i;
  if (!translated_[flat]) {
    if (rhyme.source == RhymeSource::Dictionary)
      rhyme.translation = FirstTranslation(*store_, rhyme.line);
    translated_[flat] = true;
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
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
      return QString::fromStdU16String(rhymes_->groups[GroupOf(row)].heading);
    return role == kHeadingRole ? QVariant(true) : QVariant();
  }
  if (IsFold(row)) {
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
      return FoldText(rhymes_->groups[GroupOf(row)].folded);
    if (role == kFoldRole) return true;
    return role == kHeadingRole ? QVariant(false) : QVariant();
  }
  return WordData(RhymeAt(row), role);
}

QVariant RhymeListModel::WordData(const PadRhyme& rhyme, int role) const {
  QString translation = QString::fromStdU16String(rhyme.translation);
  if (rhyme.source == RhymeSource::OwnWord) translation = QStringLiteral("eigen woord");
  if (rhyme.source == RhymeSource::ListName) translation = QStringLiteral("naam");
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdU16String(rhyme.line.text);
    case kTranslationRole:
      return translation;
    case Qt::AccessibleTextRole:
      return translation.isEmpty()
                 ? QString::fromStdU16String(rhyme.line.text)
                 : QString::fromStdU16String(rhyme.line.text) + QStringLiteral(", ") + translation;
    case kHeadingRole:
    case kFoldRole:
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
  const bool fold = index.data(RhymeListModel::kFoldRole).toBool();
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
  const QColor text = selected ? option.palette.color(QPalette::HighlightedText)
                               : option.palette.color(QPalette::Text);
  const QColor grey = selected ? option.palette.color(QPalette::HighlightedText) : ShownGrey();
  QRect room = option.rect.adjusted(heading ? 4 : 12, 0, -4, 0);
  QFont font = option.font;
  font.setBold(heading);
  font.setItalic(fold);
  painter->save();
  painter->setFont(font);
  painter->setPen(fold ? grey : text);
  painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter, word);
  const QString translation = index.data(RhymeListModel::kTranslationRole).toString();
  if (!heading && !fold && !translation.isEmpty()) {
    room.setLeft(room.left() + QFontMetrics(font).horizontalAdvance(word + QStringLiteral("   ")));
    painter->setPen(grey);
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(font).elidedText(translation, Qt::ElideRight, room.width()));
  }
  painter->restore();
}

}  // namespace zizu::ui
