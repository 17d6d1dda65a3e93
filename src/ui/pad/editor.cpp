#include "ui/pad/editor.h"

#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "pad/pad_text.h"
#include "pad/stanza_language.h"
#include "ui/common/guarded.h"
#include "ui/pad/line_room_layout.h"
#include "ui/pad/pad_metre.h"
#include "verse/metre.h"
#include "verse/song_structure.h"

namespace zizu::ui {

// What the margin shows for one block, the group of its rhyme key and the number of its letter
// (RhymeLetterNumbers; below kNoLetter until the block is first lettered).
class VerseData : public QTextBlockUserData {
 public:
  static constexpr int kNotLettered = kNoLetter - 1;
  VerseData(VerseLine line, int group, Language language, SongLineKind kind, std::u16string same)
      : line(std::move(line)),
        group(group),
        language(language),
        kind(kind),
        sameKey(std::move(same)) {}
  VerseLine line;
  int group;
  Language language;  // the language the line was measured in
  SongLineKind kind;
  std::u16string sameKey;  // SameLineKey of a verse line: a repeat of it has the same
  int letterNumber = kNotLettered;
  bool stale = false;  // the line changed since; measured again slice by slice
};

namespace {

VerseData* DataOf(const QTextBlock& block) { return static_cast<VerseData*>(block.userData()); }

// How many words of a block the spelling check underlines: cheap, the block's own formats.
int UnderlinedWords(const QTextBlock& block) {
  const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
  if (layout == nullptr) return 0;
  int count = 0;
  for (const QTextLayout::FormatRange& range : layout->formats()) {
    if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) ++count;
  }
  return count;
}

}  // namespace

PadEdit::PadEdit(QWidget* parent) : QPlainTextEdit(parent) {
  auto* text = new QTextDocument(this);
  roomLayout_ = new LineRoomLayout(text);
  text->setDocumentLayout(roomLayout_);
  setDocument(text);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  margin_ = new VerseMargin(this, this);
  setViewportMargins(margin_->Width(), 0, 0, 0);
  connect(document(), &QTextDocument::contentsChange, this,
          GuardedSlot(this, &PadEdit::OnContentsChange));
  connect(this, &QPlainTextEdit::updateRequest, this, GuardedSlot(this, &PadEdit::FollowScroll));
  connect(this, &QPlainTextEdit::cursorPositionChanged, this,
          GuardedSlot(this, &PadEdit::OnCursorMoved));
  slice_ = new QTimer(this);
  slice_->setSingleShot(true);
  slice_->setInterval(0);
  connect(slice_, &QTimer::timeout, this, GuardedSlot(this, &PadEdit::MeasureSlice));
  Measure(document()->firstBlock(), document()->lastBlock());
  Letter();
}

void PadEdit::SetLanguage(Language language) {
  if (language == language_ && !eachStanza_) return;
  language_ = language;
  const bool tagsShown = std::exchange(eachStanza_, false);
  if (tagsShown && margin_->ShowTags(false)) FitMargin();
  MeasureAll();
}

void PadEdit::SetOwnCounts(const SyllableCounts* own) {
  own_ = own;
  if (metre_ != nullptr) metre_->Forget();
  MeasureAll();
}

void PadEdit::SetEachStanza() {
  if (eachStanza_) return;
  eachStanza_ = true;
  if (margin_->ShowTags(true)) FitMargin();
  margin_->update();
}

Language PadEdit::LanguageOf(const QTextBlock& block) const {
  if (!eachStanza_) return language_;
  const VerseData* data = block.isValid() ? DataOf(block) : nullptr;
  return data != nullptr ? data->language : MeasureLanguage(block);
}

Language PadEdit::MeasureLanguage(const QTextBlock& block) const {
  if (!eachStanza_) return language_;
  if (const VerseData* data = DataOf(block)) return data->language;
  const QTextBlock before = block.previous();
  const VerseData* data = before.isValid() ? DataOf(before) : nullptr;
  return data != nullptr ? data->language : Language::Dialect;
}

bool PadEdit::SetStanzaLanguage(const QTextBlock& first, const QTextBlock& last, Language language,
                                bool letterNow) {
  if (!eachStanza_) return false;
  bool changed = false;
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    VerseData* data = DataOf(block);
    if (data == nullptr || data->language != language) {
      MeasureBlock(block, language);
      changed = true;
    }
    if (block == last) break;
  }
  if (changed && letterNow) Letter();
  return changed;
}

QString PadEdit::MarginTag(const QTextBlock& block) const {
  if (!eachStanza_ || !LineOf(block).hasWords || LineOf(block.previous()).hasWords) return {};
  return QString::fromStdU16String(std::u16string(LanguageTag(LanguageOf(block))));
}

VerseLine PadEdit::LineInfo(int block) const {
  return LineOf(document()->findBlockByNumber(block));
}

VerseLine PadEdit::LineOf(const QTextBlock& block) {
  const VerseData* data = block.isValid() ? DataOf(block) : nullptr;
  return data != nullptr ? data->line : VerseLine{};
}

SongLineKind PadEdit::KindOf(const QTextBlock& block) {
  const VerseData* data = block.isValid() ? DataOf(block) : nullptr;
  return data != nullptr ? data->kind : SongLineKind::Blank;
}

QString PadEdit::Describe(int block, const VerseLine& line) {
  const QString number = QStringLiteral("Regel %1: ").arg(block + 1);
  if (!line.hasWords) return number + QStringLiteral("geen woorden");
  const QString letter = QString::fromStdU16String(line.letter);
  return number +
         (line.syllables == 1 ? QStringLiteral("1 lettergreep")
                              : QStringLiteral("%1 lettergrepen").arg(line.syllables)) +
         (letter == QStringLiteral("-") ? QStringLiteral(", geen rijm")
                                        : QStringLiteral(", rijm ") + letter);
}

QString PadEdit::MarginDescription(int block, const VerseLine& line) const {
  QString said = Describe(block, line);
  if (metre_ != nullptr && metre_->shown() && line.hasWords) {
    said += metre_->Describe(document()->findBlockByNumber(block));
  }
  return said;
}

QRectF PadEdit::ShownRect(const QTextBlock& block) const {
  return blockBoundingGeometry(block).translated(contentOffset());
}

void PadEdit::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  const bool stresses = metre_ != nullptr && metre_->shown();
  if (marks_.empty() && !stresses) return;
  QPainter painter(viewport());
  marks_.Paint(painter, *this, event->rect());
  if (stresses) metre_->Paint(painter, event->rect());
}

MarginMetre PadEdit::MarginMetreOf(const QTextBlock& block) const {
  return metre_ != nullptr && metre_->shown() ? metre_->EntryOf(block) : MarginMetre{};
}

void PadEdit::SetMetre(PadMetre* metre) {
  metre_ = metre;
  MetreChanged();
}

void PadEdit::MetreChanged() {
  const bool shown = metre_ != nullptr && metre_->shown();
  const bool differences = shown && metre_->comparing() != PadMetre::Model::None;
  if (margin_->ShowMetre(shown, differences)) FitMargin();
  margin_->update();
  viewport()->update();
  cursorLineShown_.clear();  // said again, with or without the metre
  OnCursorMoved();
}

void PadEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect area = contentsRect();
  margin_->setGeometry(area.left(), area.top(), margin_->Width(), area.height());
}

void PadEdit::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    margin_->Fit(mostSyllables_, lettersInUse_);
    FitMargin();
    margin_->update();
  }
}

template <class Handle>
void PadEdit::Edit(Handle handle) {
  if (!separateNextEdit_) return handle();
  // Qt merges typing into an insertion just before it, also one made in an edit block; typing
  // in a block of its own is never merged into it (the typing after it merges into this block).
  const int revision = document()->revision();
  QTextCursor block = textCursor();
  block.beginEditBlock();
  handle();
  block.endEditBlock();
  if (document()->revision() != revision) separateNextEdit_ = false;
}

void PadEdit::keyPressEvent(QKeyEvent* event) {
  Edit([&] { QPlainTextEdit::keyPressEvent(event); });
}

bool PadEdit::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && !isReadOnly() && source->hasText();
}

void PadEdit::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || isReadOnly()) return;
  std::u16string pasted = source->text().toStdU16String();
  const std::size_t dropped = zizu::DropUnwritable(pasted);
  if (dropped != 0) emit charactersDropped(DroppedText(static_cast<int>(dropped)));
  if (pasted.empty()) return;
  Edit([&] { textCursor().insertText(QString::fromStdU16String(pasted)); });
  ensureCursorVisible();
}

void PadEdit::inputMethodEvent(QInputMethodEvent* event) {
  Edit([&] {
    std::u16string committed = event->commitString().toStdU16String();
    const std::size_t dropped = zizu::DropUnwritable(committed);
    if (dropped == 0) return QPlainTextEdit::inputMethodEvent(event);
    emit charactersDropped(DroppedText(static_cast<int>(dropped)));
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(QString::fromStdU16String(committed), event->replacementStart(),
                             event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
  });
}

QString PadEdit::DroppedText(int count) {
  return count == 1 ? QStringLiteral(
                          "Weggelaten: 1 teken dat een tekstbestand niet kan bevatten "
                          "(zoals NUL).")
                    : QStringLiteral(
                          "Weggelaten: %1 tekens die een tekstbestand niet kan bevatten "
                          "(zoals NUL).")
                          .arg(count);
}

int PadEdit::DropUnwritable() {
  const std::u16string raw = document()->toRawText().toStdU16String();
  std::vector<int> positions;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (zizu::Unwritable(raw, i)) positions.push_back(static_cast<int>(i));
  }
  if (positions.empty()) return 0;
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
    cursor.setPosition(*at);
    cursor.setPosition(*at + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  cursor.endEditBlock();
  return static_cast<int>(positions.size());
}

void PadEdit::OnContentsChange(int position, int /*removed*/, int added) {
  QTextBlock first = document()->findBlock(position);
  QTextBlock last = document()->findBlock(position + added);
  if (!first.isValid()) first = document()->lastBlock();
  if (!last.isValid()) last = document()->lastBlock();
  if (last.blockNumber() - first.blockNumber() < SliceLines && !Slicing()) {
    Measure(first, last);
    Letter();
    return;
  }
  // A paste or a replacement of many lines: its ends now, the lines between slice by slice
  // (MeasureSlice), so that the interface keeps answering meanwhile. Lines not measured yet show
  // nothing in the margin, lines changed show what they showed until they are measured.
  Measure(first, first);
  Measure(last, last);
  for (QTextBlock block = first.next(); block.isValid() && block != last; block = block.next()) {
    if (VerseData* data = DataOf(block)) data->stale = true;
  }
  // A change above the lines still to measure may have moved them up.
  measureFrom_ = Slicing() ? std::min(measureFrom_, first.blockNumber()) : first.blockNumber();
  slice_->start();
  margin_->update();
  OnCursorMoved();
}

void PadEdit::MeasureSlice() {
  QElapsedTimer clock;
  clock.start();
  QTextBlock block = document()->findBlockByNumber(measureFrom_);
  for (int n = 0; block.isValid(); block = block.next(), ++n) {
    const VerseData* data = DataOf(block);
    if (data == nullptr || data->stale) Measure(block, block);
    if (n % 64 == 63 && clock.elapsed() >= SliceMs) break;
  }
  if (block.isValid()) {
    measureFrom_ = block.blockNumber();
    slice_->start();
    margin_->update();
    return;
  }
  measureFrom_ = -1;
  Letter();
}

void PadEdit::MeasureAll() {
  if (document()->blockCount() < SliceLines) {
    Measure(document()->firstBlock(), document()->lastBlock());
    Letter();
    return;
  }
  for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
    if (VerseData* data = DataOf(block)) data->stale = true;
  }
  measureFrom_ = 0;
  slice_->start();
  margin_->update();
}

void PadEdit::Measure(const QTextBlock& first, const QTextBlock& last) {
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    MeasureBlock(block, MeasureLanguage(block));
    if (block == last) break;
  }
}

VerseData* PadEdit::MeasureBlock(QTextBlock block, Language language) {
  const std::u16string text = block.text().toStdU16String();
  const SongLineKind kind = KindOfLine(text);
  // A label or a chord line is no verse: no count, no letter.
  const bool verse = kind == SongLineKind::Verse;
  VerseLine line = verse ? MeasureLine(text, language, own_) : VerseLine{};
  const int group = GroupOf(line);
  auto* data =
      new VerseData(std::move(line), group, language, kind, verse ? SameLineKey(text) : u"");
  block.setUserData(data);
  return data;
}

int PadEdit::GroupOf(const VerseLine& line) {
  if (!line.hasWords) return kNoWords;
  if (line.rhymeKey.empty()) return kNoRhyme;
  return groups_.try_emplace(line.rhymeKey, static_cast<int>(groups_.size())).first->second;
}

void PadEdit::Letter() {
  // Keys that no line has any more stay numbered; when they far outnumber the lines, the numbers
  // start again from the lines' own keys.
  if (groups_.size() > 2 * static_cast<std::size_t>(document()->blockCount()) + 1024) {
    groups_.clear();
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
      if (VerseData* data = DataOf(block)) data->group = GroupOf(data->line);
    }
  }
  // One walk over the blocks; the letters are then set through the kept pointers.
  std::vector<int> groups;
  std::vector<VerseData*> lines;
  groups.reserve(static_cast<std::size_t>(document()->blockCount()));
  lines.reserve(static_cast<std::size_t>(document()->blockCount()));
  for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
    VerseData* data = DataOf(block);
    if (data == nullptr && Slicing()) {  // a line the slices have yet to reach
      groups.push_back(kNoWords);
      lines.push_back(nullptr);
      continue;
    }
    if (data == nullptr) {  // a block no change has reported yet
      data = MeasureBlock(block, MeasureLanguage(block));
    }
    groups.push_back(data->group);
    lines.push_back(data);
  }
  NoOwnPartners(groups, lines);
  const std::vector<int> numbers = RhymeLetterNumbers(groups, groups_.size());
  int most = 0;
  int inUse = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    VerseData* data = lines[i];
    if (data == nullptr) continue;
    if (data->letterNumber != numbers[i]) {
      data->letterNumber = numbers[i];
      data->line.letter = RhymeLetterName(numbers[i]);
    }
    most = std::max(most, data->line.syllables);
    inUse = std::max(inUse, numbers[i]);
  }
  // The margin is measured again only when what it must hold changes (or its font: changeEvent).
  const bool fitChanged = most != mostSyllables_ || inUse != lettersInUse_;
  mostSyllables_ = most;
  lettersInUse_ = inUse;
  if (fitChanged && margin_->Fit(mostSyllables_, lettersInUse_)) FitMargin();
  margin_->update();
  OnCursorMoved();
}

void PadEdit::NoOwnPartners(std::vector<int>& groups, const std::vector<VerseData*>& lines) const {
  // A line repeated word for word (a chorus sung again) keeps the letter of its first
  // appearance, but a group of one line and its repeats has no partner.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::unordered_map<std::u16string_view, std::size_t> firstOf;
  std::vector<std::size_t> firstInGroup(groups_.size(), kNone);
  std::vector<bool> partnered(groups_.size(), false);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (groups[i] < 0) continue;
    const std::size_t first = firstOf.try_emplace(lines[i]->sameKey, i).first->second;
    std::size_t& seen = firstInGroup[static_cast<std::size_t>(groups[i])];
    if (seen == kNone) {
      seen = first;
    } else if (seen != first) {
      partnered[static_cast<std::size_t>(groups[i])] = true;
    }
  }
  for (int& group : groups) {
    if (group >= 0 && !partnered[static_cast<std::size_t>(group)]) group = kNoRhyme;
  }
}

void PadEdit::FitMargin() {
  setViewportMargins(margin_->Width(), 0, 0, 0);
  const QRect area = contentsRect();
  margin_->setGeometry(area.left(), area.top(), margin_->Width(), area.height());
}

void PadEdit::OnCursorMoved() {
  DescribeCursorLine();
  const QTextBlock block = textCursor().block();
  const bool metre = metre_ != nullptr && metre_->shown();
  const QString split = metre ? metre_->WeightedSplit(block)
                              : QString::fromStdU16String(SyllableSplit(
                                    block.text().toStdU16String(), LanguageOf(block), own_));
  if (split != cursorLineSplit_) {
    cursorLineSplit_ = split;
    emit cursorLineSplitChanged(cursorLineSplit_);
  }
  const VerseLine line = LineOf(block);
  QString shown = !line.hasWords ? QString()
                  : line.syllables == 1
                      ? split + QStringLiteral(" — 1 lettergreep")
                      : split + QStringLiteral(" — %1 lettergrepen").arg(line.syllables);
  if (metre && line.hasWords) {
    shown += metre_->CursorNote(block, textCursor().positionInBlock());
  }
  if (shown != cursorLineShown_) {
    cursorLineShown_ = shown;
    emit cursorLineShownChanged(cursorLineShown_);
  }
}

void PadEdit::DescribeCursorLine() {
  const QTextBlock block = textCursor().block();
  QString description = MarginDescription(block.blockNumber(), LineOf(block));
  if (const int unknown = UnderlinedWords(block); unknown > 0) {
    description += unknown == 1 ? QStringLiteral(", 1 onbekend woord")
                                : QStringLiteral(", %1 onbekende woorden").arg(unknown);
  }
  if (description != accessibleDescription()) setAccessibleDescription(description);
}

void PadEdit::FollowScroll(const QRect& rect, int dy) {
  if (dy != 0) {
    margin_->scroll(0, dy);
  } else {
    margin_->update(0, rect.y(), margin_->width(), rect.height());
  }
}

}  // namespace zizu::ui
