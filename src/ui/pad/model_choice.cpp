#include "ui/pad/model_choice.h"

#include <QTextDocument>
#include <QTimer>
#include <algorithm>

#include "ui/common/guarded.h"
#include "ui/pad/verse_lines.h"
#include "verse/song_structure.h"

namespace zizu::ui {

namespace {

bool Blank(const QTextBlock& block) { return VerseLines::KindOf(block) == SongLineKind::Blank; }

}  // namespace

ModelChoice::ModelChoice(QTextDocument* text, QObject* parent) : QObject(parent), text_(text) {
  connect(text_, &QTextDocument::contentsChange, this,
          GuardedSlot(this, &ModelChoice::OnContentsChange));
  chorusPause_ = new QTimer(this);
  chorusPause_->setSingleShot(true);
  chorusPause_->setInterval(kPauseMs);
  connect(chorusPause_, &QTimer::timeout, this, GuardedSlot([this] {
            lost_ = true;
            emit moved();
          }));
}

void ModelChoice::OnContentsChange(int /*position*/, int removed, int added) {
  if (removed == 0 && added == 0) return;  // formats only
  // A stanza picked by its line stays the model where its cursor follows it; the first stanza is
  // whichever stanza is first now.
  if (comparing_ == Model::Stanza && picked_) return;
  if (comparing_ != Model::Chorus) {
    lost_ = true;
    return;
  }
  // Finding the chorus reads the whole text: while typing goes on, the chorus found stays where
  // its cursor follows it, and it is looked for again once typing pauses.
  chorusPause_->start();
}

void ModelChoice::SetComparing(Model model) {
  modelStanza_ = modelStanza();  // a picked stanza where it stands now
  comparing_ = model;
  lost_ = true;
}

void ModelChoice::SetModelStanza(int stanza) {
  modelStanza_ = std::max(0, stanza);
  picked_ = true;
  lost_ = true;
}

int ModelChoice::modelStanza() const {
  if (!picked_ || comparing_ != Model::Stanza) return modelStanza_;
  const int now = StanzaNumber(First());
  return now >= 0 ? now : modelStanza_;
}

int ModelChoice::StanzaNumber(const QTextBlock& block) const {
  if (!block.isValid() || Blank(block)) return -1;
  int stanza = -1;
  for (QTextBlock at = text_->firstBlock(); at.isValid(); at = at.next()) {
    if (!Blank(at) && (!at.previous().isValid() || Blank(at.previous()))) ++stanza;
    if (at == block) return stanza;
  }
  return -1;
}

QTextBlock ModelChoice::First() const {
  if (lost_) {
    lost_ = false;
    const int first = Find();
    at_ = first < 0 ? QTextCursor() : QTextCursor(text_->findBlockByNumber(first));
  }
  return at_.isNull() ? QTextBlock() : at_.block();
}

int ModelChoice::Find() const {
  if (comparing_ == Model::Chorus) {
    const SongStructure song = SongStructureOf(text_->toPlainText().toStdU16String());
    for (const SongStanza& stanza : song.stanzas) {
      if (stanza.chorus) return static_cast<int>(stanza.firstLine);
    }
  } else if (comparing_ == Model::Stanza) {
    int stanza = -1;
    for (QTextBlock at = text_->firstBlock(); at.isValid(); at = at.next()) {
      if (Blank(at) || (at.previous().isValid() && !Blank(at.previous()))) continue;
      if (++stanza == modelStanza_) return at.blockNumber();
    }
  }
  return -1;
}

}  // namespace zizu::ui
