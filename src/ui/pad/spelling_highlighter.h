#pragma once

#include <QString>
#include <QSyntaxHighlighter>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>

#include "pad/own_words.h"
#include "pad/pending_lines.h"
#include "pad/spelling.h"
#include "store/language.h"
#include "store/word_store.h"
#include "ui/pad/own_words_watch.h"

class QPlainTextEdit;
class QTextBlock;
class QTimer;

namespace zizu::ui {

class CheckerLoader;
class PadEdit;

// The writing pad's spelling check: words the SpellingChecker does not know in the pad's language
// are underlined with a wavy red line. When the pad's editor gives each stanza its own language
// (PadEdit::SetEachStanza), each line is checked in its stanza's, and the stanzas touched by an
// edit are given their language again (DecideStanzas) when typing pauses, before their lines are
// checked. The checker (with Hunspell's dictionary) is made on a
// thread of its own when the highlighter is made; until it is ready nothing is underlined. A
// line being typed in is checked again only once typing pauses for PauseMs, so a keystroke never
// waits for the check. The context menu of an unknown word is SpellingMenu's. The own words
// (OwnWordsWatch) are read again whenever their file changed (at a pause in typing, when the text
// gets the focus, before a menu): a word added in another window or another program counts, and
// the whole text is checked again.
// A song's labels and chord lines (KindOfLine) are drawn in grey and not checked.
class SpellingHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  static constexpr int PauseMs = 400;

  // `store` must outlive the highlighter; the own words are read from `ownWords`.
  SpellingHighlighter(const WordStore& store, QPlainTextEdit* edit,
                      const std::filesystem::path& ownWords = OwnWordsPath());
  ~SpellingHighlighter() override;

  void SetLanguage(Language language);
  // The pad's editor now gives each stanza its own language: decides them all and checks the
  // text again (once the checker is ready).
  void SetEachStanza();
  // The language line `block` is checked in.
  Language LanguageOf(const QTextBlock& block) const;
  // The checker once it is made (ready()), else null.
  const SpellingChecker* checker() const { return checker_.get(); }
  // Whether a word is known in a language: the checker's (SpellingChecker::Known), unless another
  // check is given here (a test's double).
  using WordCheck = std::function<bool(std::u16string_view, Language)>;
  void SetWordCheck(WordCheck check) { check_ = std::move(check); }
  // Does now what waits for a pause in typing: the touched stanzas decided and checked again (in
  // a long text, only the cursor's stanza decided now, the rest slice by slice).
  void CheckNow();
  // True while lines wait for the pause in typing or for their slice.
  bool Busy() const;
  // Colours a song's labels and chord lines again in the look's grey (black in high contrast).
  void RecolourSongLines();
  // Turns the underlining off and on.
  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  bool ready() const { return checker_ != nullptr; }
  // True while lines typed in wait for the pause in typing to be checked.
  bool CheckWaiting() const;
  // True while the highlighter changes the underlines on its own (not for an edit): the text's
  // change signals that come then are no change of its words.
  bool ChangingFormats() const { return ownChange_; }

  // The writer's own words as the check knows them now, and the words ignored.
  OwnWordsWatch& ownWords() { return own_; }

  // The words of line `block` (0-based) now underlined, in order.
  QStringList UnknownIn(int block) const;
  // Whether `word` is underlined in `language` (not known, not ignored). Only with the checker
  // ready.
  bool IsUnknown(std::u16string_view word, Language language) const;

 signals:
  // Something to say in the status line once: a missing Dutch dictionary, an own-words file
  // that cannot be used or written.
  void notice(const QString& text);
  // The checker is ready and the text was checked.
  void checked();
  // Stanzas got another language (each stanza in its own).
  void stanzaLanguagesChanged();
  // Lines were checked again: their underlines may have changed.
  void underlinesChanged();
  // The own words changed: a word was added here, or their file was read again.
  void ownWordsChanged();

 protected:
  void highlightBlock(const QString& text) override;
  void RethrowFailure();

 private:
  void OnContentsChange(int position, int removed, int added);
  // Puts the lines typed in since they were checked in order, and checks the first slice.
  void CheckPending();
  // Decides and checks the lines at the front of the queue for kSliceMs, then asks for the next
  // slice, so that a long text never keeps the interface waiting.
  void CheckSlice();
  // Every stanza decided and every line checked again: at once in a short text, else slice by
  // slice; `checked` follows when checkedToSay_ is set. Only with the checker ready.
  void CheckAll();
  static constexpr std::size_t kSyncLines = 1000;  // fewer lines are checked at once
  static constexpr std::size_t kChunkLines = 32;
  static constexpr int kSliceMs = 8;
  bool EachStanza() const;
  // Checks `block` again, or the whole text for an invalid block, without taking the format
  // changes for typing.
  void Rehighlight(const QTextBlock& block);

  const WordStore& store_;
  QPlainTextEdit* edit_;
  PadEdit* pad_ = nullptr;  // the editor when it is the pad's, whose stanzas may have languages
  OwnWordsWatch own_;       // outlives the checker made with its words
  std::unique_ptr<SpellingChecker> checker_;
  WordCheck check_;
  // A failure of the check in highlightBlock, which Qt calls: carried past Qt's frames and thrown
  // again by RethrowFailure in the handler that asked for the check.
  std::exception_ptr failure_;
  Language language_ = Language::Dialect;
  bool checkedEachStanza_ = false;  // SetEachStanza was called after SetLanguage
  bool enabled_ = true;
  PendingLines lines_;         // typed in since they were checked, and queued for the slices
  bool checkedToSay_ = false;  // `checked` follows the last slice
  QTimer* pause_ = nullptr;
  QTimer* slice_ = nullptr;
  bool ownChange_ = false;      // the text's formats are being changed by this highlighter
  bool reformatsHere_ = false;  // Qt's reformatting of changed lines is asked for by this class
  // Makes the checker with the own words and the store: last, so that it ends before they go.
  std::unique_ptr<CheckerLoader> loader_;
};

}  // namespace zizu::ui
