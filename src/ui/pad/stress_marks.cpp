#include "ui/pad/stress_marks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "ui/pad/editor.h"
#include "ui/pad/line_room_layout.h"
#include "ui/pad/pad_metre.h"

namespace zizu::ui {

StressMarks::StressMarks(PadEdit* text, const PadMetre* metre, QObject* parent)
    : QObject(parent), text_(text), metre_(metre), layout_(text->roomLayout()) {
  text_->installEventFilter(this);
  text_->viewport()->installEventFilter(this);
}

void StressMarks::SetShown(bool shown) {
  shown_ = shown;
  layout_->SetRoom(shown_ ? Room() : 0);
}

int StressMarks::Room() const {
  const QFontMetrics metrics(text_->font());
  return std::max(4, static_cast<int>(std::lround(metrics.height() * 0.35)));
}

bool StressMarks::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::FontChange && shown_) {
    layout_->SetRoom(Room());
  }
  const bool mouse = event->type() == QEvent::MouseButtonPress ||
                     event->type() == QEvent::MouseButtonDblClick ||
                     event->type() == QEvent::MouseButtonRelease ||
                     (event->type() == QEvent::MouseMove &&
                      static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton);
  if (watched == text_->viewport() && mouse && layout_->room() > 0) {
    // The editor takes a point in the room above a line for the line's start: it is moved onto
    // the line, so that a click over a word (or its mark) lands in the word.
    const auto* pointed = static_cast<QMouseEvent*>(event);
    const QPointF at = pointed->position();
    const QTextBlock block = text_->cursorForPosition(at.toPoint()).block();
    const QTextLayout* layout = block.layout();
    if (layout != nullptr && layout->lineCount() > 0) {
      const qreal top = text_->ShownRect(block).top() + layout->lineAt(0).y();
      if (at.y() < top) {
        QMouseEvent moved(pointed->type(), QPointF(at.x(), top + 1), pointed->globalPosition(),
                          pointed->button(), pointed->buttons(), pointed->modifiers(),
                          pointed->pointingDevice());
        QCoreApplication::sendEvent(watched, &moved);
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

void StressMarks::Paint(QPainter& painter, const QRect& exposed) const {
  const qreal room = layout_->room();
  if (room <= 0) return;
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor ink = text_->palette().color(QPalette::Text);
  for (QTextBlock block = text_->FirstShownBlock(); block.isValid(); block = block.next()) {
    const QRectF shown = text_->ShownRect(block);
    if (shown.top() > exposed.bottom()) break;
    if (!block.isVisible() || shown.bottom() < exposed.top()) continue;
    const QTextLayout* layout = block.layout();
    if (layout == nullptr || VerseLines::KindOf(block) != SongLineKind::Verse) continue;
    for (const PadMetre::Stress& stress : metre_->StressesOf(block)) {
      const QTextLine line = layout->lineForTextPosition(stress.vowel);
      if (!line.isValid()) continue;
      const qreal left = shown.left() + line.cursorToX(stress.vowel);
      const qreal right = shown.left() + line.cursorToX(stress.vowel + stress.vowels);
      const qreal middle = (left + right) / 2;
      const qreal bottom = shown.top() + line.y() - room * 0.15;
      const qreal top = shown.top() + line.y() - room * 0.9;
      const bool stressed = stress.weight == kMainStress || stress.weight == kSecondaryStress;
      QColor colour = stress.elsewhere               ? ElsewhereColour()
                      : stress.weight == kMainStress ? ink
                                                     : QColor(140, 140, 140);
      QPen pen(colour, stress.weight == kMainStress ? 2.0 : 1.4);
      pen.setCapStyle(Qt::RoundCap);
      painter.setPen(pen);
      if (stressed) {
        // An acute above the vowel, as a dictionary marks the stress.
        const qreal slant = room * 0.25;
        painter.drawLine(QPointF(middle - slant / 2, bottom), QPointF(middle + slant / 2, top));
      } else {
        // A stress the model has and this line lacks: a ring where it would be.
        const qreal radius = room * 0.3;
        painter.drawEllipse(QPointF(middle, (top + bottom) / 2), radius, radius);
      }
    }
  }
}

}  // namespace zizu::ui
