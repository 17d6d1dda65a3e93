#include "ui/pad/window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <utility>

#include "pad/pad_text.h"
#include "pad/text_codec.h"
#include "pad/word_list_files.h"
#include "store/language.h"
#include "ui/common/focus_frame.h"
#include "ui/common/fonts.h"
#include "ui/common/guarded.h"
#include "ui/common/session_end.h"
#include "ui/common/sound_rhyme_warm_up.h"
#include "ui/common/window_action.h"
#include "ui/common/word_list_warm_up.h"
#include "ui/pad/editor.h"
#include "ui/pad/editor_tools.h"
#include "ui/pad/file_actions.h"
#include "ui/pad/inner_rhyme_marks.h"
#include "ui/pad/kept_text.h"
#include "ui/pad/language_choice.h"
#include "ui/pad/look.h"
#include "ui/pad/metre_menus.h"
#include "ui/pad/own_counts_menu.h"
#include "ui/pad/own_stresses_menu.h"
#include "ui/pad/pad_metre.h"
#include "ui/pad/printing.h"
#include "ui/pad/rhyme_panel.h"
#include "ui/pad/spelling_highlighter.h"
#include "ui/pad/spelling_menu.h"
#include "ui/pad/status_line.h"
#include "ui/pad/verse_margin.h"

namespace zizu::ui {

Werkblad::Werkblad(const WordStore& store, SoundRhymeWarmUp* warmUp, QWidget* parent)
    : QMainWindow(parent) {
  setWindowTitle(Caption({}));
  if (warmUp == nullptr) warmUp = new SoundRhymeWarmUp(store, this);
  BuildPane(store, *warmUp);
  files_ = new PadFileActions(this);
  newAction = files_->newAction;
  openAction = files_->openAction;
  saveAction = files_->saveAction;
  saveAsAction = files_->saveAsAction;
  BuildToolBar();
  statusLine_ = new PadStatusLine(text, statusBar());
  lineSplit = statusLine_->lineSplit;
  reloadButton = statusLine_->reloadButton;
  follower_ = new RhymeFollower(text, rhymes, *warmUp, this);
  WireParts();
  text->margin()->setToolTip(
      QStringLiteral("Klik op een regel om de rijmwoorden vast te zetten op zijn rijmwoord"));
  resize(900, 600);
  splitter->setSizes({540, 360});
  kept_->Restore();
  look_->Restore();
  languageChoice_->Restore();
  innerRhymes->Restore();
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
  rhymes = new RhymePanel(store, warmUp,
                          new WordListWarmUp(WordListPath(), FrequencyTablePath(), this), this);
  rhymes->setFont(PixelFont(QStringLiteral("Segoe UI"), 13));
  splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(text);
  splitter->addWidget(rhymes);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  splitter->setChildrenCollapsible(false);
  setCentralWidget(splitter);
  text->setAccessibleName(QStringLiteral("Tekst"));
  text->margin()->setAccessibleName(QStringLiteral("Lettergrepen en rijmschema"));
  splitter->setAccessibleName(QStringLiteral("Tekst en rijmwoorden"));
  ownCounts = new OwnCountsMenu(text, rhymes, OwnCountsPath(), this);
}

// The one place where the pad's parts are wired to each other and to the window.
void Werkblad::WireParts() {
  metre = new PadMetre(text, this);
  connect(follower_, &RhymeFollower::message, statusLine_,
          GuardedSlot(statusLine_, &PadStatusLine::Show));
  document_ = new PadDocument(text, this);
  kept_ = new KeptText(*document_, text, this);
  document_->SetKept(kept_);
  connect(kept_, &KeptText::message, statusLine_, GuardedSlot(statusLine_, &PadStatusLine::Show));
  connect(kept_, &KeptText::recoveredChanged, files_,
          GuardedSlot([this] { files_->ListRecovered(kept_->RecoveredTexts()); }));
  connect(files_, &PadFileActions::recoveredChosen, kept_,
          GuardedSlot(kept_, &KeptText::OpenRecovered));
  connect(newAction, &QAction::triggered, document_, GuardedSlot([this] { document_->New(); }));
  connect(openAction, &QAction::triggered, document_, GuardedSlot([this] { document_->Open(); }));
  connect(saveAction, &QAction::triggered, document_, GuardedSlot([this] { document_->Save(); }));
  connect(saveAsAction, &QAction::triggered, document_,
          GuardedSlot([this] { document_->SaveAs(); }));
  connect(document_, &PadDocument::captionChanged, this, GuardedSlot(this, &Werkblad::ShowCaption));
  connect(document_, &PadDocument::message, statusLine_,
          GuardedSlot(statusLine_, &PadStatusLine::Show));
  connect(document_, &PadDocument::textReplacing, follower_,
          GuardedSlot(follower_, &RhymeFollower::Unpin));
  connect(document_, &PadDocument::reloadOffered, reloadButton, &QWidget::setVisible);
  connect(statusLine_, &PadStatusLine::reloadAsked, document_,
          GuardedSlot([this] { document_->Reload(); }));
  connect(languageChoice_, &LanguageChoice::languagesChanged, follower_,
          GuardedSlot(follower_, &RhymeFollower::FollowCursor));
  connect(languageChoice_, &LanguageChoice::notice, statusLine_,
          GuardedSlot(statusLine_, &PadStatusLine::Show));
  look_ = new PadLook(this, text, rhymes, splitter);
  metreMenus = new MetreMenus(metre, text, this);
  metreMenus->AddViewEntries(look_->ViewMenu());
  printing_ = new PadPrinting(text, *document_, this);
  connect(printing_, &PadPrinting::message, statusLine_,
          GuardedSlot(statusLine_, &PadStatusLine::Show));
  printing_->AddTo(findChild<QToolBar*>(QStringLiteral("werkbalk")), recoveredAction,
                   look_->ViewMenu());
  printAction = printing_->printAction;
  pdfAction = printing_->pdfAction;
  marginPrintAction = printing_->marginPrintAction;
  tools_ = new PadTools(this, text, *document_, openAction);
  connect(document_, &PadDocument::fileUsed, tools_, GuardedSlot(tools_, &PadTools::NoteFileUsed));
  connect(text, &QPlainTextEdit::textChanged, this, GuardedSlot(this, &Werkblad::OnTextChanged));
  connect(text, &PadEdit::charactersDropped, statusLine_,
          GuardedSlot(statusLine_, &PadStatusLine::Show));
  connect(rhymes, &RhymePanel::BackToText, this, GuardedSlot([this] { text->setFocus(); }));
  connect(rhymes, &RhymePanel::notice, statusLine_, GuardedSlot(statusLine_, &PadStatusLine::Show));
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::ALT | Qt::Key_R)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, follower_,
            GuardedSlot(follower_, &RhymeFollower::ToRhymes));
  }
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), this),
          &QShortcut::activated, follower_, GuardedSlot(follower_, &RhymeFollower::PinCursorLine));
  WireInnerRhymes();
}

void Werkblad::WireInnerRhymes() {
  innerRhymes = new InnerRhymeMarks(text);
  text->marks().Add(innerRhymes);
  look_->ViewMenu()->addAction(innerRhymes->action());
  innerPartners = new QLabel(this);
  innerPartners->setTextFormat(Qt::PlainText);
  innerPartners->setAccessibleName(QStringLiteral("Binnenrijm en stafrijm van het woord"));
  innerPartners->setContentsMargins(16, 0, 0, 0);  // apart from the line split before it
  innerPartners->hide();
  statusBar()->addPermanentWidget(innerPartners);
  connect(languageChoice_, &LanguageChoice::languagesChanged, innerRhymes,
          GuardedSlot(innerRhymes, &InnerRhymeMarks::LanguagesChanged));
  connect(innerRhymes, &InnerRhymeMarks::partnersChanged, this,
          GuardedSlot([this](const QString& partners) {
            innerPartners->setText(partners);
            innerPartners->setVisible(!partners.isEmpty());
          }));
}

void Werkblad::BuildSpelling(const WordStore& store) {
  spelling = languageChoice_->StartSpelling(store);
  follower_->SetSpelling(spelling);
  rhymes->SetOwnWords(&spelling->ownWords().words());
  connect(spelling, &SpellingHighlighter::ownWordsChanged, rhymes,
          GuardedSlot(rhymes, &RhymePanel::OwnWordsChanged));
  spellingMenu = new SpellingMenu(*spelling, text);
  connect(spellingMenu, &SpellingMenu::menuMade, ownCounts,
          GuardedSlot(ownCounts, &OwnCountsMenu::AddEntries));
  connect(ownCounts, &OwnCountsMenu::notice, statusLine_,
          GuardedSlot(statusLine_, &PadStatusLine::Show));
  ownStresses = new OwnStressesMenu(text, metre, OwnStressesPath(), this);
  connect(spellingMenu, &SpellingMenu::menuMade, ownStresses,
          GuardedSlot(ownStresses, &OwnStressesMenu::AddEntries));
  connect(ownStresses, &OwnStressesMenu::notice, statusLine_,
          GuardedSlot(statusLine_, &PadStatusLine::Show));
  if (!ownStresses->problem().isEmpty()) statusLine_->Show(ownStresses->problem());
  if (!ownCounts->problem().isEmpty()) statusLine_->Show(ownCounts->problem());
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
  kept_->KeepNow();
}

QString Werkblad::StatusText() const { return statusLine_->shownText(); }

// "[*]": the window shows the unsaved mark there (setWindowModified).
void Werkblad::ShowCaption() {
  setWindowTitle(Caption(document_->fileName(), document_->recovered()) + QStringLiteral("[*]"));
}

QString Werkblad::Caption(const QString& fileName, bool recovered) {
  if (recovered) return QStringLiteral(":: Werkblad — Hersteld — naamloos");
  return QStringLiteral(":: Werkblad — ") +
         (fileName.isEmpty() ? QStringLiteral("naamloos") : QFileInfo(fileName).fileName());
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
  files_->AddTo(bar);
  recoveredMenu = files_->recoveredMenu;
  recoveredAction = files_->recoveredAction;
  languageChoice_ = new LanguageChoice(text, bar, this);
  language = languageChoice_->box;
  spellingBox = languageChoice_->spellingBox;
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
  kept_->TextChanged();
  follower_->TextChanged();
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
  kept_->KeepNow();
  event->accept();
}

void Werkblad::Remember() const {
  look_->Remember();
  languageChoice_->Remember();
}

void Werkblad::Reopen() {
  look_->ShowQuietly();
  text->setFocus(Qt::OtherFocusReason);  // where the keys go once the writer activates the pad
  if (document_->PadText().isEmpty() && document_->fileName().isEmpty()) return;
  const QString said = StatusText();
  statusLine_->Show(QStringLiteral("Het werkblad toont de bewaarde tekst van de vorige keer.") +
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
