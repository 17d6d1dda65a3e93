#include "ui/pad/measured_stanzas.h"

#include <QTextDocument>
#include <utility>

#include "ui/pad/editor.h"

namespace zizu::ui {

namespace {

bool Blank(const QTextBlock& block) { return VerseLines::KindOf(block) == SongLineKind::Blank; }

}  // namespace

void MeasuredStanzas::SetOwnStresses(const StressPatterns* stresses) {
  stresses_ = stresses;
  Forget();
}

std::shared_ptr<const MeasuredStanzas::Measured> MeasuredStanzas::Measure(const QTextBlock& first,
                                                                          int lines) const {
  std::vector<QString> texts;
  texts.reserve(static_cast<std::size_t>(lines));
  const Language language = text_->LanguageOf(first);
  std::u16string key(1, static_cast<char16_t>(u'0' + static_cast<int>(language)));
  QTextBlock block = first;
  for (int i = 0; i < lines; ++i, block = block.next()) {
    texts.push_back(block.text());
    key += texts.back().toStdU16String();
    key += u'\n';
  }
  if (const auto kept = kept_.find(key); kept != kept_.end()) return kept->second;
  std::vector<std::u16string> owned;
  owned.reserve(texts.size());
  for (const QString& text : texts) owned.push_back(text.toStdU16String());
  const std::vector<std::u16string_view> views(owned.begin(), owned.end());
  auto measured = std::make_shared<Measured>();
  measured->measure = MeasureStanza(views, language, text_->lines().ownCounts(), stresses_);
  measured->placed.resize(owned.size());
  for (std::size_t i = 0; i < owned.size(); ++i) {
    if (measured->measure.lines[i].kind != SongLineKind::Verse) continue;
    measured->placed[i] =
        LineSyllableWeights(owned[i], language, text_->lines().ownCounts(), stresses_);
  }
  // Stanzas no longer in the text are let go once they far outnumber its lines.
  if (kept_.size() > 2 * static_cast<std::size_t>(text_->document()->blockCount()) + 256) {
    kept_.clear();
  }
  kept_.emplace(std::move(key), measured);
  return measured;
}

MeasuredStanzas::Place MeasuredStanzas::PlaceOf(const QTextBlock& block) const {
  if (!block.isValid() || Blank(block)) return {};
  QTextBlock first = block;
  while (first.previous().isValid() && !Blank(first.previous())) first = first.previous();
  int lines = 0;
  for (QTextBlock at = first; at.isValid() && !Blank(at); at = at.next()) ++lines;
  Place place;
  place.stanza = Measure(first, lines);
  place.line = static_cast<std::size_t>(block.blockNumber() - first.blockNumber());
  const StanzaMeasure& stanza = place.stanza->measure;
  for (std::size_t i = 0; i < place.line; ++i) {
    if (stanza.lines[i].kind == SongLineKind::Verse) ++place.verse;
  }
  place.first = stanza.lines[place.line].kind == SongLineKind::Verse && place.verse == 0;
  place.firstBlock = first.blockNumber();
  return place;
}

}  // namespace zizu::ui
