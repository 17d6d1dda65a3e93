#include "ui/pad/rhyme_list.h"

#include <QKeyEvent>
#include <utility>

#include "ui/common/desktop_services.h"
#include "ui/common/guarded.h"
#include "ui/pad/rhyme_list_model.h"

namespace zizu::ui {

namespace {

QString KeysDescription() {
  return QStringLiteral(
      "Enter of dubbelklik zet het woord in de tekst, op een regel met zeldzame woorden "
      "toont Enter ze; Escape gaat terug naar de tekst; Ctrl+C kopieert het woord");
}

}  // namespace

RhymeList::RhymeList(QWidget* parent) : QListView(parent), model_(new RhymeListModel(this)) {
  setModel(model_);
  setItemDelegate(new RhymeDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAccessibleName(QStringLiteral("Rijmwoorden"));
  setAccessibleDescription(KeysDescription());
  connect(this, &QListView::clicked, this, GuardedSlot([this](const QModelIndex& index) {
            justOpened_ = model_->IsFold(index.row()) ? index.row() : -1;
            OpenFold(index.row());
          }));
  connect(this, &QListView::doubleClicked, this, GuardedSlot([this](const QModelIndex& index) {
            if (std::exchange(justOpened_, -1) != index.row()) ChooseCurrent();
          }));
}

void RhymeList::Show(PadRhymes* rhymes, const WordStore* store) { model_->Reset(rhymes, store); }

bool RhymeList::Empty() const { return model_->rowCount() == 0; }

void RhymeList::SayOver(const QString& said) {
  // A screen reader reads the empty list, not the text drawn over it: the list says it too.
  setAccessibleDescription(said.isEmpty() ? KeysDescription()
                                          : said + QStringLiteral(" ") + KeysDescription());
}

void RhymeList::FocusFirstWord() {
  setFocus(Qt::ShortcutFocusReason);
  // A word, before a fold of rare ones.
  int fold = -1;
  for (int row = 0; row < model_->rowCount(); ++row) {
    if (model_->IsHeading(row)) continue;
    if (!model_->IsFold(row)) return SelectRow(row);
    if (fold < 0) fold = row;
  }
  if (fold >= 0) SelectRow(fold);
}

bool RhymeList::SelectWord(const QString& word) {
  for (int row = 0; row < model_->rowCount(); ++row) {
    if (!model_->IsHeading(row) && !model_->IsFold(row) &&
        model_->index(row, 0).data(Qt::DisplayRole).toString() == word) {
      SelectRow(row);
      return true;
    }
  }
  return false;
}

QString RhymeList::SelectedWord() const {
  const QModelIndexList rows = selectionModel()->selectedIndexes();
  if (rows.isEmpty() || model_->IsHeading(rows.front().row()) || model_->IsFold(rows.front().row()))
    return {};
  return rows.front().data(Qt::DisplayRole).toString();
}

QStringList RhymeList::Lines() const {
  QStringList lines;
  for (int row = 0; row < model_->rowCount(); ++row) {
    const QModelIndex index = model_->index(row, 0);
    const QString translation = index.data(RhymeListModel::kTranslationRole).toString();
    lines << index.data(Qt::DisplayRole).toString() +
                 (translation.isEmpty() ? QString() : QStringLiteral(" — ") + translation);
  }
  return lines;
}

void RhymeList::SelectRow(int row) {
  const QModelIndex index = model_->index(row, 0);
  // The first word of a group comes into view with its heading.
  if (model_->IsHeading(row - 1)) scrollTo(model_->index(row - 1, 0));
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  scrollTo(index);
}

void RhymeList::ChooseCurrent() {
  if (currentIndex().isValid() && model_->IsFold(currentIndex().row()))
    return OpenFold(currentIndex().row());
  const QString word = SelectedWord();
  if (!word.isEmpty()) emit WordChosen(word);
}

void RhymeList::OpenFold(int row) {
  if (!model_->IsFold(row)) return;
  model_->Open(row);
  SelectRow(row);
}

void RhymeList::keyPressEvent(QKeyEvent* event) {
  if (!Key(event->key(), event->modifiers())) QListView::keyPressEvent(event);
}

bool RhymeList::Key(int key, Qt::KeyboardModifiers modifiers) {
  const int rows = model_->rowCount();
  const int current = currentIndex().isValid() ? currentIndex().row() : -1;
  auto walk = [&](int from, int step) {
    for (int row = from; row >= 0 && row < rows; row += step) {
      if (!model_->IsHeading(row)) return SelectRow(row);
    }
  };
  if (modifiers == Qt::ControlModifier && key == Qt::Key_C) {
    const QString word = SelectedWord();
    if (!word.isEmpty()) Desktop().SetClipboardText(word);
    return true;
  }
  if (modifiers & ~Qt::KeypadModifier) return false;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ChooseCurrent();
      return true;
    case Qt::Key_Escape:
      emit BackToText();
      return true;
    case Qt::Key_Down:
      walk(current + 1, 1);
      return true;
    case Qt::Key_Up:
      walk(current < 0 ? rows - 1 : current - 1, -1);
      return true;
    case Qt::Key_Home:
      walk(0, 1);
      return true;
    case Qt::Key_End:
      walk(rows - 1, -1);
      return true;
    default:
      return false;
  }
}

}  // namespace zizu::ui
