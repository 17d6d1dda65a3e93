#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QTextBlock>
#include <QWidget>
#include <string_view>

#include "verse/verse.h"

namespace zizu::ui {

// What the metre adds to a line's entry in the margin: its beats, its difference in syllables
// from the model's line ("+1", "−2"), and at a stanza's first line its metre and form ("jamb. 4A
// 3b 4A 3b"); each empty where there is none.
struct MarginMetre {
  QString beats;
  QString difference;
  QString form;
};

// What the margin reads of the text it stands beside (the pad's editor): its lines, where they
// are shown, and what each line's entry is and says to a screen reader.
class MarginSource {
 public:
  virtual QTextDocument* MarginDocument() const = 0;
  virtual QFont MarginFont() const = 0;
  virtual QTextBlock FirstShownBlock() const = 0;
  virtual QRectF ShownRect(const QTextBlock& block) const = 0;
  virtual VerseLine MarginLine(const QTextBlock& block) const = 0;
  virtual QString MarginDescription(int block, const VerseLine& line) const = 0;
  // A short text after the line's letter (the language at a stanza's first line); none by default.
  virtual QString MarginTag(const QTextBlock& /*block*/) const { return {}; }
  // True for the line the rhyme panel is pinned to, which the margin marks; none by default.
  virtual bool MarginPinned(const QTextBlock& /*block*/) const { return false; }
  // The metre's part of the line's entry (VerseMargin::ShowMetre); none by default.
  virtual MarginMetre MarginMetreOf(const QTextBlock& /*block*/) const { return {}; }

 protected:
  ~MarginSource() = default;
};

// The margin of the pad's text: for each shown line that holds words, its syllable count (grey,
// right-aligned), with the metre shown its beats, and its rhyme letter, each letter in a colour of
// its own ("-" in grey), so that ABAB shows at a glance; the pinned line has a bar in the focus
// colour along its left edge. It is as wide as its widest entry (at least two digits and one
// letter), so nothing is clipped. Its accessible description lists every line as the source
// describes it; it is made only when a screen reader asks for it.
class VerseMargin : public QWidget {
  Q_OBJECT

 public:
  // A child of `text`, reading its lines from `source` (the same editor).
  VerseMargin(QWidget* text, const MarginSource* source);

  // The width the margin needs for its entries in the edit's font.
  int Width() const;
  // Makes room for counts up to `mostSyllables` and for the first `letters` rhyme letters;
  // returns whether the width changed.
  bool Fit(int mostSyllables, int letters);
  // Makes room for the source's tags ("br", "nl") after the letters, or takes it away; returns
  // whether the width changed.
  bool ShowTags(bool shown);
  // Makes room for the metre's beats (and, with `differences`, the differences from the model)
  // between the count and the letter, and for the stanzas' forms after the tags, or takes it
  // away; returns whether the width changed. A form wider than its room (at most a quarter of
  // the text's width) is cut with "…".
  bool ShowMetre(bool beats, bool differences);
  // The colour of a rhyme letter: A, B, C … each its own (repeating after twelve), "-" grey.
  static QColor LetterColour(std::u16string_view letter);
  // Every line with words as the source describes it, joined by "; ".
  QString Description() const;

  QSize sizeHint() const override { return {Width(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The forms' font: the margin's, a little smaller.
  QFont FormFont() const;
  // The room the forms get: what they want, at most a quarter of the text's width.
  int FormRoom() const;

  const MarginSource* source_;
  int countWidth_ = 0;   // of the widest count
  int letterWidth_ = 0;  // of the widest letter, in bold
  int tagWidth_ = 0;     // of a space and the widest tag, 0 without tags
  bool beatsShown_ = false;
  bool differencesShown_ = false;
  int beatsWidth_ = 0;       // of a space and the widest beats, 0 without
  int differenceWidth_ = 0;  // of a space and the widest difference, 0 without
  int formWidth_ = 0;        // of a space and the room a form wants, 0 without
};

}  // namespace zizu::ui
