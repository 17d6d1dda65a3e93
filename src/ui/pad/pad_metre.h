#pragma once

#include <QObject>
#include <QString>
#include <QTextBlock>
#include <optional>
#include <vector>

#include "pad/stanza_metre.h"
#include "ui/pad/measured_stanzas.h"
#include "ui/pad/model_choice.h"
#include "ui/pad/stress_marks.h"
#include "ui/pad/text_marks.h"
#include "ui/pad/verse_margin.h"
#include "verse/metre.h"

namespace zizu::ui {

class PadEdit;

// The metre of the pad's text. With "Klemtoon" on (SetShown): a mark above the vowel of each
// stressed syllable (painted by its StressMarks), in the margin each line's beats and at a
// stanza's first line its metre and form ("jamb. 4A 3b 4A 3b"), the breaks in the metre underlined
// dotted in their own colour (a TextMarkLayer), and in the status line the cursor's line split with
// its stressed syllables in capitals and the reason of a break under the cursor. With a model
// (SetComparing, its ModelChoice): every line held against the line at the same place of the model
// stanza, a difference in syllables in the margin ("+1", "−2") and a stress that stands elsewhere
// marked on its syllable. Stanzas are the text's blank-line stanzas, numbered from 0, those
// holding only labels or chords included, measured and kept by its MeasuredStanzas.
class PadMetre : public QObject, public TextMarkLayer {
  Q_OBJECT

 public:
  using Model = ModelChoice::Model;

  // `text` must outlive it; the marks are added to the text's layers here.
  PadMetre(PadEdit* text, QObject* parent);

  // Shows or hides everything above; repaints the text and its margin.
  void SetShown(bool shown);
  bool shown() const { return shown_; }
  // Holds every stanza against the model stanza (Stanza: the one SetModelStanza picked, the
  // first by default; Chorus: the song's chorus, looked for again when typing pauses for
  // kChorusPauseMs), or against none.
  void SetComparing(Model model);
  static constexpr int kChorusPauseMs = ModelChoice::kPauseMs;
  Model comparing() const { return model_->comparing(); }
  // The writer picks stanza `stanza` (numbered from 0) as the model: from then on the model is
  // that stanza, wherever edits move it.
  void SetModelStanza(int stanza);
  // The model stanza's number now: a stanza picked by its line (SetModelStanza) moves with it.
  int modelStanza() const { return model_->modelStanza(); }
  // The stanza (numbered from 0) that holds `block`, -1 for a blank line.
  int StanzaNumber(const QTextBlock& block) const { return model_->StanzaNumber(block); }
  // The writer's own stresses, which come before the rules (null for none); they must outlive
  // the metre. Everything is measured again.
  void SetOwnStresses(const StressPatterns* stresses);
  // The counts or languages changed: everything is measured again when next shown.
  void Forget() { stanzas_.Forget(); }

  // What the margin shows beside line `block`.
  MarginMetre EntryOf(const QTextBlock& block) const;
  // The cursor's line split into syllables (SyllableSplit's "·"), the syllables with a main
  // stress in capitals: "Vas·te·LAO·vend".
  QString WeightedSplit(const QTextBlock& block) const;
  // What the status line adds after the count of the cursor's line at `column`: its beats and,
  // on a break, its reason (", 4 heffingen — klemtoon op een zwakke plaats").
  QString CursorNote(const QTextBlock& block, int column) const;
  // What a screen reader hears after the margin's line: beats, breaks, the difference from the
  // model, and at a stanza's first line its metre and form.
  QString Describe(const QTextBlock& block) const;

  // One stressed syllable as marked: the place of its vowel in the line and how many vowel
  // letters follow there (the mark stands over them: "aa", "ui"), its weight, and whether its
  // stress stands elsewhere than in the model's line.
  struct Stress {
    int vowel = 0;
    int vowels = 1;
    char16_t weight = kMainStress;
    bool elsewhere = false;
  };
  std::vector<Stress> StressesOf(const QTextBlock& block) const;
  // What paints the stress marks and keeps room for them above the lines.
  const StressMarks& stressMarks() const { return *stressMarks_; }

  void MarksOf(const QTextBlock& block, std::vector<TextMark>& marks) const override;

  // The colour of the breaks' dotted line.
  static QColor BreakColour() { return {230, 120, 0}; }

 signals:
  // What is shown, compared or measured changed.
  void changed();

 private:
  using Place = MeasuredStanzas::Place;
  // The line at `place` against the model's line at the same place; none without a model,
  // beyond the model's end and in the model itself.
  std::optional<ModelDifference> ModelDifferenceOf(const Place& place) const;
  void Refresh();

  PadEdit* text_;
  MeasuredStanzas stanzas_;
  StressMarks* stressMarks_;
  ModelChoice* model_;
  bool shown_ = false;
};

}  // namespace zizu::ui
