#include "ui/werkblad.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "pad/pad_text.h"
#include "pad/text_codec.h"
#include "search/language.h"
#include "ui/fonts.h"
#include "ui/pad_edit.h"
#include "ui/rhyme_panel.h"
#include "ui/verse_margin.h"

namespace zizu::ui {

namespace {

QSettings PadSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zizuzazaduravid"),
                   QStringLiteral("werkblad"));
}

constexpr int kDialectIndex = 0;  // the language selector: the dialect first, then Dutch

}  // namespace

Werkblad::Werkblad(const WordStore& store, QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(Caption({}));
  text = new PadEdit(this);
  text->setFont(PixelFont(QStringLiteral("Segoe UI"), 16));
  rhymes = new RhymePanel(store, this);
  rhymes->setFont(PixelFont(QStringLiteral("Segoe UI"), 13));
  splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(text);
  splitter->addWidget(rhymes);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  splitter->setChildrenCollapsible(false);
  setCentralWidget(splitter);
  BuildActions();
  BuildToolBar();
  status = new QLabel(this);
  status->setTextFormat(Qt::PlainText);
  statusBar()->addWidget(status, 1);
  // The cursor's line split into syllables, with its rhyme part: how the margin counted it.
  lineSplit = new QLabel(this);
  lineSplit->setTextFormat(Qt::PlainText);
  lineSplit->setAccessibleName(QStringLiteral("Lettergrepen van de regel"));
  statusBar()->addPermanentWidget(lineSplit);
  connect(text, &PadEdit::cursorLineSplitChanged, lineSplit, &QLabel::setText);
  Describe();

  keepTimer_ = new QTimer(this);
  keepTimer_->setSingleShot(true);
  keepTimer_->setInterval(KeepDelayMs);
  followTimer_ = new QTimer(this);
  followTimer_->setSingleShot(true);
  followTimer_->setInterval(0);
  connect(keepTimer_, &QTimer::timeout, this, &Werkblad::KeepNow);
  connect(followTimer_, &QTimer::timeout, this, &Werkblad::FollowCursor);
  connect(text, &QPlainTextEdit::textChanged, this, &Werkblad::OnTextChanged);
  for (auto signal : {&QPlainTextEdit::cursorPositionChanged, &QPlainTextEdit::selectionChanged}) {
    connect(text, signal, this, &Werkblad::CursorMoved);
  }
  connect(rhymes, &RhymePanel::WordChosen, this, &Werkblad::InsertWord);
  connect(rhymes, &RhymePanel::BackToText, this, [this] { text->setFocus(); });
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::ALT | Qt::Key_R)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &Werkblad::ToRhymes);
  }
  resize(900, 600);
  splitter->setSizes({540, 360});
  RestoreText();
  RestoreLook();
}

// The pad can be destroyed without a closeEvent, so look and text are stored here too. The child
// widgets still exist at this point: QObject deletes them only after this body has run.
Werkblad::~Werkblad() {
  Remember();
  KeepNow();
}

// Only the last part of the path is shown: "/teksten/lied.txt" gives ":: Werkblad — lied.txt". For
// a recovered text `fileName` is ignored.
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
       "Slaat de tekst op onder een nieuwe naam", QStyle::SP_DialogSaveButton, nullptr},
  };
  for (const auto& a : actions) {
    *a.action = new QAction(style()->standardIcon(a.icon), QString::fromUtf8(a.text), this);
    (*a.action)->setShortcut(a.keys);
    (*a.action)->setShortcutContext(Qt::WindowShortcut);
    (*a.action)->setToolTip(QStringLiteral("%1 (%2)").arg(
        QString::fromUtf8(a.tip), a.keys.toString(QKeySequence::NativeText)));
    if (a.run != nullptr) connect(*a.action, &QAction::triggered, this, a.run);
  }
  connect(saveAction, &QAction::triggered, this, &Werkblad::Save);
  connect(saveAsAction, &QAction::triggered, this, &Werkblad::SaveAs);
}

void Werkblad::BuildToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("Werkblad"));
  bar->setObjectName(QStringLiteral("werkbalk"));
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
                      QString::fromUtf16(kDutchLabel.data(), kDutchLabel.size())});
  label->setBuddy(language);
  bar->addWidget(language);
  connect(language, &QComboBox::currentIndexChanged, this, &Werkblad::ChangeLanguage);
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
                 {saveAsAction, "Slaat de tekst op onder een nieuwe naam"}};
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
  cursor.insertText(QString::fromStdU16String(
      InsertionText(all, static_cast<std::size_t>(position), word.toStdU16String())));
  text->setTextCursor(cursor);
  text->setFocus(Qt::OtherFocusReason);
}

void Werkblad::OnTextChanged() {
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
  if (followTimer_->isActive()) FollowCursor();
  rhymes->FocusFirstWord();
}

void Werkblad::FollowCursor() {
  followTimer_->stop();
  typing_ = false;
  const QTextCursor cursor = text->textCursor();
  const QString word = QString::fromStdU16String(RhymeWordAt(
      text->toPlainText().toStdU16String(), static_cast<std::size_t>(cursor.selectionStart()),
      static_cast<std::size_t>(cursor.selectionEnd())));
  rhymes->ShowRhymesOf(word, text->language());
}

void Werkblad::ChangeLanguage() {
  text->SetLanguage(language->currentIndex() == kDialectIndex ? Language::Dialect
                                                              : Language::Dutch);
  FollowCursor();
  PadSettings().setValue(QStringLiteral("taal"), language->currentIndex());
}

void Werkblad::closeEvent(QCloseEvent* event) {
  Remember();
  KeepNow();
  event->accept();
}

void Werkblad::RestoreLook() {
  QSettings settings = PadSettings();
  restoreGeometry(settings.value(QStringLiteral("venster")).toByteArray());
  splitter->restoreState(settings.value(QStringLiteral("splitser")).toByteArray());
  language->setCurrentIndex(std::clamp(settings.value(QStringLiteral("taal"), 0).toInt(), 0, 1));
  text->SetLanguage(language->currentIndex() == kDialectIndex ? Language::Dialect
                                                              : Language::Dutch);
}

void Werkblad::Remember() const {
  QSettings settings = PadSettings();
  settings.setValue(QStringLiteral("venster"), saveGeometry());
  settings.setValue(QStringLiteral("splitser"), splitter->saveState());
  settings.setValue(QStringLiteral("taal"), language->currentIndex());
}

}  // namespace zizu::ui
