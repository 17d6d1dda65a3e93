#include "ui/pad/line_room_layout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace zizu::ui {

void LineRoomLayout::SetRoom(int pixels) {
  if (pixels == room_) return;
  room_ = pixels;
  // Every block's lines move when it is next asked for; the views count again what fits.
  emit documentSizeChanged(documentSize());
  emit update();
}

QRectF LineRoomLayout::blockBoundingRect(const QTextBlock& block) const {
  const QRectF laid = QPlainTextDocumentLayout::blockBoundingRect(block);
  QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
  if (layout == nullptr || layout->lineCount() == 0) return laid;
  // The plain layout puts a block's first line at its top; a block laid out again has it there.
  const qreal shift = room_ - layout->lineAt(0).y();
  if (shift == 0) return laid;
  for (int i = 0; i < layout->lineCount(); ++i) {
    QTextLine line = layout->lineAt(i);
    line.setPosition(line.position() + QPointF(0, shift));
  }
  return QPlainTextDocumentLayout::blockBoundingRect(block);
}

}  // namespace zizu::ui
