// The thin marks under the pad's text: which mark each character shows when layers meet, and
// that the spelling's underline keeps its characters to itself.

#include "ui/pad/text_marks.h"

#include <gtest/gtest.h>

#include <QTextDocument>
#include <QTextLayout>

namespace zizu {
namespace {

using ui::TextMark;
using ui::TextMarkLayer;
using ui::TextMarks;

class FixedLayer : public TextMarkLayer {
 public:
  explicit FixedLayer(std::vector<TextMark> marks) : marks_(std::move(marks)) {}
  void MarksOf(const QTextBlock& /*block*/, std::vector<TextMark>& marks) const override {
    marks.insert(marks.end(), marks_.begin(), marks_.end());
  }

 private:
  std::vector<TextMark> marks_;
};

struct Piece {
  int start;
  int length;
  QColor colour;
  bool operator==(const Piece&) const = default;
};

std::vector<Piece> Runs(const std::vector<TextMark>& marks) {
  std::vector<Piece> runs;
  for (const TextMark& mark : marks) runs.push_back({mark.start, mark.length, mark.colour});
  return runs;
}

TEST(TextMarksTest, TheFirstLayerWinsAndTheSpellingKeepsItsCharacters) {
  QTextDocument document(QStringLiteral("wind water wolk"));
  const QTextBlock line = document.firstBlock();
  // "water" (5-10) is underlined by the spelling.
  QTextCharFormat wavy;
  wavy.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
  line.layout()->setFormats({{5, 5, wavy}});

  const FixedLayer metre({{0, 4, Qt::blue, Qt::DotLine}});
  const FixedLayer rhyme({{2, 9, Qt::green}, {11, 4, Qt::green}, {20, 3, Qt::green}});
  TextMarks marks;
  marks.Add(&metre);
  marks.Add(&rhyme);
  // "wind" the metre's; the spaces around "water" the rhyme's, "water" nobody's; "wolk" the
  // rhyme's second mark; the mark beyond the line's end is cut off.
  EXPECT_EQ(Runs(marks.Shown(line)),
            (std::vector<Piece>{
                {0, 4, Qt::blue}, {4, 1, Qt::green}, {10, 1, Qt::green}, {11, 4, Qt::green}}));
  EXPECT_EQ(marks.Shown(line)[0].style, Qt::DotLine);

  TextMarks none;
  EXPECT_TRUE(none.Shown(line).empty());
}

}  // namespace
}  // namespace zizu
