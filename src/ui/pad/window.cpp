#include "ui/pad/window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <utility>

#include "pad/pad_text.h"
#include "pad/text_codec.h"
#include "pad/word_list_files.h"
#include "store/language.h"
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
#include "ui/pad/pad_metre.h"
#include "ui/pad/printing.h"
#include "ui/pad/rhyme_panel.h"
#include "ui/pad/spelling_highlighter.h"
#include "ui/pad/status_line.h"
#include "ui/pad/text_menu.h"
#include "ui/pad/tool_bar.h"
#include "ui/pad/verse_margin.h"

namespace zizu::ui {

Werkblad::Werkblad(const WordStore& store, SoundRhymeWarmUp* warmUp, QWidget* parent)
    : QMainWindow(parent) {
  setWindowTitle(Caption({}));
  if (warmUp == nullptr) warmUp = new SoundRhymeWarmUp(store, this);
  BuildPane(store, *warmUp);
  toolBar_ = new PadToolBar(this, text);
  const PadFileActions& files = *toolBar_->files;
  newAction = files.newAction;
  openAction = files.openAction;
  saveAction = files.saveAction;
  saveAsAction = files.saveAsAction;
  recoveredMenu = files.recoveredMenu;
  recoveredAction = files.recoveredAction;
  language = toolBar_->language->box;
  spellingBox = toolBar_->language->spellingBox;
  statusLine_ = new PadStatusLine(text, statusBar());
  lineSplit = statusLine_->lineSplit;
  reloadButton = statusLine_->reloadButton;
  innerPartners = statusLine_->innerPartners;
  follower_ = new RhymeFollower(text, rhymes, *warmUp, this);
  WireParts();
  resize(900, 600);
  splitter->setSizes({540, 360});
  kept_->Restore();
  look_->Restore();
  toolBar_->language->Restore();
  innerRhymes->Restore();
  BuildSpelling(store);
  // The unsaved mark: the title's "[*]" shows while the text differs from its saved state.
  connect(text->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
  setWindowModified(text->document()->isModified());
  look_->Start();
  toolBar_->KeepFocusInText({printAction, pdfAction});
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
  statusLine_->Hear(follower_, &RhymeFollower::message);
  document_ = new PadDocument(text, this);
  kept_ = new KeptText(*document_, text, this);
  document_->SetKept(kept_);
  statusLine_->Hear(kept_, &KeptText::message);
  toolBar_->Serve(*document_, *kept_);
  connect(document_, &PadDocument::captionChanged, this, GuardedSlot(this, &Werkblad::ShowCaption));
  statusLine_->Hear(document_, &PadDocument::message);
  connect(document_, &PadDocument::textReplacing, follower_,
          GuardedSlot(follower_, &RhymeFollower::Unpin));
  connect(document_, &PadDocument::reloadOffered, reloadButton, &QWidget::setVisible);
  connect(statusLine_, &PadStatusLine::reloadAsked, document_,
          GuardedSlot([this] { document_->Reload(); }));
  connect(toolBar_->language, &LanguageChoice::languagesChanged, follower_,
          GuardedSlot(follower_, &RhymeFollower::FollowCursor));
  statusLine_->Hear(toolBar_->language, &LanguageChoice::notice);
  look_ = new PadLook(this, text, rhymes, splitter);
  metreMenus = new MetreMenus(metre, text, this);
  metreMenus->AddViewEntries(look_->ViewMenu());
  printing_ = new PadPrinting(text, *document_, this);
  statusLine_->Hear(printing_, &PadPrinting::message);
  printing_->AddTo(toolBar_->bar, recoveredAction, look_->ViewMenu());
  printAction = printing_->printAction;
  pdfAction = printing_->pdfAction;
  marginPrintAction = printing_->marginPrintAction;
  tools_ = new PadTools(this, text, *document_, openAction);
  connect(document_, &PadDocument::fileUsed, tools_, GuardedSlot(tools_, &PadTools::NoteFileUsed));
  connect(text, &QPlainTextEdit::textChanged, this, GuardedSlot(this, &Werkblad::OnTextChanged));
  statusLine_->Hear(text, &PadEdit::charactersDropped);
  connect(rhymes, &RhymePanel::BackToText, this, GuardedSlot([this] { text->setFocus(); }));
  statusLine_->Hear(rhymes, &RhymePanel::notice);
  follower_->TakeKeys(this);
  // "Binnenrijm en stafrijm": its layer of marks, its menu entry and its place in the status line.
  innerRhymes = new InnerRhymeMarks(text);
  text->marks().Add(innerRhymes);
  look_->ViewMenu()->addAction(innerRhymes->action());
  connect(toolBar_->language, &LanguageChoice::languagesChanged, innerRhymes,
          GuardedSlot(innerRhymes, &InnerRhymeMarks::LanguagesChanged));
  connect(innerRhymes, &InnerRhymeMarks::partnersChanged, statusLine_,
          GuardedSlot(statusLine_, &PadStatusLine::ShowInnerPartners));
}

void Werkblad::BuildSpelling(const WordStore& store) {
  spelling = toolBar_->language->StartSpelling(store);
  connect(look_, &PadLook::contrastChanged, spelling,
          GuardedSlot(spelling, &SpellingHighlighter::RecolourSongLines));
  follower_->SetSpelling(spelling);
  rhymes->SetOwnWords(&spelling->ownWords().words());
  connect(spelling, &SpellingHighlighter::ownWordsChanged, rhymes,
          GuardedSlot(rhymes, &RhymePanel::OwnWordsChanged));
  auto* menu = new PadTextMenu(*spelling, text, metre, ownCounts, *statusLine_, this);
  spellingMenu = menu->spellingMenu;
  ownStresses = menu->ownStresses;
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
  toolBar_->language->Remember();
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
