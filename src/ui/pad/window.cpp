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
#include "ui/common/guarded.h"
#include "ui/common/session_end.h"
#include "ui/common/sound_rhyme_warm_up.h"
#include "ui/common/window_action.h"
#include "ui/pad/editor.h"
#include "ui/pad/editor_tools.h"
#include "ui/pad/look.h"
#include "ui/pad/metre_menus.h"
#include "ui/pad/own_counts_menu.h"
#include "ui/pad/own_stresses_menu.h"
#include "ui/pad/pad_metre.h"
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
  if (warmUp == nullptr) warmUp = new SoundRhymeWarmUp(store, this);
  BuildPane(store, *warmUp);
  BuildActions();
  BuildToolBar();
  BuildStatusLine();
  Describe();
  follower_ = new RhymeFollower(text, rhymes, *warmUp, this);
  WireParts();
  text->margin()->setToolTip(
      QStringLiteral("Klik op een regel om de rijmwoorden vast te zetten op zijn rijmwoord"));
  resize(900, 600);
  splitter->setSizes({540, 360});
  document_->Restore();
  RestoreLook();
  BuildSpelling(store);
  // The unsaved mark: the title's "[*]" shows while the text differs from its saved state.
  connect(text->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
  setWindowModified(text->document()->isModified());
  look_->Start();
  KeepFocusInText();
  // When the pad is too narrow for the tool bar, Qt shows a button for the rest; a screen reader
  // must be able to name it too.
  if (auto* more = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
    more->setAccessibleName(QStringLiteral("Meer knoppen"));
    more->setAccessibleDescription(
        QStringLiteral("Toont de knoppen waarvoor de werkbalk te smal is"));
  }
}

void Werkblad::BuildPane(const WordStore& store, SoundRhymeWarmUp& warmUp) {
  text = new PadEdit(this);
  text->setFont(PixelFont(QStringLiteral("Segoe UI"), 16));
  rhymes = new RhymePanel(store, warmUp, this);
  rhymes->setFont(PixelFont(QStringLiteral("Segoe UI"), 13));
  splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(text);
  splitter->addWidget(rhymes);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  splitter->setChildrenCollapsible(false);
  setCentralWidget(splitter);
  ownCounts = new OwnCountsMenu(text, rhymes, OwnCountsPath(), this);
}

void Werkblad::BuildStatusLine() {
  status = new QLabel(this);
  status->setTextFormat(Qt::PlainText);
  statusBar()->addWidget(status, 1);
  reloadButton = new QPushButton(QStringLiteral("Opnieuw laden"), this);
  reloadButton->setAccessibleDescription(QStringLiteral(
      "Laadt het bestand zoals het nu is; uw tekst blijft bij de herstelde teksten"));
  reloadButton->setAutoDefault(false);
  reloadButton->hide();
  statusBar()->addWidget(reloadButton);
  connect(reloadButton, &QPushButton::clicked, this, GuardedSlot([this] { document_->Reload(); }));
  // The cursor's line split into syllables, with its count: how the margin counted it.
  lineSplit = new QLabel(this);
  lineSplit->setTextFormat(Qt::PlainText);
  lineSplit->setAccessibleName(QStringLiteral("Lettergrepen van de regel"));
  statusBar()->addPermanentWidget(lineSplit);
  connect(text, &PadEdit::cursorLineShownChanged, lineSplit, &QLabel::setText);
  messageTimer_ = new QTimer(this);
  messageTimer_->setSingleShot(true);
  messageTimer_->setInterval(MessageMs);
  connect(messageTimer_, &QTimer::timeout, this, GuardedSlot([this] { SetStatus({}); }));
}

// The one place where the pad's parts are wired to each other and to the window.
void Werkblad::WireParts() {
  metre = new PadMetre(text, this);
  connect(follower_, &RhymeFollower::message, this, GuardedSlot(this, &Werkblad::SetStatus));
  document_ = new PadDocument(text, this);
  connect(document_, &PadDocument::captionChanged, this, GuardedSlot(this, &Werkblad::ShowCaption));
  connect(document_, &PadDocument::message, this, GuardedSlot(this, &Werkblad::SetStatus));
  connect(document_, &PadDocument::textReplacing, follower_,
          GuardedSlot(follower_, &RhymeFollower::Unpin));
  connect(document_, &PadDocument::recoveredChanged, this,
          GuardedSlot(this, &Werkblad::ListRecovered));
  connect(document_, &PadDocument::reloadOffered, reloadButton, &QWidget::setVisible);
  look_ = new PadLook(this, text, rhymes, splitter);
  metreMenus = new MetreMenus(metre, text, this);
  metreMenus->AddViewEntries(look_->ViewMenu());
  BuildPrintActions();
  tools_ = new PadTools(this, text, *document_, openAction);
  connect(document_, &PadDocument::fileUsed, tools_, GuardedSlot(tools_, &PadTools::NoteFileUsed));
  connect(text, &QPlainTextEdit::textChanged, this, GuardedSlot(this, &Werkblad::OnTextChanged));
  connect(text, &PadEdit::charactersDropped, this, GuardedSlot(this, &Werkblad::SetStatus));
  connect(rhymes, &RhymePanel::BackToText, this, GuardedSlot([this] { text->setFocus(); }));
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::ALT | Qt::Key_R)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, follower_,
            GuardedSlot(follower_, &RhymeFollower::ToRhymes));
  }
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), this),
          &QShortcut::activated, follower_, GuardedSlot(follower_, &RhymeFollower::PinCursorLine));
}

void Werkblad::BuildSpelling(const WordStore& store) {
  // Made after the kept text is shown, so that the check meets it whole once its words are loaded.
  spelling = new SpellingHighlighter(store, text);
  follower_->SetSpelling(spelling);
  if (text->eachStanza()) {
    spelling->SetEachStanza();
  } else {
    spelling->SetLanguage(text->language());
  }
  connect(spelling, &SpellingHighlighter::stanzaLanguagesChanged, follower_,
          GuardedSlot(follower_, &RhymeFollower::FollowCursor));
  connect(spelling, &SpellingHighlighter::underlinesChanged, text,
          GuardedSlot(text, &PadEdit::DescribeCursorLine));
  spelling->SetEnabled(spellingBox->isChecked());
  connect(spelling, &SpellingHighlighter::notice, this, GuardedSlot(this, &Werkblad::SetStatus));
  connect(spelling, &SpellingHighlighter::menuMade, ownCounts,
          GuardedSlot(ownCounts, &OwnCountsMenu::AddEntries));
  connect(ownCounts, &OwnCountsMenu::notice, this, GuardedSlot(this, &Werkblad::SetStatus));
  ownStresses = new OwnStressesMenu(text, metre, OwnStressesPath(), this);
  connect(spelling, &SpellingHighlighter::menuMade, ownStresses,
          GuardedSlot(ownStresses, &OwnStressesMenu::AddEntries));
  connect(ownStresses, &OwnStressesMenu::notice, this, GuardedSlot(this, &Werkblad::SetStatus));
  if (!ownStresses->problem().isEmpty()) SetStatus(ownStresses->problem());
  if (!ownCounts->problem().isEmpty()) SetStatus(ownCounts->problem());
  connect(spellingBox, &QCheckBox::toggled, this, GuardedSlot([this](bool on) {
            spelling->SetEnabled(on);
            PadSettings().setValue(QStringLiteral("spelling"), on);
          }));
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
    connect(action, &QAction::triggered, this, GuardedSlot(back));
  }
  for (QMenu* menu : findChildren<QMenu*>())
    connect(menu, &QMenu::triggered, this, GuardedSlot(back));
  // Every control of the tool bar and the panel that the keyboard reaches shows it has the focus.
  for (QWidget* control : findChildren<QWidget*>()) {
    const bool selectable = qobject_cast<QComboBox*>(control) != nullptr ||
                            qobject_cast<QAbstractButton*>(control) != nullptr;
    if (selectable && (control->focusPolicy() & Qt::TabFocus) != 0) ShowFocusFrame(control);
  }
}

Werkblad::~Werkblad() {
  Remember();
  document_->KeepNow();
}

void Werkblad::SetStatus(const QString& shown) {
  status->setText(shown);
  status->setAccessibleName(shown);
  // A message takes the status line for a while; then the line split has it again.
  lineSplit->setVisible(shown.isEmpty());
  if (shown.isEmpty()) {
    messageTimer_->stop();
  } else {
    messageTimer_->start();
  }
}

QString Werkblad::StatusText() const { return status->text(); }

// "[*]": the window shows the unsaved mark there (setWindowModified).
void Werkblad::ShowCaption() {
  setWindowTitle(Caption(document_->fileName(), document_->recovered()) + QStringLiteral("[*]"));
}

void Werkblad::ListRecovered() {
  recoveredMenu->clear();
  const QStringList texts = document_->RecoveredTexts();
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    recoveredMenu->addAction(texts.at(i), this,
                             GuardedSlot([this, i] { document_->OpenRecovered(i); }));
  }
  recoveredAction->setVisible(!texts.empty());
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
  } actions[] = {
      {&newAction, "Nieuw", QKeySequence(Qt::CTRL | Qt::Key_N), "Begint een nieuwe, lege tekst",
       QStyle::SP_FileIcon},
      {&openAction, "Openen…", QKeySequence(Qt::CTRL | Qt::Key_O), "Opent een tekstbestand",
       QStyle::SP_DialogOpenButton},
      {&saveAction, "Opslaan", QKeySequence(Qt::CTRL | Qt::Key_S), "Slaat de tekst op",
       QStyle::SP_DialogSaveButton},
      {&saveAsAction, "Opslaan als…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
       kSaveAsDescription, QStyle::SP_DialogSaveButton},
  };
  for (const auto& a : actions) {
    *a.action = WindowAction(this, QString::fromUtf8(a.text), a.keys, QString::fromUtf8(a.tip));
    (*a.action)->setIcon(style()->standardIcon(a.icon));
  }
  connect(newAction, &QAction::triggered, this, GuardedSlot([this] { document_->New(); }));
  connect(openAction, &QAction::triggered, this, GuardedSlot([this] { document_->Open(); }));
  connect(saveAction, &QAction::triggered, this, GuardedSlot([this] { document_->Save(); }));
  connect(saveAsAction, &QAction::triggered, this, GuardedSlot([this] { document_->SaveAs(); }));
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
  connect(language, &QComboBox::currentIndexChanged, this,
          GuardedSlot(this, &Werkblad::ChangeLanguage));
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

void Werkblad::OnTextChanged() {
  if (spelling != nullptr && spelling->ChangingFormats()) return;  // underlines, not words
  document_->TextChanged();
  follower_->TextChanged();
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
  follower_->FollowCursor();
  PadSettings().setValue(QStringLiteral("taal"), language->currentIndex());
}

void Werkblad::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) document_->NoticeFileChange();
}

void Werkblad::ProgramEnds() {
  ending_ = true;
  if (isVisible()) PadLook::RememberOpen(true);
}

void Werkblad::closeEvent(QCloseEvent* event) {
  // Closed by the user, the next start does not bring it back; closed as the program or the
  // session ends, it does.
  if (!ending_ && !SessionEnd::Ending()) PadLook::RememberOpen(false);
  Remember();
  document_->KeepNow();
  event->accept();
}

void Werkblad::RestoreLook() {
  look_->Restore();
  QSettings settings = PadSettings();
  language->setCurrentIndex(
      std::clamp(settings.value(QStringLiteral("taal"), kAutomaticIndex).toInt(), 0, 2));
  spellingBox->setChecked(settings.value(QStringLiteral("spelling"), true).toBool());
  ChangeLanguage();
}

void Werkblad::Remember() const {
  look_->Remember();
  PadSettings().setValue(QStringLiteral("taal"), language->currentIndex());
}

void Werkblad::Reopen() {
  look_->ShowQuietly();
  text->setFocus(Qt::OtherFocusReason);  // where the keys go once the writer activates the pad
  if (document_->PadText().isEmpty() && document_->fileName().isEmpty()) return;
  const QString said = StatusText();
  SetStatus(QStringLiteral("Het werkblad toont de bewaarde tekst van de vorige keer.") +
            (said.isEmpty() ? QString() : QLatin1Char(' ') + said));
}

void Werkblad::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  look_->Arrange();
}

void Werkblad::showEvent(QShowEvent* event) {
  look_->Place();
  QMainWindow::showEvent(event);
  PadLook::RememberOpen(true);
}

}  // namespace zizu::ui
