#include "ui/pad/verse_lines.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ui/common/guarded.h"
#include "verse/metre.h"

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

}  // namespace

VerseLines::VerseLines(QTextDocument* document, QObject* parent)
    : QObject(parent), document_(document) {
  connect(document_, &QTextDocument::contentsChange, this,
          GuardedSlot(this, &VerseLines::OnContentsChange));
  slice_ = new QTimer(this);
  slice_->setSingleShot(true);
  slice_->setInterval(0);
  connect(slice_, &QTimer::timeout, this, GuardedSlot(this, &VerseLines::MeasureSlice));
  Measure(document_->firstBlock(), document_->lastBlock());
}

bool VerseLines::SetLanguage(Language language) {
  if (language == language_ && !eachStanza_) return false;
  language_ = language;
  eachStanza_ = false;
  MeasureAll();
  return true;
}

bool VerseLines::SetEachStanza() {
  if (eachStanza_) return false;
  eachStanza_ = true;
  return true;
}

void VerseLines::SetOwnCounts(const SyllableCounts* own) {
  own_ = own;
  MeasureAll();
}

bool VerseLines::SetStanzaLanguage(const QTextBlock& first, const QTextBlock& last,
                                   Language language, bool letterNow) {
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

Language VerseLines::LanguageOf(const QTextBlock& block) const {
  if (!eachStanza_) return language_;
  const VerseData* data = block.isValid() ? DataOf(block) : nullptr;
  return data != nullptr ? data->language : MeasureLanguage(block);
}

Language VerseLines::MeasureLanguage(const QTextBlock& block) const {
  if (!eachStanza_) return language_;
  if (const VerseData* data = DataOf(block)) return data->language;
  const QTextBlock before = block.previous();
  const VerseData* data = before.isValid() ? DataOf(before) : nullptr;
  return data != nullptr ? data->language : Language::Dialect;
}

VerseLine VerseLines::LineOf(const QTextBlock& block) {
  const VerseData* data = block.isValid() ? DataOf(block) : nullptr;
  return data != nullptr ? data->line : VerseLine{};
}

SongLineKind VerseLines::KindOf(const QTextBlock& block) {
  const VerseData* data = block.isValid() ? DataOf(block) : nullptr;
  return data != nullptr ? data->kind : SongLineKind::Blank;
}

void VerseLines::OnContentsChange(int position, int /*removed*/, int added) {
  QTextBlock first = document_->findBlock(position);
  QTextBlock last = document_->findBlock(position + added);
  if (!first.isValid()) first = document_->lastBlock();
  if (!last.isValid()) last = document_->lastBlock();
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
  emit measured();
}

void VerseLines::MeasureSlice() {
  QElapsedTimer clock;
  clock.start();
  QTextBlock block = document_->findBlockByNumber(measureFrom_);
  for (int n = 0; block.isValid(); block = block.next(), ++n) {
    const VerseData* data = DataOf(block);
    if (data == nullptr || data->stale) Measure(block, block);
    if (n % 64 == 63 && clock.elapsed() >= SliceMs) break;
  }
  if (block.isValid()) {
    measureFrom_ = block.blockNumber();
    slice_->start();
    emit measured();
    return;
  }
  measureFrom_ = -1;
  Letter();
}

void VerseLines::MeasureAll() {
  if (document_->blockCount() < SliceLines) {
    Measure(document_->firstBlock(), document_->lastBlock());
    Letter();
    return;
  }
  for (QTextBlock block = document_->firstBlock(); block.isValid(); block = block.next()) {
    if (VerseData* data = DataOf(block)) data->stale = true;
  }
  measureFrom_ = 0;
  slice_->start();
  emit measured();
}

void VerseLines::Measure(const QTextBlock& first, const QTextBlock& last) {
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    MeasureBlock(block, MeasureLanguage(block));
    if (block == last) break;
  }
}

VerseData* VerseLines::MeasureBlock(QTextBlock block, Language language) {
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

int VerseLines::GroupOf(const VerseLine& line) {
  if (!line.hasWords) return kNoWords;
  if (line.rhymeKey.empty()) return kNoRhyme;
  return groups_.try_emplace(line.rhymeKey, static_cast<int>(groups_.size())).first->second;
}

void VerseLines::Letter() {
  // Keys that no line has any more stay numbered; when they far outnumber the lines, the numbers
  // start again from the lines' own keys.
  if (groups_.size() > 2 * static_cast<std::size_t>(document_->blockCount()) + 1024) {
    groups_.clear();
    for (QTextBlock block = document_->firstBlock(); block.isValid(); block = block.next()) {
      if (VerseData* data = DataOf(block)) data->group = GroupOf(data->line);
    }
  }
  // One walk over the blocks; the letters are then set through the kept pointers.
  std::vector<int> groups;
  std::vector<VerseData*> lines;
  groups.reserve(static_cast<std::size_t>(document_->blockCount()));
  lines.reserve(static_cast<std::size_t>(document_->blockCount()));
  for (QTextBlock block = document_->firstBlock(); block.isValid(); block = block.next()) {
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
  const bool fitChanged = most != mostSyllables_ || inUse != lettersInUse_;
  mostSyllables_ = most;
  lettersInUse_ = inUse;
  emit lettered(fitChanged);
}

void VerseLines::NoOwnPartners(std::vector<int>& groups,
                               const std::vector<VerseData*>& lines) const {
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

}  // namespace zizu::ui
