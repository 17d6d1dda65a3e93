#include "ui/pad/rhyme_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "search/rhyme_kinds.h"
#include "search/sound_rhymes.h"
#include "ui/common/desktop_services.h"
#include "ui/common/fonts.h"
#include "ui/common/guarded.h"
#include "ui/common/qt_text.h"
#include "ui/pad/rhyme_list_model.h"
#include "verse/verse.h"

namespace zizu::ui {

namespace {

constexpr int kMostSyllables = 6;
constexpr int kSameSyllablesItem = 1;  // the syllable filter's "Zelfde aantal als …"

QString ListDescription() {
  return QStringLiteral(
      "Enter of dubbelklik zet het woord in de tekst, op een regel met zeldzame woorden "
      "toont Enter ze; Escape gaat terug naar de tekst; Ctrl+C kopieert het woord");
}

// The kind of rhyme is remembered with the pad's other settings, by its zizu word.
const QString kKindKey = QStringLiteral("rijmsoort");
QSettings PanelSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zizuzazaduravid"),
                   QStringLiteral("werkblad"));
}

// The remembered kind; "Volrijm" at first, the rhyme a writer means.
RhymeKind RememberedKind() {
  const QByteArray word = PanelSettings().value(kKindKey).toString().toUtf8();
  return RhymeKindNamed(std::string_view(word.constData(), static_cast<std::size_t>(word.size())))
      .value_or(RhymeKind::Full);
}

}  // namespace

RhymePanel::RhymePanel(const WordStore& store, SoundRhymeWarmUp& warmUp, WordListWarmUp* wordList,
                       QWidget* parent)
    : QWidget(parent), store_(store), warmUp_(warmUp), wordList_(wordList) {
  SetFinder({});
  heading = new QLabel(this);
  heading->setTextFormat(Qt::RichText);
  release = new QToolButton(this);
  release->setText(QStringLiteral("\u00D7"));
  release->setAutoRaise(true);
  release->setToolTip(QStringLiteral("Losmaken (Ctrl+Shift+R)"));
  release->setAccessibleName(QStringLiteral("Losmaken"));
  release->setAccessibleDescription(
      QStringLiteral("De rijmwoorden volgen weer de cursor in de tekst"));
  release->hide();
  connect(release, &QToolButton::clicked, this, GuardedSlot(this, &RhymePanel::ReleaseAsked));
  kind = new QComboBox(this);
  for (const RhymeKindRow& row : kRhymeKinds) kind->addItem(ToQString(row.label));
  kind->setCurrentText(ToQString(RowOf(RememberedKind()).label));
  // Not as wide as its longest kind: the pad stays narrow enough to stand beside the main window;
  // given room, the box takes it and shows every kind whole.
  kind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  kind->setMinimumContentsLength(6);
  syllables = new QComboBox(this);
  syllables->addItems({QStringLiteral("Alle"), QStringLiteral("Zelfde aantal")});
  for (int n = 1; n <= kMostSyllables; ++n) syllables->addItem(QString::number(n));
  auto* syllablesLabel = new QLabel(QStringLiteral("Lettergrepen:"), this);
  syllablesLabel->setBuddy(syllables);
  list = new QListView(this);
  model_ = new RhymeListModel(this);
  list->setModel(model_);
  list->setItemDelegate(new RhymeDelegate(list));
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->installEventFilter(this);
  nothingFound = new QLabel(list->viewport());
  // In the windows' grey, which the high-contrast look turns black.
  QPalette quiet = nothingFound->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    quiet.setColor(group, QPalette::WindowText, GreyText());
  }
  nothingFound->setPalette(quiet);
  nothingFound->move(6, 4);
  nothingFound->hide();
  loading = new QLabel(QStringLiteral("Woordenlijst wordt geladen\u2026"), this);
  loading->setPalette(quiet);
  loading->hide();

  LayOut(syllablesLabel);
  Connect();
  ShowHeading();
}

void RhymePanel::Connect() {
  if (wordList_ != nullptr)
    connect(wordList_.data(), &WordListWarmUp::loaded, this,
            GuardedSlot(this, &RhymePanel::WordListLoaded));
  connect(&warmUp_, &SoundRhymeWarmUp::built, this, GuardedSlot([this] {
    if (std::exchange(searchWhenIndexed_, false)) RefreshKeepingSelection();
  }));
  connect(kind, &QComboBox::currentIndexChanged, this, GuardedSlot([this] {
            if (const std::optional<RhymeKind> chosen =
                    RhymeKindLabelled(kind->currentText().toStdU16String()))
              PanelSettings().setValue(
                  kKindKey, QString::fromUtf8(RowOf(*chosen).word.data(),
                                              static_cast<qsizetype>(RowOf(*chosen).word.size())));
            Refresh();
          }));
  connect(syllables, &QComboBox::currentIndexChanged, this,
          GuardedSlot(this, &RhymePanel::Refresh));
  connect(list, &QListView::clicked, this, GuardedSlot([this](const QModelIndex& index) {
            justOpened_ = model_->IsFold(index.row()) ? index.row() : -1;
            OpenFold(index.row());
          }));
  connect(list, &QListView::doubleClicked, this, GuardedSlot([this](const QModelIndex& index) {
            if (std::exchange(justOpened_, -1) != index.row()) ChooseCurrent();
          }));
}

void RhymePanel::LayOut(QLabel* syllablesLabel) {
  auto* selectors = new QHBoxLayout;
  selectors->addWidget(kind, 1);
  selectors->addSpacing(8);
  selectors->addWidget(syllablesLabel);
  selectors->addWidget(syllables, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 4, 4);
  auto* top = new QHBoxLayout;
  top->addWidget(heading, 1);
  top->addWidget(release);
  layout->addLayout(top);
  layout->addLayout(selectors);
  layout->addWidget(loading);
  layout->addWidget(list, 1);

  heading->setAccessibleName(QStringLiteral("Rijmen"));
  kind->setAccessibleName(QStringLiteral("Soort rijm"));
  kind->setAccessibleDescription(ToQString(KindLabelsText()));
  syllables->setAccessibleName(QStringLiteral("Aantal lettergrepen"));
  syllables->setAccessibleDescription(
      QStringLiteral("Toont alle rijmwoorden, of alleen die met zoveel lettergrepen"));
  list->setAccessibleName(QStringLiteral("Rijmwoorden"));
  list->setAccessibleDescription(ListDescription());
}

void RhymePanel::ShowRhymesOf(const QString& word, Language language) {
  if (shown_ && word == word_ && language == language_) return;
  word_ = word;
  language_ = language;
  Refresh();
}

void RhymePanel::SetOwnCounts(const SyllableCounts* own) {
  own_ = own;
  Refresh();
}

void RhymePanel::SetFinder(Finder finder) {
  find_ =
      finder ? std::move(finder)
             : Finder([](const WordStore& store, std::u16string_view word,
                         const PadRhymeQuery& query) { return FindPadRhymes(store, word, query); });
}

void RhymePanel::SetOwnWords(const OwnWords* words) {
  ownWords_ = words;
  if (shown_ && !word_.isEmpty()) Refresh();
}

void RhymePanel::OwnWordsChanged() { RefreshKeepingSelection(); }

void RhymePanel::WordListLoaded() {
  const LoadedWordList* loaded = wordList_->Result();
  if (loaded == nullptr) return;
  // Said once: the dictionary's words serve from here on.
  for (const std::string* problem : {&loaded->listProblem, &loaded->frequencyProblem}) {
    if (!problem->empty()) emit notice(QString::fromStdString(*problem));
  }
  if (language_ == Language::Dutch && shown_) {
    RefreshKeepingSelection();
  } else {
    loading->hide();
  }
}

void RhymePanel::RefreshKeepingSelection() {
  // A search by ear would wait for the index that the warm-up's thread is building: the panel
  // searches again once it is there.
  if (!ReadyFor()) {
    searchWhenIndexed_ = true;
    return;
  }
  const QString selected = SelectedWord();
  const bool focused = list->hasFocus();
  Refresh();
  if (selected.isEmpty()) return;
  for (int row = 0; row < model_->rowCount(); ++row) {
    if (!model_->IsHeading(row) && !model_->IsFold(row) &&
        model_->index(row, 0).data(Qt::DisplayRole).toString() == selected) {
      SelectRow(row);
      return;
    }
  }
  if (focused) FocusFirstWord();
}

void RhymePanel::SetPinned(bool pinned) {
  pinned_ = pinned;
  release->setVisible(pinned);
  ShowHeading();
}

bool RhymePanel::ReadyFor() {
  const RhymeKind rhymeKind =
      RhymeKindLabelled(kind->currentText().toStdU16String()).value_or(kRhymeKinds[0].kind);
  if (!ByEar(rhymeKind) || warmUp_.Ready()) return true;
  warmUp_.Start();
  return false;
}

void RhymePanel::Refresh() {
  const RhymeKind rhymeKind =
      RhymeKindLabelled(kind->currentText().toStdU16String()).value_or(kRhymeKinds[0].kind);
  int filter = kAllSyllables;
  if (syllables->currentIndex() == kSameSyllablesItem) {
    filter = WordSyllables(word_.toStdU16String(), language_, own_);
  } else if (syllables->currentIndex() > kSameSyllablesItem) {
    filter = syllables->currentIndex() - kSameSyllablesItem;
  }
  model_->Reset(nullptr);
  shown_ = false;  // a search that fails leaves nothing shown, to be searched again
  const PadRhymeQuery query = Query(rhymeKind, filter);
  rhymes_ = word_.isEmpty() ? PadRhymes{} : find_(store_, word_.toStdU16String(), query);
  model_->Reset(&rhymes_, &store_);
  shown_ = true;
  ShowHeading();
  ShowNothingFound();
}

PadRhymeQuery RhymePanel::Query(RhymeKind rhymeKind, int filter) {
  PadRhymeQuery query{.language = language_,
                      .kind = rhymeKind,
                      .syllables = filter,
                      .translate = false,  // the model translates the rows shown
                      .own = own_,
                      .candidates = {},
                      .frequencies = nullptr};
  if (ownWords_ != nullptr) query.candidates.ownWords = ownWords_->Words();
  // The word list is Dutch, and read the first time a Dutch stanza asks for rhymes.
  const bool dutch = language_ == Language::Dutch && !word_.isEmpty() && wordList_ != nullptr;
  if (dutch) wordList_->Start();
  if (const LoadedWordList* loaded = dutch ? wordList_->Result() : nullptr) {
    query.candidates.list = loaded->list.get();
    query.frequencies = &loaded->frequencies;
  }
  loading->setVisible(dutch && !wordList_->Ready());
  return query;
}

void RhymePanel::ShowNothingFound() {
  const bool none = !word_.isEmpty() && model_->rowCount() == 0;
  if (none) {
    nothingFound->setText(syllables->currentIndex() == 0
                              ? QStringLiteral("Geen rijmwoorden gevonden.")
                              : QStringLiteral("Geen rijmwoorden met dit aantal lettergrepen."));
    nothingFound->adjustSize();
  }
  nothingFound->setVisible(none);
  // A screen reader reads the empty list, not the text drawn over it: the list
  // says it too.
  list->setAccessibleDescription(
      none ? nothingFound->text() + QStringLiteral(" ") + ListDescription() : ListDescription());
}

void RhymePanel::ShowHeading() {
  syllables->setItemText(kSameSyllablesItem, word_.isEmpty()
                                                 ? QStringLiteral("Zelfde aantal")
                                                 : QStringLiteral("Zelfde aantal als ") + word_);
  if (word_.isEmpty() || rhymes_.rhymePart.empty()) {
    heading->setText(QStringLiteral("<u>R</u>ijmen"));
    heading->setAccessibleName(QStringLiteral("Rijmen"));
    return;
  }
  const QString part = QStringLiteral("\u2011") + ToQString(rhymes_.rhymePart);
  if (pinned_) {
    heading->setText(QStringLiteral("Vast: <u>r</u>ijmen op <i>%1</i>").arg(word_.toHtmlEscaped()));
    heading->setAccessibleName(QStringLiteral("Vast: rijmen op %1").arg(word_));
    heading->setToolTip(QStringLiteral("Rijmdeel %1").arg(part));
    return;
  }
  heading->setToolTip({});
  heading->setText(QStringLiteral("<u>R</u>ijmen op <i>%1</i> (%2)")
                       .arg(word_.toHtmlEscaped(), part.toHtmlEscaped()));
  heading->setAccessibleName(QStringLiteral("Rijmen op %1 (%2)").arg(word_, part));
}

void RhymePanel::FocusFirstWord() {
  list->setFocus(Qt::ShortcutFocusReason);
  // A word, before a fold of rare ones.
  int fold = -1;
  for (int row = 0; row < model_->rowCount(); ++row) {
    if (model_->IsHeading(row)) continue;
    if (!model_->IsFold(row)) return SelectRow(row);
    if (fold < 0) fold = row;
  }
  if (fold >= 0) SelectRow(fold);
}

QString RhymePanel::SelectedWord() const {
  const QModelIndexList rows = list->selectionModel()->selectedIndexes();
  if (rows.isEmpty() || model_->IsHeading(rows.front().row()) || model_->IsFold(rows.front().row()))
    return {};
  return rows.front().data(Qt::DisplayRole).toString();
}

QStringList RhymePanel::Lines() const {
  QStringList lines;
  for (int row = 0; row < model_->rowCount(); ++row) {
    const QModelIndex index = model_->index(row, 0);
    const QString translation = index.data(RhymeListModel::kTranslationRole).toString();
    lines << index.data(Qt::DisplayRole).toString() +
                 (translation.isEmpty() ? QString() : QStringLiteral(" — ") + translation);
  }
  return lines;
}

void RhymePanel::SelectRow(int row) {
  const QModelIndex index = model_->index(row, 0);
  // The first word of a group comes into view with its heading.
  if (model_->IsHeading(row - 1)) list->scrollTo(model_->index(row - 1, 0));
  list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  list->scrollTo(index);
}

void RhymePanel::ChooseCurrent() {
  if (list->currentIndex().isValid() && model_->IsFold(list->currentIndex().row()))
    return OpenFold(list->currentIndex().row());
  const QString word = SelectedWord();
  if (!word.isEmpty()) emit WordChosen(word);
}

void RhymePanel::OpenFold(int row) {
  if (!model_->IsFold(row)) return;
  model_->Open(row);
  SelectRow(row);
}

bool RhymePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (ListKey(key->key(), key->modifiers())) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// The list's own keys; false for a key the list handles as usual.
bool RhymePanel::ListKey(int key, Qt::KeyboardModifiers modifiers) {
  const int rows = model_->rowCount();
  const int current = list->currentIndex().isValid() ? list->currentIndex().row() : -1;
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
