#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "store/language.h"
#include "ui/pad/text_marks.h"
#include "verse/internal_rhyme.h"

class QAction;
class QTimer;

namespace zizu::ui {

class PadEdit;

// "Binnenrijm en stafrijm" of the pad's "Beeld" menu (remembered, off at first): the internal
// rhymes and alliteration runs of every stanza (StanzaInnerGroups) as thin underlines, each group
// in a colour of its own (rhymes solid, runs dashed; readable in "Hoog contrast"), and the cursor's
// word's group named for the status line: "Binnenrijm: maan, baan", "Stafrijm: wind, water".
// A stanza is a run of lines with words; its labels and chord lines take no part and no marks.
//
// The groups are kept per line: a change computes again only the stanzas its lines belong to or
// stand beside (a line emptied or filled joins or splits them), a very long stanza once the
// changes pause; a change of many lines, and switching the marks on, computes the stanzas slice
// by slice. Off, nothing is computed or kept.
class InnerRhymeMarks : public QObject, public TextMarkLayer {
  Q_OBJECT

 public:
  // `text` must outlive the marks; the caller adds them to its TextMarks.
  explicit InnerRhymeMarks(PadEdit* text);

  // The checkable "Binnenrijm en stafrijm", in step with SetEnabled; what the writer chooses with
  // it is remembered (PadSettings "binnenrijm").
  QAction* action() const { return action_; }
  bool enabled() const { return enabled_; }
  // Switches the marks on or off.
  void SetEnabled(bool on);
  // Switches them as remembered (off when nothing is).
  void Restore();
  // The lines' languages changed (the language chosen, or a stanza's own): stanzas computed in
  // another language than their lines have now are computed again.
  void LanguagesChanged();
  // True while stanzas of a large change (or of switching on) are still being computed.
  bool Pending() const { return pendingFrom_ >= 0; }

  void MarksOf(const QTextBlock& block, std::vector<TextMark>& marks) const override;
  // What the status line says of the cursor's word (empty when it is in no group).
  QString CursorPartners() const { return partners_; }

  // The colours of the groups, in order; a stanza's groups take them in turn.
  static QColor GroupColour(int group);

  // Lines a change may touch before the rest is left to the slices.
  static constexpr int AtOnceLines = 400;
  static constexpr int SliceMs = 8;
  // A change in a stanza of this many lines or more (a text without empty lines) is computed
  // once the changes pause for PauseMs, so that typing never waits for it.
  static constexpr int LongStanzaLines = 100;
  static constexpr int PauseMs = 300;

 signals:
  // The cursor's word names other partners (CursorPartners).
  void partnersChanged(const QString& partners);

 private:
  struct MarkedWord {
    int start = 0;
    int length = 0;
    InnerKind kind = InnerKind::Rhyme;
    int group = 0;  // the group's number in its stanza, for its colour
    QString words;  // the group's words, "maan, baan"

    bool operator==(const MarkedWord&) const = default;
  };
  struct LineGroups {
    bool computed = false;
    std::u16string text;  // the line as it was computed
    Language language = Language::Dialect;
    std::vector<MarkedWord> words;
    bool hasWords = false;  // the line has words (LineWords): it belongs to a stanza
    bool waiting = false;   // its stanza is computed again after a pause (ComputeLong)
  };

  void OnContentsChange(int position, int removed, int added);
  // Whether line `line` has words (none beyond the text's ends).
  bool HasWordsAt(int line) const;
  // Whether the lines [first, last] still read as they were computed.
  bool Unchanged(int first, int last) const;
  // Computes the stanza that holds line `line` (nothing for a line without words but forgetting
  // it); returns the stanza's last line. A stanza of LongStanzaLines or more waits for a pause in
  // the changes unless `now`.
  int ComputeStanzaAt(int line, bool now = true);
  // The long stanzas that waited.
  void ComputeLong();
  // The groups of the verse lines [first, last], set on their lines.
  void ComputeStanza(int first, int last);
  // Leaves lines [first, last] to the slices.
  void Defer(int first, int last);
  void ComputeSlice();
  // Repaints line `line` where it is shown.
  void RepaintLine(int line);
  void ShowCursorPartners();

  PadEdit* text_;
  QAction* action_ = nullptr;
  QTimer* slice_ = nullptr;
  QTimer* pause_ = nullptr;  // long stanzas are computed again when the changes pause
  bool enabled_ = false;
  std::vector<LineGroups> lines_;  // one per block of the text while on
  int pendingFrom_ = -1;           // the first line the slices have yet to look at; -1 when done
  QString partners_;
};

}  // namespace zizu::ui
