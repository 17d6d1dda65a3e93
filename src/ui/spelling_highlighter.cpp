#include "ui/spelling_highlighter.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QThread>
#include <QTimer>

#include "ui/pad_edit.h"
#include "ui/stanza_tracker.h"

namespace zizu::ui {

namespace {

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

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
      pad_(qobject_cast<PadEdit*>(edit)) {
  // Loaded before the thread starts, since the checker is made from them there. Add is reached
  // only through a menu entry that needs checker_, so not while the thread runs.
  own_.Load(ownWords);
  pause_ = new QTimer(this);
  pause_->setSingleShot(true);
  pause_->setInterval(PauseMs);
  connect(pause_, &QTimer::timeout, this, &SpellingHighlighter::CheckPending);
  connect(edit->document(), &QTextDocument::contentsChange, this,
          &SpellingHighlighter::OnContentsChange);
  viewport_ = edit->viewport();
  viewport_->installEventFilter(this);
  // The menu key reaches the editor itself, not its viewport: its menu opens at the text cursor.
  editWidget_ = edit;
  edit->installEventFilter(this);

  // Hunspell's dictionary takes a few hundred milliseconds to load: not on the interface thread.
  auto made = std::make_shared<std::unique_ptr<SpellingChecker>>();
  loader_ = QThread::create(
      [made, &store, this] { *made = std::make_unique<SpellingChecker>(store, own_); });
  // With `this` as context the handler runs on the interface thread, the only one that sets
  // checker_; the thread fills just the holder `made`, which both lambdas keep alive.
  connect(loader_, &QThread::finished, this, [this, made] {
    loader_->deleteLater();
    loader_ = nullptr;
    checker_ = std::move(*made);
    if (!own_.problem().empty()) emit notice(QString::fromStdString(own_.problem()));
    if (!checker_->HasDutchDictionary()) {
      emit notice(QString::fromStdString(checker_->DictionaryNotice()));
    }
    // The whole text is checked below, waiting lines included; highlightBlock would skip those
    // still in pending_.
    pending_.clear();
    if (EachStanza() && !DecideAllStanzas(*pad_, *checker_).isEmpty()) {
      emit stanzaLanguagesChanged();
    }
    Rehighlight({});
    emit checked();
  });
  loader_->start();
}

SpellingHighlighter::~SpellingHighlighter() {
  // The loader uses the own words and the store: it ends before they go.
  if (loader_ != nullptr) {
    loader_->wait();
    delete loader_;
  }
}

void SpellingHighlighter::Rehighlight(const QTextBlock& block) {
  // OnContentsChange returns at once while this is set; otherwise a format change reported as text
  // removed and added would mark its lines as typed in and start the pause again.
  ownChange_ = true;
  if (block.isValid()) {
    rehighlightBlock(block);
  } else {
    rehighlight();
  }
  ownChange_ = false;
  emit underlinesChanged();
}

void SpellingHighlighter::SetLanguage(Language language) {
  // The same language still needs a new check after SetEachStanza, because the underlines then
  // stem from the stanzas' languages.
  if (language == language_ && !checkedEachStanza_) return;
  language_ = language;
  checkedEachStanza_ = false;
  // Before the checker is ready nothing is underlined; it checks the whole text once it is.
  if (checker_ != nullptr) Rehighlight({});
}

// Without a checker this only sets the flag: the handler of the loader's end decides the stanzas
// itself. The text is checked again even when no stanza changed, as its lines may have been
// checked in language_ before.
void SpellingHighlighter::SetEachStanza() {
  checkedEachStanza_ = true;
  if (checker_ == nullptr) return;
  if (EachStanza() && !DecideAllStanzas(*pad_, *checker_).isEmpty()) {
    emit stanzaLanguagesChanged();
  }
  Rehighlight({});
}

// True only with a non-null pad_, so callers test this before they use *pad_.
bool SpellingHighlighter::EachStanza() const { return pad_ != nullptr && pad_->eachStanza(); }

Language SpellingHighlighter::LanguageOf(const QTextBlock& block) const {
  return EachStanza() ? pad_->LanguageOf(block) : language_;
}

void SpellingHighlighter::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Turning off clears the underlines too: Qt drops a line's old formats before highlightBlock,
  // which then sets none.
  Rehighlight({});
}

// Needs checker_; both callers return earlier while it is null.
bool SpellingHighlighter::IsUnknown(std::u16string_view word, Language language) const {
  return !checker_->Known(word, language) && !ignored_.contains(SpellingKey(word));
}

void SpellingHighlighter::highlightBlock(const QString& text) {
  if (!enabled_ || checker_ == nullptr) return;
  if (pending_.contains(currentBlock().blockNumber())) {
    // Typed in just now: the check waits for the pause; the words typed keep no underline.
    return;
  }
  // Kept in a variable because the words found refer into it. Its offsets count UTF-16 units, as
  // QString's do, so they serve setFormat unconverted.
  const std::u16string line = text.toStdU16String();
  const Language language = LanguageOf(currentBlock());
  for (const SpellingWord& word : SpellingWords(line)) {
    if (IsUnknown(word.text, language)) {
      setFormat(static_cast<int>(word.start), static_cast<int>(word.text.size()), Underline());
    }
  }
}

void SpellingHighlighter::OnContentsChange(int position, int removed, int added) {
  if (ownChange_ || (removed == 0 && added == 0)) return;  // formats only
  QTextBlock block = document()->findBlock(position);
  const QTextBlock last = document()->findBlock(position + added);
  for (; block.isValid(); block = block.next()) {
    pending_.insert(block.blockNumber());
    if (block == last) break;
  }
  pause_->start();
}

bool SpellingHighlighter::CheckWaiting() const { return pause_->isActive(); }

void SpellingHighlighter::CheckNow() {
  if (!pause_->isActive()) return;
  pause_->stop();
  CheckPending();
}

void SpellingHighlighter::CheckPending() {
  // Emptied before the check, since highlightBlock leaves the lines in pending_ without
  // underlines.
  QSet<int> lines = std::exchange(pending_, {});
  if (EachStanza() && checker_ != nullptr) {
    // A stanza whose language changed is checked again whole, in its new language.
    const QSet<int> changed = DecideStanzas(*pad_, lines, *checker_);
    if (!changed.isEmpty()) {
      lines.unite(changed);
      emit stanzaLanguagesChanged();
    }
  }
  for (int line : lines) {
    const QTextBlock block = document()->findBlockByNumber(line);
    // A line number that no longer exists is skipped: Rehighlight takes an invalid block for the
    // whole text.
    if (block.isValid()) Rehighlight(block);
  }
}

QStringList SpellingHighlighter::UnknownIn(int block) const {
  QStringList words;
  const QTextBlock line = document()->findBlockByNumber(block);
  // The highlighter's formats are kept in the line's layout, not in the document's own character
  // formats, so they are read from there.
  for (const QTextLayout::FormatRange& range : line.layout()->formats()) {
    words << line.text().mid(range.start, range.length);
  }
  return words;
}

// Inserting over the selection replaces the word. ownChange_ is not set, so this counts as typing
// and the line is checked after the pause.
void SpellingHighlighter::Replace(int position, int length, const QString& word) {
  QTextCursor cursor(document());
  cursor.setPosition(position);
  cursor.setPosition(position + length, QTextCursor::KeepAnchor);
  cursor.insertText(word);
}

QMenu* SpellingHighlighter::MenuAt(const QPoint& at) {
  QMenu* menu = edit_->createStandardContextMenu();
  // With no entries in the menu this is null, and inserting before null appends.
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
  AddSpellingEntries(menu, first, at);
  emit menuMade(menu, first, at);
  return menu;
}

void SpellingHighlighter::AddSpellingEntries(QMenu* menu, QAction* first, const QPoint& at) {
  if (!enabled_ || checker_ == nullptr) return;
  const QTextCursor cursor = edit_->cursorForPosition(at);
  const QTextBlock block = cursor.block();
  const int offset = cursor.position() - block.position();
  const std::u16string line = block.text().toStdU16String();
  const Language language = LanguageOf(block);
  for (const SpellingWord& word : SpellingWords(line)) {
    const int start = static_cast<int>(word.start);
    const int length = static_cast<int>(word.text.size());
    // Both ends of the word count: for a word at 3 of length 4, offsets 3 to 7 match.
    if (offset < start || offset > start + length || !IsUnknown(word.text, language)) continue;
    const int position = block.position() + start;
    // A copy, because the actions run after `line` is gone.
    const std::u16string text(word.text);
    for (const std::u16string& correction : checker_->Corrections(text, language)) {
      const QString shown = ToQString(correction);
      QAction* action = new QAction(shown, menu);
      connect(action, &QAction::triggered, this,
              [this, position, length, shown] { Replace(position, length, shown); });
      menu->insertAction(first, action);
    }
    auto* add = new QAction(QStringLiteral("Toevoegen aan eigen woorden"), menu);
    connect(add, &QAction::triggered, this, [this, text] {
      const std::string failed = own_.Add(text);
      if (!failed.empty()) emit notice(QString::fromStdString(failed));
      // An own word counts for neither language: its stanza may change.
      if (EachStanza() && !DecideAllStanzas(*pad_, *checker_).isEmpty()) {
        emit stanzaLanguagesChanged();
      }
      Rehighlight({});
    });
    auto* ignore = new QAction(QStringLiteral("Negeren"), menu);
    connect(ignore, &QAction::triggered, this, [this, text] {
      // Stored under the key IsUnknown looks up. The stanzas are not decided again, as the checker
      // they are decided with does not see ignored_.
      ignored_.insert(SpellingKey(text));
      Rehighlight({});
    });
    menu->insertAction(first, add);
    menu->insertAction(first, ignore);
    menu->insertSeparator(first);
    break;
  }
}

bool SpellingHighlighter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu && (watched == viewport_ || watched == editWidget_)) {
    const auto* asked = static_cast<QContextMenuEvent*>(event);
    QPoint at = asked->pos();
    QPoint global = asked->globalPos();
    if (watched == editWidget_) {
      at = edit_->cursorRect().center();
      global = edit_->viewport()->mapToGlobal(at);
    }
    QMenu* menu = MenuAt(at);
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(global);
    return true;
  }
  return QSyntaxHighlighter::eventFilter(watched, event);
}

}  // namespace zizu::ui
