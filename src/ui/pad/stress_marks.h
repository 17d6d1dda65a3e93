#pragma once

#include <QColor>
#include <QObject>
#include <QRect>

class QPainter;

namespace zizu::ui {

class LineRoomLayout;
class PadEdit;
class PadMetre;

// The stress marks above the pad's lines, as the metre gives them (PadMetre::StressesOf): an
// acute above the vowel of a stressed syllable, a ring where the model has a stress the line
// lacks, a stress that stands elsewhere than in the model in its own colour. While shown it keeps
// room above every line (the text's LineRoomLayout) in the text's font, and a click or drag in
// that room lands in the line below it, where it was pointed.
class StressMarks : public QObject {
  Q_OBJECT

 public:
  // `text` and `metre` must outlive it.
  StressMarks(PadEdit* text, const PadMetre* metre, QObject* parent);

  // Makes the room above the lines, or takes it away.
  void SetShown(bool shown);
  // Paints the marks of the lines shown inside `exposed` (viewport coordinates).
  void Paint(QPainter& painter, const QRect& exposed) const;
  // The room above each line for the marks in the text's font.
  int Room() const;

  // The colour of a stress that stands elsewhere than in the model.
  static QColor ElsewhereColour() { return {210, 0, 0}; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PadEdit* text_;
  const PadMetre* metre_;
  LineRoomLayout* layout_;
  bool shown_ = false;
};

}  // namespace zizu::ui
