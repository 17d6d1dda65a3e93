#include "ui/pad/editor.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ui/common/guarded.h"
#include "ui/pad/line_room_layout.h"
#include "ui/pad/pad_metre.h"
#include "ui/pad/verse_lines.h"
#include "verse/metre.h"
#include "verse/song_structure.h"

namespace zizu::ui {

PadEdit::PadEdit(QWidget* parent)
    : QPlainTextEdit(parent),
      input_(this, [this](const QString& message) { emit charactersDropped(message); }) {
  auto* text = new QTextDocument(this);
  roomLayout_ = new LineRoomLayout(text);
  text->setDocumentLayout(roomLayout_);
  setDocument(text);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  lines_ = new VerseLines(document(), this);
  margin_ = new VerseMargin(this, &entries_);
  setViewportMargins(margin_->Width(), 0, 0, 0);
  connect(lines_, &VerseLines::lettered, this, GuardedSlot(this, &PadEdit::OnLettered));
  connect(lines_, &VerseLines::measured, this, GuardedSlot([this] {
            margin_->update();
            cursorLine_.Update();
          }));
  connect(this, &QPlainTextEdit::updateRequest, this, GuardedSlot(this, &PadEdit::FollowScroll));
  connect(this, &QPlainTextEdit::cursorPositionChanged, this,
          GuardedSlot([this] { cursorLine_.Update(); }));
  lines_->Letter();
}

void PadEdit::SetLanguage(Language language) {
  const bool tagsShown = lines_->eachStanza();
  if (!lines_->SetLanguage(language)) return;
  if (tagsShown && margin_->ShowTags(false)) FitMargin();
}

void PadEdit::SetOwnCounts(const SyllableCounts* own) {
  if (metre_ != nullptr) metre_->Forget();
  lines_->SetOwnCounts(own);
}

void PadEdit::SetEachStanza() {
  if (!lines_->SetEachStanza()) return;
  if (margin_->ShowTags(true)) FitMargin();
  margin_->update();
}

void PadEdit::OnLettered(bool fitChanged) {
  // The margin is measured again only when what it must hold changes (or its font: changeEvent).
  if (fitChanged && margin_->Fit(lines_->MostSyllables(), lines_->LettersInUse())) FitMargin();
  margin_->update();
  cursorLine_.Update();
}

VerseLine PadEdit::LineInfo(int block) const {
  return VerseLines::LineOf(document()->findBlockByNumber(block));
}

QRectF PadEdit::ShownRect(const QTextBlock& block) const {
  return blockBoundingGeometry(block).translated(contentOffset());
}

void PadEdit::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  const bool stresses = metre_ != nullptr && metre_->shown();
  if (marks_.empty() && !stresses) return;
  QPainter painter(viewport());
  marks_.Paint(painter, entries_, event->rect());
  if (stresses) metre_->stressMarks().Paint(painter, event->rect());
}

void PadEdit::SetMetre(PadMetre* metre) {
  metre_ = metre;
  MetreChanged();
}

void PadEdit::MetreChanged() {
  const bool shown = metre_ != nullptr && metre_->shown();
  const bool differences = shown && metre_->comparing() != PadMetre::Model::None;
  if (margin_->ShowMetre(shown, differences)) FitMargin();
  margin_->update();
  viewport()->update();
  cursorLine_.Forget();  // said again, with or without the metre
  cursorLine_.Update();
}

void PadEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  FitMargin();  // its forms' room follows the text's width
}

void PadEdit::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    margin_->Fit(lines_->MostSyllables(), lines_->LettersInUse());
    FitMargin();
    margin_->update();
  }
}

void PadEdit::keyPressEvent(QKeyEvent* event) {
  input_.Edit([&] { QPlainTextEdit::keyPressEvent(event); });
}

void PadEdit::inputMethodEvent(QInputMethodEvent* event) {
  input_.Compose(event,
                 [this](QInputMethodEvent* kept) { QPlainTextEdit::inputMethodEvent(kept); });
}

void PadEdit::FitMargin() {
  setViewportMargins(margin_->Width(), 0, 0, 0);
  const QRect area = contentsRect();
  margin_->setGeometry(area.left(), area.top(), margin_->Width(), area.height());
}

void PadEdit::FollowScroll(const QRect& rect, int dy) {
  if (dy != 0) {
    margin_->scroll(0, dy);
  } else {
    margin_->update(0, rect.y(), margin_->width(), rect.height());
  }
}

}  // namespace zizu::ui
