#include "ui/pad/rhyme_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <string>
#include <utility>

#include "search/rhyme_kinds.h"
#include "search/sound_rhymes.h"
#include "ui/common/fonts.h"
#include "ui/common/guarded.h"
#include "ui/common/qt_text.h"

namespace zizu::ui {

namespace {

constexpr int kMostSyllables = 6;
constexpr int kSameSyllablesItem = 1;  // the syllable filter's "Zelfde aantal als …"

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
    : QWidget(parent), search_(store, wordList), warmUp_(warmUp) {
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
  list = new RhymeList(this);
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
  Connect(wordList);
  ShowHeading();
}

void RhymePanel::Connect(WordListWarmUp* wordList) {
  connect(release, &QToolButton::clicked, this, GuardedSlot(this, &RhymePanel::ReleaseAsked));
  connect(list, &RhymeList::WordChosen, this, GuardedSlot(this, &RhymePanel::WordChosen));
  connect(list, &RhymeList::BackToText, this, GuardedSlot(this, &RhymePanel::BackToText));
  if (wordList != nullptr)
    connect(wordList, &WordListWarmUp::loaded, this,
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
}

void RhymePanel::ShowRhymesOf(const QString& word, Language language) {
  if (search_.shown() && word == Word() && language == search_.language()) return;
  search_.SetWord(word.toStdU16String(), language);
  Refresh();
}

void RhymePanel::SetOwnCounts(const SyllableCounts* own) {
  search_.SetOwnCounts(own);
  Refresh();
}

void RhymePanel::SetOwnWords(const OwnWords* words) {
  search_.SetOwnWords(words);
  if (search_.shown() && !search_.word().empty()) Refresh();
}

void RhymePanel::OwnWordsChanged() { RefreshKeepingSelection(); }

void RhymePanel::WordListLoaded() {
  const LoadedWordList* loaded = search_.LoadedList();
  if (loaded == nullptr) return;
  // Said once: the dictionary's words serve from here on.
  for (const std::string* problem : {&loaded->listProblem, &loaded->frequencyProblem}) {
    if (!problem->empty()) emit notice(QString::fromStdString(*problem));
  }
  if (search_.language() == Language::Dutch && search_.shown()) {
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
  const QString selected = list->SelectedWord();
  const bool focused = list->hasFocus();
  Refresh();
  if (!selected.isEmpty() && !list->SelectWord(selected) && focused) list->FocusFirstWord();
}

void RhymePanel::SetPinned(bool pinned) {
  pinned_ = pinned;
  release->setVisible(pinned);
  ShowHeading();
}

RhymeKind RhymePanel::ChosenKind() const {
  return RhymeKindLabelled(kind->currentText().toStdU16String()).value_or(kRhymeKinds[0].kind);
}

int RhymePanel::ChosenSyllables() const {
  if (syllables->currentIndex() == kSameSyllablesItem) return search_.WordSyllables();
  if (syllables->currentIndex() > kSameSyllablesItem)
    return syllables->currentIndex() - kSameSyllablesItem;
  return kAllSyllables;
}

bool RhymePanel::ReadyFor() {
  if (!ByEar(ChosenKind()) || warmUp_.Ready()) return true;
  warmUp_.Start();
  return false;
}

void RhymePanel::Refresh() {
  const int filter = ChosenSyllables();
  list->Show(nullptr);
  const PadRhymeQuery query = search_.Query(ChosenKind(), filter);
  loading->setVisible(search_.AwaitsWordList());
  list->Show(&search_.Find(query), &search_.store());
  ShowHeading();
  ShowNothingFound();
}

void RhymePanel::ShowNothingFound() {
  const bool none = !search_.word().empty() && list->Empty();
  if (none) {
    nothingFound->setText(syllables->currentIndex() == 0
                              ? QStringLiteral("Geen rijmwoorden gevonden.")
                              : QStringLiteral("Geen rijmwoorden met dit aantal lettergrepen."));
    nothingFound->adjustSize();
  }
  nothingFound->setVisible(none);
  list->SayOver(none ? nothingFound->text() : QString());
}

void RhymePanel::ShowHeading() {
  const QString word = Word();
  syllables->setItemText(kSameSyllablesItem, word.isEmpty()
                                                 ? QStringLiteral("Zelfde aantal")
                                                 : QStringLiteral("Zelfde aantal als ") + word);
  if (word.isEmpty() || search_.rhymes().rhymePart.empty()) {
    heading->setText(QStringLiteral("<u>R</u>ijmen"));
    heading->setAccessibleName(QStringLiteral("Rijmen"));
    return;
  }
  const QString part = QStringLiteral("\u2011") + ToQString(search_.rhymes().rhymePart);
  if (pinned_) {
    heading->setText(QStringLiteral("Vast: <u>r</u>ijmen op <i>%1</i>").arg(word.toHtmlEscaped()));
    heading->setAccessibleName(QStringLiteral("Vast: rijmen op %1").arg(word));
    heading->setToolTip(QStringLiteral("Rijmdeel %1").arg(part));
    return;
  }
  heading->setToolTip({});
  heading->setText(QStringLiteral("<u>R</u>ijmen op <i>%1</i> (%2)")
                       .arg(word.toHtmlEscaped(), part.toHtmlEscaped()));
  heading->setAccessibleName(QStringLiteral("Rijmen op %1 (%2)").arg(word, part));
}

}  // namespace zizu::ui
