#pragma once

#include <QObject>
#include <QTextBlock>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/language.h"
#include "verse/song_structure.h"
#include "verse/verse.h"

class QTextDocument;
class QTimer;

namespace zizu::ui {

class VerseData;

// The measured lines of the pad's text, for its margin: each block keeps its own VerseLine with
// its rhyme key, the language it was measured in and what it is of a song (KindOfLine). A change
// measures only the lines it touches again, then letters the whole text in one pass over the kept
// keys, as RhymeScheme letters it, by a song's rules: labels ("[Refrein]") and chord lines
// ("Am G7 C") take no count and no letter, and a line repeated word for word keeps the letter of
// its first appearance but is never its own copy's partner.
//
// Every line is measured in one language (SetLanguage), or in its stanza's own (SetEachStanza):
// then each line keeps the language its stanza was last given (SetStanzaLanguage; a new line
// takes the one of the line before it, Brimmels at first), and lines of different languages
// rhyme when their rhyme keys are equal.
class VerseLines : public QObject {
  Q_OBJECT

 public:
  // Measures every line of `document`, which must outlive it, and follows its changes.
  VerseLines(QTextDocument* document, QObject* parent);

  // The language of the syllable tables for every line; changing it measures every line again.
  // False when nothing changed.
  bool SetLanguage(Language language);
  // Each stanza in its own language, as SetStanzaLanguage gives it; false when it was so.
  bool SetEachStanza();
  bool eachStanza() const { return eachStanza_; }
  Language language() const { return language_; }
  // The counts that come before the rules (null for none), which must outlive the lines; every
  // line is measured again.
  void SetOwnCounts(const SyllableCounts* own);
  const SyllableCounts* ownCounts() const { return own_; }
  // The language line `block` is measured in.
  Language LanguageOf(const QTextBlock& block) const;
  // Gives the lines from `first` to `last` `language`, measuring again those whose language
  // changes (only with SetEachStanza), and letters the text again when any did, now or, without
  // `letterNow`, at the caller's Letter() after a batch. Returns whether any did.
  bool SetStanzaLanguage(const QTextBlock& first, const QTextBlock& last, Language language,
                         bool letterNow = true);
  // Letters every line from the kept groups (lettered follows).
  void Letter();
  // True while lines of a large change are still being measured, SliceLines at a time or for
  // SliceMs at most between two turns of the event loop; the letters follow once all are.
  bool Slicing() const { return measureFrom_ >= 0; }
  static constexpr int SliceLines = 1000;
  static constexpr int SliceMs = 8;

  // What a block's line is as last measured: a VerseLine without words, a blank line, until then.
  static VerseLine LineOf(const QTextBlock& block);
  static SongLineKind KindOf(const QTextBlock& block);
  // The most syllables of a line and the number of rhyme letters in use.
  int MostSyllables() const { return mostSyllables_; }
  int LettersInUse() const { return lettersInUse_; }

 signals:
  // Every line was lettered; `fitChanged` when the most syllables or the letters in use changed.
  void lettered(bool fitChanged);
  // Lines were measured that are not yet lettered (a slice of a large change).
  void measured();

 private:
  void OnContentsChange(int position, int removed, int added);
  // Measures the blocks from `first` to `last` again.
  void Measure(const QTextBlock& first, const QTextBlock& last);
  // Every line again: at once in a short text, else slice by slice.
  void MeasureAll();
  // Measures the lines not measured (or changed) from measureFrom_ on for SliceMs, then asks for
  // the next slice; letters the text once the last line is measured.
  void MeasureSlice();
  // The language a block is measured in when it is measured again: its own, or for a block not
  // yet measured the one of the block before it.
  Language MeasureLanguage(const QTextBlock& block) const;
  // Measures `block` in `language` and keeps what it found as the block's data, which it returns.
  VerseData* MeasureBlock(QTextBlock block, Language language);
  // Takes the rhyme group from lines whose group holds only them and their repeats.
  void NoOwnPartners(std::vector<int>& groups, const std::vector<VerseData*>& lines) const;
  // The group number of a rhyme key, kNoWords or kNoRhyme as RhymeLetters takes them.
  int GroupOf(const VerseLine& line);

  QTextDocument* document_;
  QTimer* slice_ = nullptr;
  int measureFrom_ = -1;  // the first line the slices have yet to look at; -1 when done
  Language language_ = Language::Dialect;
  const SyllableCounts* own_ = nullptr;
  bool eachStanza_ = false;
  std::unordered_map<std::u16string, int> groups_;  // rhyme key: group number
  int mostSyllables_ = 0;
  int lettersInUse_ = 0;
};

}  // namespace zizu::ui
