#pragma once

#include <QTextBlock>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "pad/stanza_metre.h"
#include "verse/metre.h"

namespace zizu::ui {

class PadEdit;

// The metre of the pad's stanzas, each measured (MeasureStanza, with its verse lines'
// LineSyllableWeights) when it is first asked for and kept by its text and language: a keystroke
// measures only the stanza it touched again. Stanzas are the text's blank-line stanzas, those
// holding only labels or chords included.
class MeasuredStanzas {
 public:
  struct Measured {
    StanzaMeasure measure;
    std::vector<std::vector<PlacedSyllable>> placed;  // per line, LineSyllableWeights
  };
  // The stanza that holds a block as measured, and the block's line in it.
  struct Place {
    std::shared_ptr<const Measured> stanza;
    std::size_t line = 0;
    std::size_t verse = 0;  // the line's place among the stanza's verse lines
    bool first = false;     // the stanza's first verse line
    int firstBlock = -1;    // the stanza's first block
  };

  // `text` must outlive it.
  explicit MeasuredStanzas(const PadEdit* text) : text_(text) {}

  // The stanza that holds `block`; none (a null stanza) for a blank line.
  Place PlaceOf(const QTextBlock& block) const;
  // The writer's own stresses, which come before the rules (null for none); they must outlive
  // it. Everything is measured again.
  void SetOwnStresses(const StressPatterns* stresses);
  // The counts or languages changed: everything is measured again.
  void Forget() { kept_.clear(); }

 private:
  std::shared_ptr<const Measured> Measure(const QTextBlock& first, int lines) const;

  const PadEdit* text_;
  const StressPatterns* stresses_ = nullptr;
  mutable std::unordered_map<std::u16string, std::shared_ptr<const Measured>> kept_;
};

}  // namespace zizu::ui
