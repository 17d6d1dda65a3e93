#include "ui/pad/spelling_highlighter.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "ui/common/contrast.h"
#include "ui/common/guarded.h"
#include "ui/pad/checker_loader.h"
#include "ui/pad/editor.h"
#include "ui/pad/stanza_tracker.h"
#include "verse/song_structure.h"

namespace zizu::ui {

namespace {

QTextCharFormat Underline() {
  QTextCharFormat format;
  format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
  format.setUnderlineColor(Qt::red);
  return format;
}

}  // namespace

SpellingHighlighter::SpellingHighlighter(const WordStore& store, QPlainTextEdit* edit,
                                         const std::filesystem::path& ownWords)
    : QSyntaxHighlighter(edit->document()),
      store_(store),
      edit_(edit),
      pad_(qobject_cast<PadEdit*>(edit)),
      own_(
          ownWords, edit,
          [this](OwnWordsWatch::Change change) {
            if (change == OwnWordsWatch::Change::OwnWords) emit ownWordsChanged();
            CheckAll();
          },
          [this](const QString& text) { emit notice(text); }),
      lines_(edit->document()->blockCount()) {
  pause_ = new QTimer(this);
  pause_->setSingleShot(true);
  pause_->setInterval(PauseMs);
  connect(pause_, &QTimer::timeout, this, GuardedSlot(this, &SpellingHighlighter::CheckPending));
  slice_ = new QTimer(this);
  slice_->setSingleShot(true);
  slice_->setInterval(0);
  connect(slice_, &QTimer::timeout, this, GuardedSlot(this, &SpellingHighlighter::CheckSlice));
  // Qt's own reformatting of the changed lines is asked for by OnContentsChange instead, so that
  // a change of many lines leaves them to the slices rather than going over them all at once.
  reformatsHere_ = disconnect(edit->document(), SIGNAL(contentsChange(int, int, int)), this,
                              SLOT(_q_reformatBlocks(int, int, int)));
  connect(edit->document(), &QTextDocument::contentsChange, this,
          GuardedSlot(this, &SpellingHighlighter::OnContentsChange));

  loader_ = std::make_unique<CheckerLoader>(
      store, own_.words(), [this](std::unique_ptr<SpellingChecker> made) {
        checker_ = std::move(made);
        own_.Start();
        if (!checker_->HasDutchDictionary()) {
          emit notice(QString::fromStdString(checker_->DictionaryNotice()));
        }
        checkedToSay_ = true;
        CheckAll();
      });
}

SpellingHighlighter::~SpellingHighlighter() = default;

void SpellingHighlighter::Rehighlight(const QTextBlock& block) {
  ownChange_ = true;
  if (block.isValid()) {
    rehighlightBlock(block);
  } else {
    rehighlight();
  }
  ownChange_ = false;
  RethrowFailure();
  emit underlinesChanged();
}

void SpellingHighlighter::CheckAll() {
  if (static_cast<std::size_t>(document()->blockCount()) < kSyncLines) {
    lines_.Clear();
    if (EachStanza() && !DecideAllStanzas(*pad_, *checker_).isEmpty()) {
      emit stanzaLanguagesChanged();
    }
    Rehighlight({});
    if (std::exchange(checkedToSay_, false)) emit checked();
    return;
  }
  // A long text keeps its marks until each line's slice checks it again.
  for (int line = 0; line < document()->blockCount(); ++line) lines_.Add(line);
  CheckPending();
}

void SpellingHighlighter::SetLanguage(Language language) {
  if (language == language_ && !checkedEachStanza_) return;
  language_ = language;
  checkedEachStanza_ = false;
  // Before the checker is ready nothing is underlined; it checks the whole text once it is.
  if (checker_ != nullptr) CheckAll();
}

void SpellingHighlighter::SetEachStanza() {
  checkedEachStanza_ = true;
  if (checker_ != nullptr) CheckAll();
}

bool SpellingHighlighter::EachStanza() const { return pad_ != nullptr && pad_->eachStanza(); }

Language SpellingHighlighter::LanguageOf(const QTextBlock& block) const {
  return EachStanza() ? pad_->LanguageOf(block) : language_;
}

void SpellingHighlighter::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled && checker_ != nullptr) {
    CheckAll();
  } else {
    Rehighlight({});
  }
}

bool SpellingHighlighter::IsUnknown(std::u16string_view word, Language language) const {
  const bool known = check_ ? check_(word, language) : checker_->Known(word, language);
  return !known && !own_.Ignored(word);
}

void SpellingHighlighter::RecolourSongLines() {
  ownChange_ = true;
  for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
    const SongLineKind kind = KindOfLine(block.text().toStdU16String());
    if (kind == SongLineKind::Label || kind == SongLineKind::Chords) rehighlightBlock(block);
  }
  ownChange_ = false;
  RethrowFailure();
}

void SpellingHighlighter::highlightBlock(const QString& text) {
  // A song's labels and chord lines are no verse: drawn in grey, never checked.
  if (const SongLineKind kind = KindOfLine(text.toStdU16String());
      kind == SongLineKind::Label || kind == SongLineKind::Chords) {
    QTextCharFormat grey;
    grey.setForeground(Readable(QColor(120, 120, 120), edit_->palette().color(QPalette::Base)));
    setFormat(0, static_cast<int>(text.size()), grey);
    return;
  }
  if (!enabled_ || checker_ == nullptr) return;
  if (lines_.Contains(currentBlock().blockNumber())) {
    // Typed in just now: the check waits for the pause; the words typed keep no underline.
    return;
  }
  const std::u16string line = text.toStdU16String();
  const Language language = LanguageOf(currentBlock());
  try {
    for (const SpellingWord& word : SpellingWords(line)) {
      if (IsUnknown(word.text, language)) {
        setFormat(static_cast<int>(word.start), static_cast<int>(word.text.size()), Underline());
      }
    }
  } catch (...) {
    if (!failure_) failure_ = std::current_exception();
  }
}

void SpellingHighlighter::RethrowFailure() {
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void SpellingHighlighter::OnContentsChange(int position, int removed, int added) {
  const bool formatsOnly = ownChange_ || (removed == 0 && added == 0);
  const QTextBlock block = document()->findBlock(position);
  const QTextBlock last = document()->findBlock(position + added);
  const bool manyLines =
      !formatsOnly && block.isValid() && last.isValid() &&
      static_cast<std::size_t>(last.blockNumber() - block.blockNumber()) >= kSyncLines;
  if (reformatsHere_ && !manyLines) {
    QMetaObject::invokeMethod(this, "_q_reformatBlocks", Qt::DirectConnection, Q_ARG(int, position),
                              Q_ARG(int, removed), Q_ARG(int, added));
    RethrowFailure();
  }
  if (formatsOnly) return;
  // Lines waiting to be checked below the change move with it.
  lines_.Edited(block.blockNumber(), last.blockNumber(), document()->blockCount());
  pause_->start();
  if (manyLines && reformatsHere_) {
    // The lines between wait for their slice; the two ends lose their old marks now.
    ownChange_ = true;
    rehighlightBlock(block);
    if (last != block) rehighlightBlock(last);
    ownChange_ = false;
    RethrowFailure();
  }
}

bool SpellingHighlighter::Busy() const { return pause_->isActive() || lines_.Queued() != 0; }

bool SpellingHighlighter::CheckWaiting() const { return pause_->isActive(); }

void SpellingHighlighter::CheckNow() {
  if (pause_->isActive()) {
    pause_->stop();
    CheckPending();
  }
  if (lines_.Queued() == 0) return;
  if (lines_.Queued() <= kSyncLines) {
    while (lines_.Queued() != 0) CheckSlice();
  } else if (EachStanza() && checker_ != nullptr) {
    // A long queue goes on slice by slice; the cursor's stanza is decided now.
    const int line = edit_->textCursor().blockNumber();
    if (!DecideStanzas(*pad_, {line}, *checker_).isEmpty()) emit stanzaLanguagesChanged();
  }
}

void SpellingHighlighter::CheckPending() {
  if (own_.Refresh()) return;  // every line is checked again
  if (checker_ == nullptr) {
    lines_.Clear();
    return;
  }
  // Every line still unchecked, in order; the slices take them from the front.
  lines_.QueueAll();
  CheckSlice();
}

void SpellingHighlighter::CheckSlice() {
  QElapsedTimer clock;
  clock.start();
  bool stanzasChanged = false;
  const int count = document()->blockCount();
  while (lines_.Queued() != 0 && clock.elapsed() < kSliceMs) {
    QSet<int> lines;
    for (int line : lines_.TakeChunk(kChunkLines, count)) lines.insert(line);
    if (EachStanza()) {
      // A stanza whose language changed is checked again whole, in its new language.
      const QSet<int> changed = DecideStanzas(*pad_, lines, *checker_);
      if (!changed.isEmpty()) {
        for (int line : changed) lines_.Remove(line);
        lines.unite(changed);
        stanzasChanged = true;
      }
    }
    ownChange_ = true;
    for (int line : std::as_const(lines)) {
      const QTextBlock block = document()->findBlockByNumber(line);
      if (block.isValid()) rehighlightBlock(block);
    }
    ownChange_ = false;
    RethrowFailure();
  }
  if (stanzasChanged) emit stanzaLanguagesChanged();
  emit underlinesChanged();
  if (lines_.Queued() != 0) {
    slice_->start();
    return;
  }
  if (std::exchange(checkedToSay_, false)) emit checked();
}

QStringList SpellingHighlighter::UnknownIn(int block) const {
  QStringList words;
  const QTextBlock line = document()->findBlockByNumber(block);
  for (const QTextLayout::FormatRange& range : line.layout()->formats()) {
    if (range.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline) continue;
    words << line.text().mid(range.start, range.length);
  }
  return words;
}

}  // namespace zizu::ui
