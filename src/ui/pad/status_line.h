#pragma once

#include <QObject>
#include <QString>

#include "ui/common/guarded.h"

class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;

namespace zizu::ui {

class PadEdit;

// The pad's status line: what the pad has to say (a message, shown for MessageMs), "Opnieuw
// laden" while the text's file changed elsewhere, the cursor's line split into syllables with
// its count, as the margin counted it, which gives way to a message while it is shown, and the
// inner rhymes and alliteration of the cursor's word ("Binnenrijm: maan, baan").
class PadStatusLine : public QObject {
  Q_OBJECT

 public:
  // Fills `bar`; `text` must outlive it.
  PadStatusLine(PadEdit* text, QStatusBar* bar);

  // Shows `shown` for MessageMs; empty clears the message at once.
  void Show(const QString& shown);
  QString shownText() const;
  // What `sender` says with `said` (a signal with a text) is shown.
  template <typename Sender, typename Said>
  void Hear(Sender* sender, Said said) {
    connect(sender, said, this, GuardedSlot(this, &PadStatusLine::Show));
  }
  // Names the cursor word's inner rhymes or alliteration; hidden while `partners` is empty.
  void ShowInnerPartners(const QString& partners);

  // How long a message keeps the status line before the line split comes back.
  static constexpr int MessageMs = 6000;

  QLabel* status = nullptr;             // what happened to the text's file or kept copy
  QLabel* lineSplit = nullptr;          // the cursor's line in syllables, with its rhyme part
  QPushButton* reloadButton = nullptr;  // "Opnieuw laden", while the file changed elsewhere
  QLabel* innerPartners = nullptr;      // "Binnenrijm: maan, baan"

 signals:
  // "Opnieuw laden" was pressed.
  void reloadAsked();

 private:
  QTimer* messageTimer_;  // ends a message
};

}  // namespace zizu::ui
