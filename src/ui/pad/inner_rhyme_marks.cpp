#include "ui/pad/inner_rhyme_marks.h"

#include <QAction>
#include <QElapsedTimer>
#include <QSettings>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "ui/common/contrast.h"
#include "ui/common/guarded.h"
#include "ui/pad/editor.h"
#include "ui/pad/pad_settings.h"
#include "verse/song_structure.h"
#include "verse/verse.h"

namespace zizu::ui {

namespace {

constexpr char kSetting[] = "binnenrijm";

bool HasWords(const QTextBlock& block) {
  return block.isValid() && !LineWords(block.text().toStdU16String()).empty();
}

}  // namespace

InnerRhymeMarks::InnerRhymeMarks(PadEdit* text) : QObject(text), text_(text) {
  action_ = new QAction(QStringLiteral("Binnenrijm en stafrijm"), this);
  action_->setCheckable(true);
  action_->setToolTip(
      QStringLiteral("Onderstreept de woorden die binnen een strofe op elkaar rijmen en de "
                     "woorden van een regel die met dezelfde klank beginnen"));
  connect(action_, &QAction::toggled, this, GuardedSlot(this, &InnerRhymeMarks::SetEnabled));
  // Remembered when the writer switches it, not when the setting is restored.
  connect(action_, &QAction::triggered, this,
          GuardedSlot([](bool on) { PadSettings().setValue(QString::fromLatin1(kSetting), on); }));
  slice_ = new QTimer(this);
  slice_->setSingleShot(true);
  slice_->setInterval(0);
  connect(slice_, &QTimer::timeout, this, GuardedSlot(this, &InnerRhymeMarks::ComputeSlice));
  pause_ = new QTimer(this);
  pause_->setSingleShot(true);
  pause_->setInterval(PauseMs);
  connect(pause_, &QTimer::timeout, this, GuardedSlot(this, &InnerRhymeMarks::ComputeLong));
  connect(text_->document(), &QTextDocument::contentsChange, this,
          GuardedSlot(this, &InnerRhymeMarks::OnContentsChange));
  connect(text_, &QPlainTextEdit::cursorPositionChanged, this,
          GuardedSlot(this, &InnerRhymeMarks::ShowCursorPartners));
}

QColor InnerRhymeMarks::GroupColour(int group) {
  // Apart from the spelling's red: blue, green, purple, teal, amber, magenta.
  static const std::array<QColor, 6> colours = {
      QColor(30, 100, 210), QColor(0, 150, 70),  QColor(150, 70, 190),
      QColor(0, 145, 160),  QColor(205, 125, 0), QColor(190, 50, 140),
  };
  return colours[static_cast<std::size_t>(group) % colours.size()];
}

void InnerRhymeMarks::Restore() {
  SetEnabled(PadSettings().value(QString::fromLatin1(kSetting), false).toBool());
}

void InnerRhymeMarks::SetEnabled(bool on) {
  if (action_->isChecked() != on) action_->setChecked(on);  // comes back here, changing nothing
  if (on == enabled_) return;
  enabled_ = on;
  slice_->stop();
  pause_->stop();
  pendingFrom_ = -1;
  lines_.clear();
  if (on) {
    const int count = text_->document()->blockCount();
    lines_.resize(static_cast<std::size_t>(count));
    Defer(0, count - 1);
    if (count <= AtOnceLines) ComputeSlice();
  }
  text_->viewport()->update();
  ShowCursorPartners();
}

void InnerRhymeMarks::LanguagesChanged() {
  if (!enabled_) return;
  for (QTextBlock block = text_->document()->firstBlock(); block.isValid(); block = block.next()) {
    const auto line = static_cast<std::size_t>(block.blockNumber());
    if (line >= lines_.size()) break;
    if (!lines_[line].computed || lines_[line].language == text_->LanguageOf(block)) continue;
    block = text_->document()->findBlockByNumber(ComputeStanzaAt(block.blockNumber()));
  }
  ShowCursorPartners();
}

void InnerRhymeMarks::OnContentsChange(int position, int /*removed*/, int added) {
  if (!enabled_) return;
  const QTextDocument* document = text_->document();
  const int count = document->blockCount();
  QTextBlock firstBlock = document->findBlock(position);
  QTextBlock lastBlock = document->findBlock(position + added);
  if (!firstBlock.isValid()) firstBlock = document->lastBlock();
  if (!lastBlock.isValid()) lastBlock = document->lastBlock();
  const int first = firstBlock.blockNumber();
  const int last = lastBlock.blockNumber();
  // The lines [first, last] stand where the lines [first, oldLast] stood.
  const int oldLast = last - (count - static_cast<int>(lines_.size()));
  if (oldLast < first || oldLast >= static_cast<int>(lines_.size())) {
    lines_.assign(static_cast<std::size_t>(count), LineGroups{});
    Defer(0, count - 1);
    return;
  }
  if (oldLast == last && Unchanged(first, last)) return;  // underlines, not words
  // The lines after the change move only when the number of lines changed.
  const auto at = lines_.begin() + first;
  const int oldLines = oldLast - first + 1;
  const int freshLines = last - first + 1;
  std::fill(at, at + std::min(oldLines, freshLines), LineGroups{});
  if (oldLines > freshLines) lines_.erase(at + freshLines, at + oldLines);
  if (freshLines > oldLines)
    lines_.insert(at + oldLines, static_cast<std::size_t>(freshLines - oldLines), LineGroups{});
  // A line emptied splits its stanza, a line filled joins two: the lines beside count too.
  const int from = std::max(0, first - 1);
  const int to = std::min(count - 1, last + 1);
  if (to - from >= AtOnceLines) {
    Defer(from, to);
    return;
  }
  for (int line = from; line <= to;) line = ComputeStanzaAt(line, false) + 1;
  if (Pending()) pendingFrom_ = std::min(pendingFrom_, from);
  ShowCursorPartners();
}

bool InnerRhymeMarks::Unchanged(int first, int last) const {
  QTextBlock block = text_->document()->findBlockByNumber(first);
  for (int line = first; line <= last && block.isValid(); ++line, block = block.next()) {
    const LineGroups& kept = lines_[static_cast<std::size_t>(line)];
    if (!kept.computed || kept.text != block.text().toStdU16String()) return false;
  }
  return true;
}

bool InnerRhymeMarks::HasWordsAt(int line) const {
  if (line < 0 || line >= static_cast<int>(lines_.size())) return false;
  // A line computed and not changed since keeps what it was; only changed lines are read.
  const LineGroups& kept = lines_[static_cast<std::size_t>(line)];
  return kept.computed ? kept.hasWords : HasWords(text_->document()->findBlockByNumber(line));
}

int InnerRhymeMarks::ComputeStanzaAt(int line, bool now) {
  if (!HasWordsAt(line)) {
    const QTextBlock block = text_->document()->findBlockByNumber(line);
    LineGroups& kept = lines_[static_cast<std::size_t>(line)];
    if (!kept.words.empty()) RepaintLine(line);
    kept = LineGroups{true, block.text().toStdU16String(), text_->LanguageOf(block), {}};
    return line;
  }
  int top = line;
  while (HasWordsAt(top - 1)) --top;
  int bottom = line;
  while (HasWordsAt(bottom + 1)) ++bottom;
  if (!now && bottom - top >= LongStanzaLines) {
    // Typing in a very long stanza waits for a pause; its marks stay as they were meanwhile.
    for (int n = top; n <= bottom; ++n) lines_[static_cast<std::size_t>(n)].waiting = true;
    pause_->start();
    return bottom;
  }
  ComputeStanza(top, bottom);
  return bottom;
}

void InnerRhymeMarks::ComputeStanza(int first, int last) {
  std::vector<LineGroups> fresh;
  std::vector<std::size_t> verse;  // the verse lines, as indexes into `fresh`
  QTextBlock block = text_->document()->findBlockByNumber(first);
  for (int line = first; line <= last && block.isValid(); ++line, block = block.next()) {
    fresh.push_back({true, block.text().toStdU16String(), text_->LanguageOf(block), {}, true});
    if (KindOfLine(fresh.back().text) == SongLineKind::Verse) verse.push_back(fresh.size() - 1);
  }
  std::vector<std::u16string_view> lines;
  lines.reserve(verse.size());
  for (const std::size_t i : verse) lines.emplace_back(fresh[i].text);
  // The stanza in the language of its first verse line, as the margin's letters take it.
  const Language language = verse.empty() ? Language::Dialect : fresh[verse.front()].language;
  const std::vector<InnerGroup> groups = StanzaInnerGroups(lines, 0, lines.size(), language);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // The words as the status line lists them: "maan, baan".
    const QString words = QString::fromStdU16String(InnerGroupText(groups[g], lines))
                              .replace(QLatin1Char(' '), QStringLiteral(", "));
    for (const InnerWord& word : groups[g].words) {
      fresh[verse[word.line]].words.push_back({static_cast<int>(word.start),
                                               static_cast<int>(word.length), groups[g].kind,
                                               static_cast<int>(g), words});
    }
  }
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    LineGroups& kept = lines_[static_cast<std::size_t>(first) + i];
    if (kept.words != fresh[i].words) RepaintLine(first + static_cast<int>(i));
    kept = std::move(fresh[i]);
  }
}

void InnerRhymeMarks::Defer(int first, int last) {
  for (int line = std::max(first, 0); line <= last; ++line)
    lines_[static_cast<std::size_t>(line)].computed = false;
  pendingFrom_ = Pending() ? std::min(pendingFrom_, first) : first;
  slice_->start();
}

void InnerRhymeMarks::ComputeSlice() {
  if (!enabled_ || !Pending()) return;
  QElapsedTimer clock;
  clock.start();
  int line = std::max(pendingFrom_, 0);
  for (int n = 0; line < static_cast<int>(lines_.size()); ++n) {
    line = lines_[static_cast<std::size_t>(line)].computed ? line + 1 : ComputeStanzaAt(line) + 1;
    if (n % 16 == 15 && clock.elapsed() >= SliceMs) break;
  }
  if (line < static_cast<int>(lines_.size())) {
    pendingFrom_ = line;
    slice_->start();
    return;
  }
  pendingFrom_ = -1;
  slice_->stop();
  ShowCursorPartners();
}

void InnerRhymeMarks::ComputeLong() {
  if (!enabled_) return;
  for (int line = 0; line < static_cast<int>(lines_.size()); ++line) {
    if (lines_[static_cast<std::size_t>(line)].waiting) line = ComputeStanzaAt(line);
  }
  ShowCursorPartners();
}

void InnerRhymeMarks::RepaintLine(int line) {
  const QTextBlock block = text_->document()->findBlockByNumber(line);
  if (!block.isValid() || !block.isVisible()) return;
  const QRect shown = text_->ShownRect(block).toAlignedRect();
  if (shown.intersects(text_->viewport()->rect())) text_->viewport()->update(shown);
}

void InnerRhymeMarks::MarksOf(const QTextBlock& block, std::vector<TextMark>& marks) const {
  if (!enabled_) return;
  const auto line = static_cast<std::size_t>(block.blockNumber());
  if (line >= lines_.size() || !lines_[line].computed) return;
  const QColor background = text_->palette().color(QPalette::Base);
  for (const MarkedWord& word : lines_[line].words) {
    marks.push_back({word.start, word.length, Readable(GroupColour(word.group), background),
                     word.kind == InnerKind::Rhyme ? Qt::SolidLine : Qt::DashLine});
  }
}

void InnerRhymeMarks::ShowCursorPartners() {
  QString shown;
  const QTextCursor cursor = text_->textCursor();
  const auto line = static_cast<std::size_t>(cursor.blockNumber());
  if (enabled_ && line < lines_.size() && lines_[line].computed) {
    const int at = cursor.positionInBlock();
    for (const MarkedWord& word : lines_[line].words) {
      if (at < word.start || at > word.start + word.length) continue;
      const QString part = (word.kind == InnerKind::Rhyme ? QStringLiteral("Binnenrijm: ")
                                                          : QStringLiteral("Stafrijm: ")) +
                           word.words;
      if (shown.contains(part)) continue;
      if (!shown.isEmpty()) shown += QStringLiteral(" · ");
      shown += part;
    }
  }
  if (shown == partners_) return;
  partners_ = shown;
  emit partnersChanged(partners_);
}

}  // namespace zizu::ui
