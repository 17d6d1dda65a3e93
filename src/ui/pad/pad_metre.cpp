#include "ui/pad/pad_metre.h"

#include <QTextDocument>
#include <algorithm>
#include <optional>
#include <utility>

#include "ui/common/guarded.h"
#include "ui/pad/editor.h"

namespace zizu::ui {

namespace {

QString Count(int n, const char* one, const char* more) {
  return n == 1 ? QStringLiteral("1 ") + QString::fromUtf8(one)
                : QStringLiteral("%1 ").arg(n) + QString::fromUtf8(more);
}

// How many vowel letters (with or without an accent) stand from `at` on, before `end`; at least 1.
int VowelRun(const QString& text, int at, int end) {
  int run = 1;
  while (at + run < std::min(end, static_cast<int>(text.size()))) {
    const QString base = QString(text.at(at + run)).normalized(QString::NormalizationForm_D);
    if (base.isEmpty() || !QStringLiteral("aeiouyAEIOUY").contains(base.at(0))) break;
    ++run;
  }
  return run;
}

QString DifferenceText(int syllables) {
  if (syllables > 0) return QStringLiteral("+%1").arg(syllables);
  if (syllables < 0) return QStringLiteral("\u2212%1").arg(-syllables);
  return {};
}

}  // namespace

PadMetre::PadMetre(PadEdit* text, QObject* parent)
    : QObject(parent),
      text_(text),
      stanzas_(text),
      stressMarks_(new StressMarks(text, this, this)),
      model_(new ModelChoice(text->document(), this)) {
  text_->marks().Add(this);
  connect(model_, &ModelChoice::moved, this, GuardedSlot(this, &PadMetre::Refresh));
  text_->SetMetre(this);
}

void PadMetre::SetShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  stressMarks_->SetShown(shown_);
  Refresh();
}

void PadMetre::SetComparing(Model model) {
  model_->SetComparing(model);
  // A comparison is shown with the marks.
  if (model != Model::None && !shown_) {
    SetShown(true);
    return;
  }
  Refresh();
}

void PadMetre::SetModelStanza(int stanza) {
  model_->SetModelStanza(stanza);
  Refresh();
}

void PadMetre::SetOwnStresses(const StressPatterns* stresses) {
  stanzas_.SetOwnStresses(stresses);
  Refresh();
}

void PadMetre::Refresh() {
  text_->MetreChanged();
  emit changed();
}

std::optional<ModelDifference> PadMetre::ModelDifferenceOf(const Place& place) const {
  if (model_->comparing() == Model::None || !place.stanza) return std::nullopt;
  const QTextBlock model = model_->First();
  if (!model.isValid() || model.blockNumber() == place.firstBlock) return std::nullopt;
  const Place models = stanzas_.PlaceOf(model);
  if (!models.stanza) return std::nullopt;
  const StanzaMeasure& stanza = place.stanza->measure;
  if (stanza.lines[place.line].kind != SongLineKind::Verse) return std::nullopt;
  const std::vector<std::size_t> verses = VersePlaces(models.stanza->measure);
  const std::size_t index = place.verse;
  if (index >= verses.size()) return std::nullopt;
  return CompareWithModel(stanza.lines[place.line].pattern,
                          models.stanza->measure.lines[verses[index]].pattern);
}

MarginMetre PadMetre::EntryOf(const QTextBlock& block) const {
  const Place place = stanzas_.PlaceOf(block);
  if (!place.stanza) return {};
  const StanzaMeasure& stanza = place.stanza->measure;
  const MetreLine& line = stanza.lines[place.line];
  if (line.kind != SongLineKind::Verse) return {};
  MarginMetre entry;
  entry.beats = QString::number(line.scan.beats);
  if (place.first) {
    entry.form = QString::fromStdU16String(std::u16string(MetreShortName(stanza.metre)) + u' ' +
                                           stanza.form);
  }
  if (const auto difference = ModelDifferenceOf(place)) {
    entry.difference = DifferenceText(difference->syllables);
  }
  return entry;
}

QString PadMetre::WeightedSplit(const QTextBlock& block) const {
  QString text = block.text();
  const Place place = stanzas_.PlaceOf(block);
  if (!place.stanza || place.stanza->measure.lines[place.line].kind != SongLineKind::Verse) {
    return text;
  }
  const std::vector<PlacedSyllable>& placed = place.stanza->placed[place.line];
  std::vector<bool> upper(static_cast<std::size_t>(text.size()), false);
  std::vector<bool> dotBefore(static_cast<std::size_t>(text.size()), false);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const PlacedSyllable& syllable = placed[i];
    if (syllable.weight == kMainStress) {
      for (std::size_t at = syllable.start; at < syllable.end && at < upper.size(); ++at) {
        upper[at] = true;
      }
    }
    // A syllable that starts where the one before it ends is of the same word.
    if (i > 0 && placed[i - 1].end == syllable.start && syllable.start < dotBefore.size() &&
        syllable.start > placed[i - 1].start) {
      dotBefore[syllable.start] = true;
    }
  }
  QString split;
  for (int at = 0; at < text.size(); ++at) {
    if (dotBefore[static_cast<std::size_t>(at)]) split += QChar(u'\u00b7');
    split += upper[static_cast<std::size_t>(at)] ? text.at(at).toUpper() : text.at(at);
  }
  return split;
}

QString PadMetre::CursorNote(const QTextBlock& block, int column) const {
  const Place place = stanzas_.PlaceOf(block);
  if (!place.stanza) return {};
  const MetreLine& line = place.stanza->measure.lines[place.line];
  if (line.kind != SongLineKind::Verse) return {};
  QString note = QStringLiteral(", ") + Count(line.scan.beats, "heffing", "heffingen");
  const std::vector<PlacedSyllable>& placed = place.stanza->placed[place.line];
  for (const MetreBreak& broken : line.scan.breaks) {
    if (broken.syllable >= placed.size()) continue;
    const PlacedSyllable& syllable = placed[broken.syllable];
    if (column >= static_cast<int>(syllable.start) && column <= static_cast<int>(syllable.end)) {
      return note + QStringLiteral(" — ") +
             QString::fromStdU16String(std::u16string(BreakReason(broken.kind)));
    }
  }
  return note;
}

QString PadMetre::Describe(const QTextBlock& block) const {
  const Place place = stanzas_.PlaceOf(block);
  if (!place.stanza) return {};
  const StanzaMeasure& stanza = place.stanza->measure;
  const MetreLine& line = stanza.lines[place.line];
  if (line.kind != SongLineKind::Verse) return {};
  QString said = QStringLiteral(", ") + Count(line.scan.beats, "heffing", "heffingen");
  if (const int breaks = static_cast<int>(line.scan.breaks.size()); breaks > 0) {
    said += QStringLiteral(", ") + Count(breaks, "breuk in het metrum", "breuken in het metrum");
  }
  if (const auto difference = ModelDifferenceOf(place)) {
    if (difference->syllables > 0) {
      said += QStringLiteral(", ") +
              Count(difference->syllables, "lettergreep meer", "lettergrepen meer") +
              QStringLiteral(" dan het model");
    } else if (difference->syllables < 0) {
      said += QStringLiteral(", ") +
              Count(-difference->syllables, "lettergreep minder", "lettergrepen minder") +
              QStringLiteral(" dan het model");
    }
    if (!difference->otherStress.empty()) said += QStringLiteral(", klemtoon elders dan het model");
  }
  if (place.first) {
    said += QStringLiteral(", ") +
            QString::fromStdU16String(std::u16string(MetreName(stanza.metre))) +
            QStringLiteral(", vorm ") + QString::fromStdU16String(stanza.form);
  }
  return said;
}

std::vector<PadMetre::Stress> PadMetre::StressesOf(const QTextBlock& block) const {
  const Place place = stanzas_.PlaceOf(block);
  if (!place.stanza) return {};
  if (place.stanza->measure.lines[place.line].kind != SongLineKind::Verse) return {};
  const std::vector<PlacedSyllable>& placed = place.stanza->placed[place.line];
  std::vector<bool> elsewhere(placed.size(), false);
  if (const auto difference = ModelDifferenceOf(place)) {
    for (std::size_t at : difference->otherStress) {
      if (at < elsewhere.size()) elsewhere[at] = true;
    }
  }
  std::vector<Stress> stresses;
  const QString text = block.text();
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const char16_t weight = placed[i].weight;
    if (weight != kMainStress && weight != kSecondaryStress && !elsewhere[i]) continue;
    const int vowel = static_cast<int>(placed[i].vowel);
    stresses.push_back(
        {vowel, VowelRun(text, vowel, static_cast<int>(placed[i].end)), weight, elsewhere[i]});
  }
  return stresses;
}

void PadMetre::MarksOf(const QTextBlock& block, std::vector<TextMark>& marks) const {
  if (!shown_) return;
  const Place place = stanzas_.PlaceOf(block);
  if (!place.stanza) return;
  const MetreLine& line = place.stanza->measure.lines[place.line];
  const std::vector<PlacedSyllable>& placed = place.stanza->placed[place.line];
  for (const MetreBreak& broken : line.scan.breaks) {
    if (broken.syllable >= placed.size()) continue;
    const PlacedSyllable& syllable = placed[broken.syllable];
    marks.push_back({static_cast<int>(syllable.start),
                     static_cast<int>(syllable.end - syllable.start), BreakColour(), Qt::DotLine});
  }
}

}  // namespace zizu::ui
