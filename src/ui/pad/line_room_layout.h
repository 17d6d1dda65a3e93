#pragma once

#include <QPlainTextDocumentLayout>

namespace zizu::ui {

// The plain text's layout with room above every line for marks over the letters (the stressed
// syllables): each block is as high as its lines plus the room, its lines start below the room.
// The room is the layout's own, no format of the text: it never reaches the undo steps and never
// marks the document modified. The editor's painting, hit tests and cursor all follow it, as they
// ask the layout for each block's rectangle.
class LineRoomLayout : public QPlainTextDocumentLayout {
 public:
  explicit LineRoomLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

  // The room above each line in pixels (0 for none); every line moves at once.
  void SetRoom(int pixels);
  int room() const { return room_; }

  QRectF blockBoundingRect(const QTextBlock& block) const override;

 private:
  int room_ = 0;
};

}  // namespace zizu::ui
