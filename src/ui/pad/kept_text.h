#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "pad/kept_copy.h"

class QTimer;

namespace zizu::ui {

class PadDocument;
class PadEdit;

// The writing pad's kept copy: nothing typed is lost. While the text changes it is kept, within
// KeepDelayMs of a change and when the pad ends, in the window's own kept copy (KeptCopyPath():
// text, file name and what was known of the file in one file, locked for this window), written by
// SafeWrite. A new pad brings back the newest kept copy no other window holds and lists the others
// as "Herstelde teksten". A kept text whose file changed since is never taken for changes of that
// file: it comes back unnamed ("Hersteld — naamloos"). What the kept copy has to say goes to the
// status line (message); a copy that cannot be written is reported once, until writing works again.
class KeptText : public QObject {
  Q_OBJECT

 public:
  // `document` and `text` must outlive it. Nothing is restored until Restore().
  KeptText(PadDocument& document, PadEdit* text, QObject* parent);

  // The kept text and its file's name, as the last run left them; the other kept copies listed.
  void Restore();
  // The text changed: it is kept within KeepDelayMs (KeepDelayLargeMs for a very large text).
  void TextChanged();
  // The text's name or what is known of its file changed: the kept copy is behind.
  void MarkChanged() { dirty_ = true; }
  // Writes the kept copy now, when the text or its name changed since it was last written.
  void KeepNow();
  // True while the kept copy cannot be written (it was reported).
  bool keepFailed() const { return keepFailed_; }
  // "Niet opslaan" at the end: the kept copy keeps the file as saved, without the changes.
  void DiscardChanges();
  // The pad's text as a recovered text of its own (a new kept copy, listed in "Herstelde
  // teksten"); false with the reason when it cannot be kept.
  bool KeepAsRecovered(QString& reason);

  // The folder of the kept copies: $XDG_STATE_HOME/zizuzazaduravid (~/.local/state/… when
  // XDG_STATE_HOME is not set to an absolute path).
  static QString StateFolder();
  // This window's kept copy (werkblad-N.bewaard in StateFolder()); empty when none could be made.
  QString KeptCopyPath() const;
  // The recovered texts this start found besides its own, as the menu lists them; opening one
  // (after the question for unsaved changes) makes it the pad's text and removes its kept copy.
  QStringList RecoveredTexts() const;
  bool OpenRecovered(int index);

  static constexpr int KeepDelayMs = 1500;
  // A text above this many characters is kept at most every KeepDelayLargeMs.
  static constexpr int LargeText = 1'000'000;
  static constexpr int KeepDelayLargeMs = 5000;

 signals:
  // What the status line is to say.
  void message(const QString& text);
  // The recovered texts changed (RecoveredTexts()).
  void recoveredChanged();

 private:
  // A kept copy of the earlier form (werkblad.txt and werkblad.naam), taken over once.
  bool TakeOverEarlierCopy(KeptCopy& kept);
  // Shows a kept copy as its plan says; `recovered`: as a recovered text in any case.
  void ShowKept(const KeptCopy& kept, bool recovered = false);
  // Writes this window's kept copy as `kept`; false with the reason when that fails.
  bool WriteKept(const KeptCopy& kept, QString& failedFile, QString& reason);
  void ReportKeepFailure(const QString& failedFile, const QString& reason);

  PadDocument& document_;
  PadEdit* text_;
  QTimer* keepTimer_;
  KeptCopySlot slot_;
  int slotError_ = 0;  // why no kept copy could be claimed (an error number)
  std::vector<KeptCopies::Other> recoveredCopies_;
  bool dirty_ = false;
  bool keepFailed_ = false;  // reported once, until a write succeeds again
};

}  // namespace zizu::ui
