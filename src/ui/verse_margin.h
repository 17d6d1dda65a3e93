#pragma once

#include <QColor>
#include <QWidget>
#include <string_view>

namespace zizu::ui {

class PadEdit;

// The margin of the pad's text: for each shown line that holds words, its syllable count (grey,
// right-aligned) and its rhyme letter, each letter in a colour of its own ("-" in grey), so that
// ABAB shows at a glance. Its accessible description lists every line as PadEdit::Describe says
// it.
class VerseMargin : public QWidget {
  Q_OBJECT

 public:
  explicit VerseMargin(PadEdit* edit);

  // The width the margin needs for its font.
  int Width() const;
  // The colour of a rhyme letter: A, B, C … each its own (repeating after twelve), "-" grey.
  static QColor LetterColour(std::u16string_view letter);
  // Rebuilds the accessible description from the edit's lines.
  void Describe();

  QSize sizeHint() const override { return {Width(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PadEdit* edit_;
};

}  // namespace zizu::ui
