#pragma once

#include <QString>

namespace zizu::ui {

class PadEdit;

// What the pad tells of the line the cursor is in: its split into syllables and what the status
// line shows of it (PadEdit's cursorLineSplitChanged and cursorLineShownChanged tell when they
// change), and the editor's accessible description.
class CursorLineStatus {
 public:
  // `text` must outlive it.
  explicit CursorLineStatus(PadEdit* text) : text_(text) {}

  // Tells the cursor's line again where it changed: its description, split and shown text.
  void Update();
  // The next Update tells the shown text even when it is the same (the metre changed).
  void Forget() { shown_.clear(); }
  // Sets the editor's accessible description to the cursor's line as the margin describes it,
  // followed by how many of its words the spelling check underlines (", 2 onbekende woorden");
  // done on every change of the line and when its underlines change.
  void Describe();

  // The cursor's line with a middle dot between the syllables of its words (SyllableSplit), with
  // the metre shown its stressed syllables in capitals (PadMetre::WeightedSplit).
  QString split() const { return split_; }
  // What the status line shows of the cursor's line: its split and its count ("ven·ster dicht —
  // 3 lettergrepen", with the metre's note), empty for a line without words.
  QString shown() const { return shown_; }

 private:
  PadEdit* text_;
  QString split_;
  QString shown_;
};

}  // namespace zizu::ui
