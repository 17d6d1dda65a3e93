#pragma once

#include <QColor>
#include <QRect>
#include <QTextBlock>
#include <vector>

class QPainter;

namespace zizu::ui {

class MarginSource;

// A thin line drawn under a run of characters of one line of the pad's text: a break in the
// metre, an internal rhyme, an alliteration. `start` and `length` count UTF-16 units of the line.
struct TextMark {
  int start = 0;
  int length = 0;
  QColor colour;
  Qt::PenStyle style = Qt::SolidLine;
};

// One kind of marks on the pad's text, asked for each shown line as it is painted.
class TextMarkLayer {
 public:
  virtual ~TextMarkLayer() = default;
  // Appends the marks of `block` (none when the layer is off).
  virtual void MarksOf(const QTextBlock& block, std::vector<TextMark>& marks) const = 0;
};

// Paints the marks of its layers under the shown lines of the pad's text. Where marks meet on the
// same characters the layer added first wins, and a character the spelling underlines (the
// highlighter's wavy red) takes none, so each underline a reader sees is one kind.
class TextMarks {
 public:
  // `layer` must outlive the marks; layers are added in order of precedence.
  void Add(const TextMarkLayer* layer) { layers_.push_back(layer); }
  bool empty() const { return layers_.empty(); }
  // The marks of `block` as painted: every character in at most one, in order.
  std::vector<TextMark> Shown(const QTextBlock& block) const;
  // Paints the marks of the lines `source` shows inside `exposed`.
  void Paint(QPainter& painter, const MarginSource& source, const QRect& exposed) const;

 private:
  std::vector<const TextMarkLayer*> layers_;
};

}  // namespace zizu::ui
