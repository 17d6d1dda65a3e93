#include "ui/pad/window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "pad/pad_text.h"
#include "pad/text_codec.h"
#include "store/language.h"
#include "ui/common/focus_frame.h"
#include "ui/common/fonts.h"
#include "ui/common/session_end.h"
#include "ui/common/sound_rhyme_warm_up.h"
#include "ui/common/window_action.h"
#include "ui/pad/editor.h"
#include "ui/pad/own_counts_menu.h"
#include "ui/pad/pad_settings.h"
#include "ui/pad/rhyme_panel.h"
#include "ui/pad/spelling_highlighter.h"
#include "ui/pad/verse_margin.h"

namespace zizu::ui {

namespace {

// The language selector: the dialect, Dutch, then each stanza in its own (the default).
constexpr int kDialectIndex = 0;
constexpr int kAutomaticIndex = 2;

// "Opslaan als…" asks for the file, suggesting the pad's own: the name need not be a new one.
constexpr char kSaveAsDescription[] = "Vraagt in welk bestand de tekst komt en slaat hem daar op";

}  // namespace

Werkblad::Werkblad(const WordStore& store, SoundRhymeWarmUp* warmUp, QWidget* parent)
    : QMainWindow(parent) {
  setWindowTitle(Caption({}));
  text = new PadEdit(this);
  text->setFont(PixelFont(QStringLiteral("Segoe UI"), 16));
  if (warmUp == nullptr) warmUp = new SoundRhymeWarmUp(store, this);
  connect(warmUp, &SoundRhymeWarmUp::built, this, [this] {
    if (std::exchange(waitingForIndex_, false)) FollowWhenReady();
  });
  rhymes = new RhymePanel(store, *warmUp, this);
  rhymes->setFont(PixelFont(QStringLiteral("Segoe UI"), 13));
  splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(text);
  splitter->addWidget(rhymes);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  splitter->setChildrenCollapsible(false);
  setCentralWidget(splitter);
  ownCounts = new OwnCountsMenu(text, rhymes, OwnCountsPath(), this);
  BuildActions();
  BuildToolBar();
  status = new QLabel(this);
  status->setTextFormat(Qt::PlainText);
  statusBar()->addWidget(status, 1);
  reloadButton = new QPushButton(QStringLiteral("Opnieuw laden"), this);
  reloadButton->setAccessibleDescription(QStringLiteral(
      "Laadt het bestand zoals het nu is; uw tekst blijft bij de herstelde teksten"));
  reloadButton->setAutoDefault(false);
  reloadButton->hide();
  statusBar()->addWidget(reloadButton);
  connect(reloadButton, &QPushButton::clicked, this, [this] { Reload(); });
  // The cursor's line split into syllables, with its count: how the margin counted it.
  lineSplit = new QLabel(this);
  lineSplit->setTextFormat(Qt::PlainText);
  lineSplit->setAccessibleName(QStringLiteral("Lettergrepen van de regel"));
  statusBar()->addPermanentWidget(lineSplit);
  connect(text, &PadEdit::cursorLineShownChanged, lineSplit, &QLabel::setText);
  messageTimer_ = new QTimer(this);
  messageTimer_->setSingleShot(true);
  messageTimer_->setInterval(MessageMs);
  connect(messageTimer_, &QTimer::timeout, this, [this] { SetStatus({}); });
  Describe();

  keepTimer_ = new QTimer(this);
  keepTimer_->setSingleShot(true);
  keepTimer_->setInterval(KeepDelayMs);
  followTimer_ = new QTimer(this);
  followTimer_->setSingleShot(true);
  followTimer_->setInterval(0);
  connect(keepTimer_, &QTimer::timeout, this, &Werkblad::KeepNow);
  connect(followTimer_, &QTimer::timeout, this, &Werkblad::FollowWhenReady);
  connect(text, &QPlainTextEdit::textChanged, this, &Werkblad::OnTextChanged);
  connect(text, &PadEdit::charactersDropped, this, &Werkblad::SetStatus);
  for (auto signal : {&QPlainTextEdit::cursorPositionChanged, &QPlainTextEdit::selectionChanged}) {
    connect(text, signal, this, &Werkblad::CursorMoved);
  }
  connect(rhymes, &RhymePanel::WordChosen, this, &Werkblad::ChooseRhyme);
  connect(rhymes, &RhymePanel::BackToText, this, [this] { text->setFocus(); });
  connect(rhymes, &RhymePanel::ReleaseAsked, this, &Werkblad::Unpin);
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::ALT | Qt::Key_R)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &Werkblad::ToRhymes);
  }
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), this),
          &QShortcut::activated, this, &Werkblad::PinCursorLine);
  text->margin()->installEventFilter(this);
  text->margin()->setToolTip(
      QStringLiteral("Klik op een regel om de rijmwoorden vast te zetten op zijn rijmwoord"));
  resize(900, 600);
  splitter->setSizes({540, 360});
  RestoreText();
  RestoreLook();
  // Made after the kept text is shown, so that the check meets it whole once its words are loaded.
  spelling = new SpellingHighlighter(store, text);
  if (text->eachStanza()) {
    spelling->SetEachStanza();
  } else {
    spelling->SetLanguage(text->language());
  }
  connect(spelling, &SpellingHighlighter::stanzaLanguagesChanged, this, &Werkblad::FollowCursor);
  connect(spelling, &SpellingHighlighter::underlinesChanged, text, &PadEdit::DescribeCursorLine);
  spelling->SetEnabled(spellingBox->isChecked());
  connect(spelling, &SpellingHighlighter::notice, this, &Werkblad::SetStatus);
  connect(spelling, &SpellingHighlighter::menuMade, ownCounts, &OwnCountsMenu::AddEntries);
  connect(ownCounts, &OwnCountsMenu::notice, this, &Werkblad::SetStatus);
  if (!ownCounts->problem().isEmpty()) SetStatus(ownCounts->problem());
  BuildEditorTools();
  connect(spellingBox, &QCheckBox::toggled, this, [this](bool on) {
    spelling->SetEnabled(on);
    PadSettings().setValue(QStringLiteral("spelling"), on);
  });
  BuildLook();
  KeepFocusInText();
  // When the pad is too narrow for the tool bar, Qt shows a button for the rest; a screen reader
  // must be able to name it too.
  if (auto* more = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
    more->setAccessibleName(QStringLiteral("Meer knoppen"));
    more->setAccessibleDescription(
        QStringLiteral("Toont de knoppen waarvoor de werkbalk te smal is"));
  }
}

void Werkblad::KeepFocusInText() {
  // The window's own focus is the text from the start, so that a pad shown without being
  // activated (Reopen) takes the typing into its text once the writer activates it.
  text->setFocus(Qt::OtherFocusReason);
  // After a command of the tool bar or its menus (and the dialogs they show) the keys go back to
  // the text; the find commands keep theirs, in the find bar.
  const auto back = [this] { text->setFocus(Qt::OtherFocusReason); };
  for (QAction* action :
       {newAction, openAction, saveAction, saveAsAction, printAction, pdfAction}) {
    connect(action, &QAction::triggered, this, back);
  }
  for (QMenu* menu : findChildren<QMenu*>()) connect(menu, &QMenu::triggered, this, back);
  // Every control of the tool bar and the panel that the keyboard reaches shows it has the focus.
  for (QWidget* control : findChildren<QWidget*>()) {
    const bool selectable = qobject_cast<QComboBox*>(control) != nullptr ||
                            qobject_cast<QAbstractButton*>(control) != nullptr;
    if (selectable && (control->focusPolicy() & Qt::TabFocus) != 0) ShowFocusFrame(control);
  }
}

Werkblad::~Werkblad() {
  Remember();
  KeepNow();
}

QString Werkblad::Caption(const QString& fileName, bool recovered) {
  if (recovered) return QStringLiteral(":: Werkblad — Hersteld — naamloos");
  return QStringLiteral(":: Werkblad — ") +
         (fileName.isEmpty() ? QStringLiteral("naamloos") : QFileInfo(fileName).fileName());
}

void Werkblad::BuildActions() {
  const struct {
    QAction** action;
    const char* text;
    QKeySequence keys;
    const char* tip;
    QStyle::StandardPixmap icon;
    void (Werkblad::*run)();
  } actions[] = {
      {&newAction, "Nieuw", QKeySequence(Qt::CTRL | Qt::Key_N), "Begint een nieuwe, lege tekst",
       QStyle::SP_FileIcon, &Werkblad::New},
      {&openAction, "Openen…", QKeySequence(Qt::CTRL | Qt::Key_O), "Opent een tekstbestand",
       QStyle::SP_DialogOpenButton, &Werkblad::Open},
      {&saveAction, "Opslaan", QKeySequence(Qt::CTRL | Qt::Key_S), "Slaat de tekst op",
       QStyle::SP_DialogSaveButton, nullptr},
      {&saveAsAction, "Opslaan als…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
       kSaveAsDescription, QStyle::SP_DialogSaveButton, nullptr},
  };
  for (const auto& a : actions) {
    *a.action = WindowAction(this, QString::fromUtf8(a.text), a.keys, QString::fromUtf8(a.tip));
    (*a.action)->setIcon(style()->standardIcon(a.icon));
    if (a.run != nullptr) connect(*a.action, &QAction::triggered, this, a.run);
  }
  connect(saveAction, &QAction::triggered, this, &Werkblad::Save);
  connect(saveAsAction, &QAction::triggered, this, &Werkblad::SaveAs);
}

void Werkblad::BuildToolBar() {
  // Its title is what a screen reader names it by.
  QToolBar* bar = addToolBar(QStringLiteral("Werkbalk"));
  bar->setObjectName(QStringLiteral("werkbalk"));
  bar->setAccessibleName(QStringLiteral("Werkbalk"));
  bar->setAccessibleDescription(
      QStringLiteral("Nieuw, openen en opslaan, en de taal van de lettergrepen en rijmwoorden"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  bar->addActions({newAction, openAction, saveAction, saveAsAction});
  recoveredMenu = new QMenu(QStringLiteral("Herstelde teksten"), this);
  auto* recoveredButton = new QToolButton(bar);
  recoveredButton->setText(QStringLiteral("Herstelde teksten"));
  recoveredButton->setMenu(recoveredMenu);
  recoveredButton->setPopupMode(QToolButton::InstantPopup);
  recoveredButton->setAccessibleName(QStringLiteral("Herstelde teksten"));
  recoveredButton->setAccessibleDescription(QStringLiteral(
      "Teksten die bij een eerdere keer bewaard zijn en nog niet terug zijn gehaald"));
  recoveredAction = bar->addWidget(recoveredButton);
  recoveredAction->setVisible(false);
  bar->addSeparator();
  auto* label = new QLabel(QStringLiteral(" Taal: "), bar);
  bar->addWidget(label);
  language = new QComboBox(bar);
  language->addItems({QString::fromUtf16(kDialectLabel.data(), kDialectLabel.size()),
                      QString::fromUtf16(kDutchLabel.data(), kDutchLabel.size()),
                      QStringLiteral("Automatisch")});
  label->setBuddy(language);
  bar->addWidget(language);
  connect(language, &QComboBox::currentIndexChanged, this, &Werkblad::ChangeLanguage);
  bar->addSeparator();
  spellingBox = new QCheckBox(QStringLiteral("Spelling"), bar);
  spellingBox->setChecked(true);
  spellingBox->setAccessibleName(QStringLiteral("Spelling"));
  spellingBox->setAccessibleDescription(
      QStringLiteral("Onderstreept de woorden die het woordenboek niet kent"));
  bar->addWidget(spellingBox);
}

void Werkblad::Describe() {
  text->setAccessibleName(QStringLiteral("Tekst"));
  text->margin()->setAccessibleName(QStringLiteral("Lettergrepen en rijmschema"));
  language->setAccessibleName(QStringLiteral("Taal"));
  language->setAccessibleDescription(
      QStringLiteral("De taal van de lettergrepen en van de rijmwoorden"));
  splitter->setAccessibleName(QStringLiteral("Tekst en rijmwoorden"));
  const struct {
    QAction* action;
    const char* description;
  } actions[] = {{newAction, "Begint een nieuwe, lege tekst"},
                 {openAction, "Opent een tekstbestand"},
                 {saveAction, "Slaat de tekst op"},
                 {saveAsAction, kSaveAsDescription}};
  for (const auto& a : actions) {
    for (QObject* shown : a.action->associatedObjects()) {
      if (auto* widget = qobject_cast<QWidget*>(shown)) {
        widget->setAccessibleName(a.action->text());
        widget->setAccessibleDescription(QString::fromUtf8(a.description));
      }
    }
  }
}

void Werkblad::ShowPad() {
  show();
  raise();
  activateWindow();
  text->setFocus(Qt::ActiveWindowFocusReason);
  text->ensureCursorVisible();
}

void Werkblad::InsertWord(const QString& word) {
  QTextCursor cursor = text->textCursor();
  const int position = cursor.position();
  cursor.clearSelection();
  const std::u16string all = text->toPlainText().toStdU16String();
  // An edit block of its own: one undo takes the word back, never the typing before it.
  cursor.beginEditBlock();
  cursor.insertText(QString::fromStdU16String(
      InsertionText(all, static_cast<std::size_t>(position), word.toStdU16String())));
  cursor.endEditBlock();
  text->SeparateNextEdit();  // nor the typing after it
  text->setTextCursor(cursor);
  text->setFocus(Qt::OtherFocusReason);
}

void Werkblad::ChooseRhyme(const QString& word) {
  QTextCursor cursor = text->textCursor();
  const bool chosenFor = cursor.selectionStart() == rhymeSelectionStart_ &&
                         cursor.selectionEnd() == rhymeSelectionEnd_;
  if (!cursor.hasSelection() || (!chosenFor && cursor.selectedText().trimmed() != rhymes->Word())) {
    return InsertWord(word);
  }
  cursor.beginEditBlock();
  cursor.insertText(QString::fromStdU16String(
      ReplacementText(cursor.selectedText().toStdU16String(), word.toStdU16String())));
  cursor.endEditBlock();
  text->SeparateNextEdit();
  text->setTextCursor(cursor);
  text->setFocus(Qt::OtherFocusReason);
}

void Werkblad::PinCursorLine() { TogglePin(text->textCursor().blockNumber()); }

void Werkblad::TogglePin(int block) {
  if (block == PinnedLine()) return Unpin();
  const QTextBlock line = text->document()->findBlockByNumber(block);
  const QString word = QString::fromStdU16String(
      LineRhymeWord(line.text().toStdU16String(), text->LanguageOf(line)));
  if (word.isEmpty()) {
    SetStatus(QStringLiteral("Deze regel heeft geen woord om op te rijmen."));
    return;
  }
  pin_ = QTextCursor(line);
  pinnedWord_ = word;
  text->SetPinnedLine(pin_);
  FollowCursor();
  rhymes->SetPinned(true);
}

void Werkblad::Unpin() {
  if (pin_.isNull()) return;
  pin_ = QTextCursor();
  pinnedWord_.clear();
  text->SetPinnedLine({});
  rhymes->SetPinned(false);
  FollowCursor();
}

int Werkblad::PinnedLine() const { return pin_.isNull() ? -1 : pin_.blockNumber(); }

QString Werkblad::PinnedWord() {
  const QString now = QString::fromStdU16String(
      LineRhymeWord(pin_.block().text().toStdU16String(), text->LanguageOf(pin_.block())));
  if (!now.isEmpty()) pinnedWord_ = now;
  return pinnedWord_;
}

int Werkblad::MarginLineAt(int y) const {
  for (QTextBlock block = text->FirstShownBlock(); block.isValid(); block = block.next()) {
    const QRectF shown = text->ShownRect(block);
    if (shown.top() > y) break;
    if (block.isVisible() && y < shown.bottom()) return block.blockNumber();
  }
  return -1;
}

bool Werkblad::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched == text->margin()) {
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::LeftButton) {
      const int line = MarginLineAt(static_cast<int>(press->position().y()));
      if (line >= 0) TogglePin(line);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void Werkblad::OnTextChanged() {
  if (spelling != nullptr && spelling->ChangingFormats()) return;  // underlines, not words
  rhymeSelectionStart_ = rhymeSelectionEnd_ = -1;
  keptDirty_ = true;
  if (!keepTimer_->isActive()) {
    // A very large text is written less often, so that keeping it never slows the typing.
    keepTimer_->start(text->document()->characterCount() > LargeText ? KeepDelayLargeMs
                                                                     : KeepDelayMs);
  }
  typing_ = true;
  followTimer_->start(TypingPauseMs);
}

void Werkblad::CursorMoved() {
  if (!typing_) followTimer_->start(0);
}

void Werkblad::ToRhymes() {
  const QTextCursor cursor = text->textCursor();
  rhymeSelectionStart_ = cursor.hasSelection() ? cursor.selectionStart() : -1;
  rhymeSelectionEnd_ = cursor.hasSelection() ? cursor.selectionEnd() : -1;
  // The stanza just typed may have changed its language: the rhymes are for the language it has
  // now, not the one it had at the last pause.
  if (spelling != nullptr) spelling->CheckNow();
  if (followTimer_->isActive() || waitingForIndex_) FollowCursor();
  rhymes->FocusFirstWord();
}

bool Werkblad::FollowPending() const { return followTimer_->isActive() || waitingForIndex_; }

void Werkblad::FollowWhenReady() {
  // The first search by ear needs the store's index of sounds, worked out on a thread of its own:
  // the panel follows once it is there, and the text never waits for it.
  waitingForIndex_ = !rhymes->ReadyFor();
  if (!waitingForIndex_) FollowCursor();
}

void Werkblad::FollowCursor() {
  followTimer_->stop();
  waitingForIndex_ = false;
  typing_ = false;
  if (!pin_.isNull()) return rhymes->ShowRhymesOf(PinnedWord(), text->LanguageOf(pin_.block()));
  const QTextCursor cursor = text->textCursor();
  const QString word = QString::fromStdU16String(RhymeWordAt(
      text->toPlainText().toStdU16String(), static_cast<std::size_t>(cursor.selectionStart()),
      static_cast<std::size_t>(cursor.selectionEnd()), text->LanguageOf(cursor.block())));
  rhymes->ShowRhymesOf(word, text->LanguageOf(cursor.block()));
}

void Werkblad::ChangeLanguage() {
  if (language->currentIndex() == kAutomaticIndex) {
    text->SetEachStanza();
    if (spelling != nullptr) spelling->SetEachStanza();
  } else {
    text->SetLanguage(language->currentIndex() == kDialectIndex ? Language::Dialect
                                                                : Language::Dutch);
    if (spelling != nullptr) spelling->SetLanguage(text->language());
  }
  FollowCursor();
  PadSettings().setValue(QStringLiteral("taal"), language->currentIndex());
}

void Werkblad::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) NoticeFileChange();
}

void Werkblad::ProgramEnds() {
  ending_ = true;
  if (isVisible()) RememberOpen(true);
}

void Werkblad::closeEvent(QCloseEvent* event) {
  // Closed by the user, the next start does not bring it back; closed as the program or the
  // session ends, it does.
  if (!ending_ && !SessionEnd::Ending()) RememberOpen(false);
  Remember();
  KeepNow();
  event->accept();
}

void Werkblad::RestoreLook() {
  QSettings settings = PadSettings();
  restoreGeometry(settings.value(QStringLiteral("venster")).toByteArray());
  splitter->restoreState(settings.value(QStringLiteral("splitser")).toByteArray());
  language->setCurrentIndex(
      std::clamp(settings.value(QStringLiteral("taal"), kAutomaticIndex).toInt(), 0, 2));
  spellingBox->setChecked(settings.value(QStringLiteral("spelling"), true).toBool());
  ChangeLanguage();
}

void Werkblad::Remember() const {
  QSettings settings = PadSettings();
  settings.setValue(QStringLiteral("venster"), saveGeometry());
  settings.setValue(QStringLiteral("splitser"), splitter->saveState());
  settings.setValue(QStringLiteral("taal"), language->currentIndex());
}

}  // namespace zizu::ui
