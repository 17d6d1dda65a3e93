#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pad/kept_copy.h"
#include "pad/text_codec.h"
#include "store/safe_write.h"
#include "ui/common/file_path.h"

class QTimer;
class QWidget;

namespace zizu::ui {

class PadEdit;

// The writing pad's document: the text's file (its name, how it is written, what was known of it
// at the last open or save), the unsaved state, and the kept copy that brings the text back.
//
// Nothing typed is lost: while the text changes it is kept, within KeepDelayMs of a change and
// when the pad ends, in the window's own kept copy (KeptCopyPath(): text, file name and what was
// known of the file in one file, locked for this window), written by SafeWrite; a new pad brings
// back the newest kept copy no other window holds and lists the others as "Herstelde teksten". A
// kept text whose file changed since is never taken for changes of that file: it comes back
// unnamed ("Hersteld — naamloos"). Files are opened and saved byte for byte as they were (their
// encoding and line ends; what cannot come back as it was is said when the file is opened),
// through SafeWrite; a failure is reported naming the file and the reason, and the text stays,
// marked unsaved. The questions go to the desktop (Desktop()), with `window` as their parent.
class PadDocument : public QObject {
  Q_OBJECT

 public:
  // `text` and `window` must outlive the document. Nothing is restored until Restore().
  PadDocument(PadEdit* text, QWidget* window);

  // The kept text and its file's name, as the last run left them; the other kept copies listed.
  void Restore();
  // The text changed: it is kept within KeepDelayMs (KeepDelayLargeMs for a very large text).
  void TextChanged();

  // "Nieuw": an empty text without a name, once unsaved changes are saved or given up (MayDiscard).
  void New();
  // "Openen…": once unsaved changes are saved or given up, asks for a file, starting in the folder
  // last used (RecentFiles::LastFolder), and opens it (OpenFile).
  void Open();
  // "Opslaan": to the pad's file, or as "Opslaan als…" without one; false when nothing was saved.
  // When the file changed since the pad last opened or saved it, or is gone, the pad asks first
  // (Desktop().AskChangedFileQuestion): write it all the same, "Opslaan als…", or nothing.
  bool Save();
  // "Opslaan als…": asks for a name, suggesting the pad's file (without one, the text's first line
  // as SuggestedName makes it, with ".txt", in the folder last used), and saves there (SaveTo);
  // false when cancelled or saving failed.
  bool SaveAs();
  // Opens `path` into the pad; false (with a message) when it cannot be read, or when it is over
  // LargeFileBytes and the writer answers "Annuleren" to "‘x.txt’ is 104 MB groot. Toch openen?".
  // The path keeps its bytes: the pad's file is that very file, whatever its name's encoding.
  bool OpenFile(const std::filesystem::path& path);
  bool OpenFile(const QString& path) { return OpenFile(FsPath(path)); }
  static constexpr qint64 LargeFileBytes = 10'000'000;
  // Saves the text to `path`, which becomes the pad's file; false (with a message naming the
  // file, the text unchanged) when that fails.
  bool SaveTo(const std::filesystem::path& path);
  bool SaveTo(const QString& path) { return SaveTo(FsPath(path)); }
  // Looks whether the pad's file changed on disk since its last open or save: says so once per
  // change (message) and offers "Opnieuw laden" (reloadOffered).
  void NoticeFileChange();
  // "Opnieuw laden": the pad's file as it is now; a text with changes is first kept as a
  // recovered text ("Herstelde teksten"). False (the text unchanged) when either fails.
  bool Reload();
  // Asks whether to save unsaved changes before they would be lost; false on "Annuleren".
  bool MayDiscard();
  // The question before the program ends: with unsaved changes to a named file, asks whether to
  // save them ("Niet opslaan" throws them away for good: the next start shows the file as saved);
  // a text without a file is asked about only when the kept copy cannot be written. False when
  // the user cancels (or saving failed).
  bool MayEnd();
  // Writes the kept copy now, when the text or its name changed since it was last written.
  void KeepNow();

  // The pad's file as the windows show it (ShownPath); empty without one.
  QString fileName() const { return ShownPath(file_); }
  const std::filesystem::path& filePath() const { return file_; }
  // True while the text is one brought back without its file ("Hersteld — naamloos").
  bool recovered() const { return recovered_; }
  // The text as the file will hold it: every character as typed (no-break spaces, U+2028 …),
  // lines joined by "\n".
  QString PadText() const;

  // The folder of the kept copies: $XDG_STATE_HOME/zizuzazaduravid (~/.local/state/… when
  // XDG_STATE_HOME is not set to an absolute path).
  static QString StateFolder();
  // This window's kept copy (werkblad-N.bewaard in StateFolder()); empty when none could be made.
  QString KeptCopyPath() const;
  // The recovered texts this start found besides its own, as the menu lists them; opening one
  // (after the question for unsaved changes) makes it the pad's text and removes its kept copy.
  QStringList RecoveredTexts() const;
  bool OpenRecovered(int index);

  // How the pad's files are saved: SafeWrite, unless another writer is given here (a test's
  // double). The kept copies are always written by SafeWrite.
  using Writer = std::function<bool(const std::filesystem::path&, std::string_view, WriteFailure&)>;
  void SetWriter(Writer writer) { write_ = std::move(writer); }

  static constexpr int KeepDelayMs = 1500;
  // A text above this many characters is kept at most every KeepDelayLargeMs.
  static constexpr int LargeText = 1'000'000;
  static constexpr int KeepDelayLargeMs = 5000;

 signals:
  // The file's name or the recovered state changed (the caption shows them).
  void captionChanged();
  // What the status line is to say; empty to clear it.
  void message(const QString& text);
  // The text is about to be replaced by another one (a pin on its lines goes).
  void textReplacing();
  // A file was opened or saved (first among the recent files).
  void fileUsed(const std::filesystem::path& path);
  // The recovered texts changed (RecoveredTexts()).
  void recoveredChanged();
  // "Opnieuw laden" is offered (the file changed elsewhere) or no longer.
  void reloadOffered(bool offered);

 private:
  // A kept copy of the earlier form (werkblad.txt and werkblad.naam), taken over once.
  bool TakeOverEarlierCopy(KeptCopy& kept);
  // Shows a kept copy as its plan says.
  void ShowKept(const KeptCopy& kept);
  // Reads `path` for opening; false (with a message) when it cannot be read or is no text.
  bool ReadFile(const std::filesystem::path& path, DecodedText& decoded, std::string& bytes);
  // Says what of an opened file cannot come back as it was.
  void SayNotices(const DecodedText& file);
  // Writes this window's kept copy as `kept`; false with the reason when that fails.
  bool WriteKept(const KeptCopy& kept, QString& failedFile, QString& reason);
  void ReportKeepFailure(const QString& failedFile, const QString& reason);
  // "Niet opslaan" at the end: the kept copy keeps the file as saved, without the changes.
  void DiscardKept();
  // Asks "Wijzigingen in NAME opslaan?" and saves on "Opslaan"; false on "Annuleren" or when
  // saving failed.
  bool AskAndSave(const QString& name);
  void SetFileName(const std::filesystem::path& path);
  // The file was opened, saved or left: no change of it is to be offered for reloading.
  void ForgetFileChange();
  // The pad's text as a recovered text of its own (a new kept copy, listed in "Herstelde
  // teksten"); false with the reason when it cannot be kept.
  bool KeepAsRecovered(QString& reason);
  void ShowText(const QString& text, bool modified);

  PadEdit* text_;
  QWidget* window_;
  QTimer* keepTimer_;
  std::filesystem::path file_;  // the pad's file, its name's bytes as they are
  KeptCopySlot keptSlot_;
  int keptError_ = 0;  // why no kept copy could be claimed (an error number)
  std::vector<KeptCopies::Other> recoveredCopies_;
  FileStamp fileStamp_;     // the pad's file at its last open or save
  FileStamp noticedStamp_;  // the changed file NoticeFileChange last said something about
  TextFormat format_;       // how the pad's file is written
  bool recovered_ = false;
  bool keptDirty_ = false;
  bool keepFailed_ = false;  // reported once, until a write succeeds again
  Writer write_ = SafeWrite;
};

}  // namespace zizu::ui
