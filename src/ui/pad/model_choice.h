#pragma once

#include <QObject>
#include <QTextBlock>
#include <QTextCursor>

class QTextDocument;
class QTimer;

namespace zizu::ui {

// Which stanza of the pad's text the metre holds every stanza against: none, the stanza the writer
// picked (the first by default), or the song's chorus. A picked stanza stays the model wherever
// edits move it; the first stanza is whichever stanza is first now; the chorus is looked for again
// when typing pauses for kPauseMs (finding it reads the whole text), and until then the chorus
// found stays where edits move it. Stanzas are the text's blank-line stanzas, numbered from 0.
class ModelChoice : public QObject {
  Q_OBJECT

 public:
  enum class Model { None, Stanza, Chorus };
  static constexpr int kPauseMs = 400;

  // `text` must outlive it.
  ModelChoice(QTextDocument* text, QObject* parent);

  // Compares with `model` from now on; a picked stanza is kept where it stands now.
  void SetComparing(Model model);
  Model comparing() const { return comparing_; }
  // The writer picks stanza `stanza` as the model.
  void SetModelStanza(int stanza);
  // The model stanza's number now: a stanza picked by its line moves with it.
  int modelStanza() const;
  // The first block of the model stanza, found again after a change; invalid for none.
  QTextBlock First() const;
  // The stanza (numbered from 0) that holds `block`, -1 for a blank line.
  int StanzaNumber(const QTextBlock& block) const;

 signals:
  // The chorus was looked for again after a pause in typing.
  void moved();

 private:
  // The block number of the model stanza's first line, -1 for none.
  int Find() const;
  void OnContentsChange(int position, int removed, int added);

  QTextDocument* text_;
  Model comparing_ = Model::None;
  int modelStanza_ = 0;
  bool picked_ = false;            // the writer picked the model stanza
  mutable bool lost_ = true;       // after a change: First looks again
  mutable QTextCursor at_;         // at the model's first block (null for none), following edits
  QTimer* chorusPause_ = nullptr;  // the chorus is looked for again when typing pauses
};

}  // namespace zizu::ui
