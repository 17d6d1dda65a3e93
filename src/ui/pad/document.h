#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "pad/kept_copy.h"
#include "pad/text_codec.h"
#include "store/safe_write.h"
#include "ui/common/file_path.h"
#include "ui/pad/file_watch.h"

class QWidget;

namespace zizu::ui {

class KeptText;
class PadEdit;

// The writing pad's document: the text's file (its name, how it is written, what was known of it
// at the last open or save) and the unsaved state; what is typed is kept meanwhile by the kept
// copy (KeptText, given with SetKept). Files are opened and saved byte for byte as they were
// (their encoding and line ends; what cannot come back as it was is said when the file is opened),
// through SafeWrite; a failure is reported naming the file and the reason, and the text stays,
// marked unsaved; changes made to the file elsewhere are watched by a PadFileWatch. The questions
// go to the desktop (Desktop()), with `window` as their parent.
class PadDocument : public QObject {
  Q_OBJECT

 public:
  // `text` and `window` must outlive the document.
  PadDocument(PadEdit* text, QWidget* window);
  // The kept copy that keeps the text between saves; it must outlive the document.
  void SetKept(KeptText* kept) { kept_ = kept; }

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
  void NoticeFileChange() { watch_->Notice(file_); }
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

  // The pad's file as the windows show it (ShownPath); empty without one.
  QString fileName() const { return ShownPath(file_); }
  const std::filesystem::path& filePath() const { return file_; }
  // What was known of the pad's file at its last open or save, and how it is written.
  const FileStamp& fileStamp() const { return watch_->stamp(); }
  const TextFormat& format() const { return format_; }
  // True while the text is one brought back without its file ("Hersteld — naamloos").
  bool recovered() const { return recovered_; }
  // The text as the file will hold it: every character as typed (no-break spaces, U+2028 …),
  // lines joined by "\n".
  QString PadText() const;

  // Shows a text brought back by the kept copy: of the file `fileName` (none when empty) as
  // `stamp` and `format` knew it, or a recovered one; `modified` when it holds unsaved changes.
  void ShowRestored(const std::filesystem::path& file, const FileStamp& stamp,
                    const TextFormat& format, bool recovered, const QString& text, bool modified);
  // Says what of an opened file cannot come back as it was.
  void SayNotices(const DecodedText& file);

  // How the pad's files are saved: SafeWrite, unless another writer is given here (a test's
  // double). The kept copies are always written by SafeWrite.
  using Writer = std::function<bool(const std::filesystem::path&, std::string_view, WriteFailure&)>;
  void SetWriter(Writer writer) { write_ = std::move(writer); }

 signals:
  // The file's name or the recovered state changed (the caption shows them).
  void captionChanged();
  // What the status line is to say; empty to clear it.
  void message(const QString& text);
  // The text is about to be replaced by another one (a pin on its lines goes).
  void textReplacing();
  // A file was opened or saved (first among the recent files).
  void fileUsed(const std::filesystem::path& path);
  // "Opnieuw laden" is offered (the file changed elsewhere) or no longer.
  void reloadOffered(bool offered);

 private:
  // Asks "Wijzigingen in NAME opslaan?" and saves on "Opslaan"; false on "Annuleren" or when
  // saving failed.
  bool AskAndSave(const QString& name);
  // The file was opened, saved or left, and is `stamp` now.
  void SetFileName(const std::filesystem::path& path, const FileStamp& stamp);
  void ShowText(const QString& text, bool modified);

  PadEdit* text_;
  QWidget* window_;
  KeptText* kept_ = nullptr;
  PadFileWatch* watch_;
  std::filesystem::path file_;  // the pad's file, its name's bytes as they are
  TextFormat format_;           // how the pad's file is written
  bool recovered_ = false;
  Writer write_ = SafeWrite;
};

}  // namespace zizu::ui
