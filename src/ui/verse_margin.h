#pragma once

#include <QColor>
#include <QWidget>
#include <string_view>

namespace zizu::ui {

class PadEdit;

// The margin of the pad's text: for each shown line that holds words, its syllable count (grey,
// right-aligned) and its rhyme letter, each letter in a colour of its own ("-" in grey), so that
// ABAB shows at a glance. It is as wide as its widest entry (at least two digits and one letter),
// so nothing is clipped. Its accessible description lists every line as PadEdit::Describe says
// it; it is made only when a screen reader asks for it.
class VerseMargin : public QWidget {
  Q_OBJECT

 public:
  explicit VerseMargin(PadEdit* edit);

  // The width the margin needs for its entries in the edit's font.
  int Width() const;
  // Makes room for counts up to `mostSyllables` and for the first `letters` rhyme letters;
  // returns whether the width changed.
  bool Fit(int mostSyllables, int letters);
  // The colour of a rhyme letter: A, B, C … each its own (repeating after twelve), "-" grey.
  static QColor LetterColour(std::u16string_view letter);
  // Every line with words as PadEdit::Describe says it, joined by "; ".
  QString Description() const;

  QSize sizeHint() const override { return {Width(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PadEdit* edit_;
  int countWidth_ = 0;   // of the widest count
  int letterWidth_ = 0;  // of the widest letter, in bold
};

}  // namespace zizu::ui
