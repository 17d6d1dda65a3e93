#include "ui/pad/rhyme_follower.h"

#include <QMouseEvent>
#include <QShortcut>
#include <QTextBlock>
#include <QTimer>
#include <utility>

#include "pad/pad_text.h"
#include "ui/common/guarded.h"
#include "ui/common/sound_rhyme_warm_up.h"
#include "ui/pad/editor.h"
#include "ui/pad/rhyme_panel.h"
#include "ui/pad/spelling_highlighter.h"
#include "ui/pad/verse_margin.h"

namespace zizu::ui {

RhymeFollower::RhymeFollower(PadEdit* text, RhymePanel* panel, SoundRhymeWarmUp& warmUp,
                             QObject* parent)
    : QObject(parent), text_(text), panel_(panel), followTimer_(new QTimer(this)) {
  followTimer_->setSingleShot(true);
  followTimer_->setInterval(0);
  connect(followTimer_, &QTimer::timeout, this, GuardedSlot(this, &RhymeFollower::FollowWhenReady));
  connect(&warmUp, &SoundRhymeWarmUp::built, this, GuardedSlot([this] {
    if (std::exchange(waitingForIndex_, false)) FollowWhenReady();
  }));
  for (auto signal : {&QPlainTextEdit::cursorPositionChanged, &QPlainTextEdit::selectionChanged}) {
    connect(text_, signal, this, GuardedSlot(this, &RhymeFollower::CursorMoved));
  }
  connect(panel_, &RhymePanel::WordChosen, this, GuardedSlot(this, &RhymeFollower::ChooseRhyme));
  connect(panel_, &RhymePanel::ReleaseAsked, this, GuardedSlot(this, &RhymeFollower::Unpin));
  text_->margin()->installEventFilter(this);
  text_->margin()->setToolTip(
      QStringLiteral("Klik op een regel om de rijmwoorden vast te zetten op zijn rijmwoord"));
}

void RhymeFollower::TakeKeys(QWidget* window) {
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::ALT | Qt::Key_R)}) {
    connect(new QShortcut(keys, window), &QShortcut::activated, this,
            GuardedSlot(this, &RhymeFollower::ToRhymes));
  }
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), window),
          &QShortcut::activated, this, GuardedSlot(this, &RhymeFollower::PinCursorLine));
}

void RhymeFollower::InsertWord(const QString& word) {
  QTextCursor cursor = text_->textCursor();
  const int position = cursor.position();
  cursor.clearSelection();
  const std::u16string all = text_->toPlainText().toStdU16String();
  // An edit block of its own: one undo takes the word back, never the typing before it.
  cursor.beginEditBlock();
  cursor.insertText(QString::fromStdU16String(
      InsertionText(all, static_cast<std::size_t>(position), word.toStdU16String())));
  cursor.endEditBlock();
  text_->input().SeparateNextEdit();  // nor the typing after it
  text_->setTextCursor(cursor);
  text_->setFocus(Qt::OtherFocusReason);
}

void RhymeFollower::ChooseRhyme(const QString& word) {
  QTextCursor cursor = text_->textCursor();
  const bool chosenFor = cursor.selectionStart() == rhymeSelectionStart_ &&
                         cursor.selectionEnd() == rhymeSelectionEnd_;
  if (!cursor.hasSelection() || (!chosenFor && cursor.selectedText().trimmed() != panel_->Word())) {
    return InsertWord(word);
  }
  cursor.beginEditBlock();
  cursor.insertText(QString::fromStdU16String(
      ReplacementText(cursor.selectedText().toStdU16String(), word.toStdU16String())));
  cursor.endEditBlock();
  text_->input().SeparateNextEdit();
  text_->setTextCursor(cursor);
  text_->setFocus(Qt::OtherFocusReason);
}

void RhymeFollower::PinCursorLine() { TogglePin(text_->textCursor().blockNumber()); }

void RhymeFollower::TogglePin(int block) {
  if (block == PinnedLine()) return Unpin();
  const QTextBlock line = text_->document()->findBlockByNumber(block);
  const QString word = QString::fromStdU16String(
      LineRhymeWord(line.text().toStdU16String(), text_->LanguageOf(line)));
  if (word.isEmpty()) {
    emit message(QStringLiteral("Deze regel heeft geen woord om op te rijmen."));
    return;
  }
  pin_ = QTextCursor(line);
  pinnedWord_ = word;
  text_->SetPinnedLine(pin_);
  FollowCursor();
  panel_->SetPinned(true);
}

void RhymeFollower::Unpin() {
  if (pin_.isNull()) return;
  pin_ = QTextCursor();
  pinnedWord_.clear();
  text_->SetPinnedLine({});
  panel_->SetPinned(false);
  FollowCursor();
}

int RhymeFollower::PinnedLine() const { return pin_.isNull() ? -1 : pin_.blockNumber(); }

QString RhymeFollower::PinnedWord() {
  const QString now = QString::fromStdU16String(
      LineRhymeWord(pin_.block().text().toStdU16String(), text_->LanguageOf(pin_.block())));
  if (!now.isEmpty()) pinnedWord_ = now;
  return pinnedWord_;
}

int RhymeFollower::MarginLineAt(int y) const {
  for (QTextBlock block = text_->FirstShownBlock(); block.isValid(); block = block.next()) {
    const QRectF shown = text_->ShownRect(block);
    if (shown.top() > y) break;
    if (block.isVisible() && y < shown.bottom()) return block.blockNumber();
  }
  return -1;
}

bool RhymeFollower::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched == text_->margin()) {
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::LeftButton) {
      const int line = MarginLineAt(static_cast<int>(press->position().y()));
      if (line >= 0) TogglePin(line);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void RhymeFollower::TextChanged() {
  rhymeSelectionStart_ = rhymeSelectionEnd_ = -1;
  typing_ = true;
  followTimer_->start(TypingPauseMs);
}

void RhymeFollower::CursorMoved() {
  if (!typing_) followTimer_->start(0);
}

void RhymeFollower::ToRhymes() {
  const QTextCursor cursor = text_->textCursor();
  rhymeSelectionStart_ = cursor.hasSelection() ? cursor.selectionStart() : -1;
  rhymeSelectionEnd_ = cursor.hasSelection() ? cursor.selectionEnd() : -1;
  // The stanza just typed may have changed its language: the rhymes are for the language it has
  // now, not the one it had at the last pause.
  if (spelling_ != nullptr) spelling_->CheckNow();
  if (followTimer_->isActive() || waitingForIndex_) FollowCursor();
  panel_->FocusFirstWord();
}

bool RhymeFollower::FollowPending() const { return followTimer_->isActive() || waitingForIndex_; }

void RhymeFollower::FollowWhenReady() {
  // The first search by ear needs the store's index of sounds, worked out on a thread of its own:
  // the panel follows once it is there, and the text never waits for it.
  waitingForIndex_ = !panel_->ReadyFor();
  if (!waitingForIndex_) FollowCursor();
}

void RhymeFollower::FollowCursor() {
  followTimer_->stop();
  waitingForIndex_ = false;
  typing_ = false;
  if (!pin_.isNull()) return panel_->ShowRhymesOf(PinnedWord(), text_->LanguageOf(pin_.block()));
  const QTextCursor cursor = text_->textCursor();
  const QString word = QString::fromStdU16String(RhymeWordAt(
      text_->toPlainText().toStdU16String(), static_cast<std::size_t>(cursor.selectionStart()),
      static_cast<std::size_t>(cursor.selectionEnd()), text_->LanguageOf(cursor.block())));
  panel_->ShowRhymesOf(word, text_->LanguageOf(cursor.block()));
}

}  // namespace zizu::ui
