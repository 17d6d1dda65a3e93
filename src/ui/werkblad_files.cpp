// The writing pad's files: opening and saving, the question before changes are lost, and the
// kept copy that brings the text back on the next start.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextBlock>
#include <QTimer>
#include <string>

#include "pad/text_codec.h"
#include "store/errors.h"
#include "store/text_file.h"
#include "ui/desktop_services.h"
#include "ui/message_box.h"
#include "ui/pad_edit.h"
#include "ui/werkblad.h"

namespace zizu::ui {

namespace {

// Moves the pad's text between the editor, a named file and the kept copy. fileName_, fileStamp_,
// format_, recovered_ and the editor's modified flag together describe the text on show, so code
// that replaces the text sets them as a group. KeepNow then writes that state to the kept copy,
// but only when keptDirty_ is set. New, Open and OpenRecovered ask MayDiscard before they replace
// anything, while MayEnd decides whether the window may close. At the start RestoreText claims the
// kept copies and ShowKept turns one of them back into a shown text.
const QString kFileTypes = QStringLiteral("Tekstbestanden (*.txt);;Alle bestanden (*)");

std::filesystem::path FsPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// What went wrong in Dutch, for the message that names the file.
QString Reason(const QSaveFile& file) {
  switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
      return QStringLiteral(
          "de map is niet beschrijfbaar of het bestand kan niet worden aangemaakt");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
      return QStringLiteral("het schrijven is mislukt (is de schijf vol?)");
    case QFileDevice::RenameError:
      return QStringLiteral("het tijdelijke bestand kon niet worden hernoemd");
    default:
      return QStringLiteral("onbekende fout");
  }
}

// Writes `bytes` to `path` safely: into a temporary file beside it, flushed to disk, then renamed
// over it. False, with the reason, when any step fails; `path` then keeps what it held.
bool WriteSafely(const QString& path, const std::string& bytes, QString& reason) {
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                           static_cast<qint64>(bytes.size()) &&
                       file.commit();
  if (!written) reason = Reason(file);
  return written;
}

// The bytes of `path`, or false when there is no such file or it cannot be read.
bool ReadBytes(const QString& path, std::string& bytes) {
  try {
    // Only ZizuError counts as unreadable; other exceptions pass through. On false `bytes` keeps
    // what it held, so callers look at it only after true.
    if (!FileExists(FsPath(path))) return false;
    bytes = ReadWholeFile(FsPath(path));
    return true;
  } catch (const ZizuError&) {
    return false;
  }
}

QString StateFolder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || QDir::isRelativePath(state)) {
    state = QDir::homePath() + QStringLiteral("/.local/state");
  }
  return state + QStringLiteral("/zizuzazaduravid");
}

}  // namespace

QString Werkblad::KeptCopyPath() { return StateFolder() + QStringLiteral("/werkblad.txt"); }

QString Werkblad::KeptNamePath() { return StateFolder() + QStringLiteral("/werkblad.naam"); }

void Werkblad::RestoreText() {
  std::string bytes;
  const QString name =
      ReadBytes(KeptNamePath(), bytes) ? QString::fromUtf8(bytes.data(), bytes.size()) : QString();
  keptName_ = name;
  const QString kept = ReadBytes(KeptCopyPath(), bytes)
                           ? QString::fromStdU16String(DecodeTextFile(bytes).text)
                           : QString();
  // The text is unchanged when the named file still holds it.
  bool modified = !kept.isEmpty();
  crlf_ = false;
  if (!name.isEmpty() && ReadBytes(name, bytes)) {
    const DecodedText file = DecodeTextFile(bytes);
    modified = QString::fromStdU16String(file.text) != kept;
    crlf_ = file.format.lineEnd == LineEnd::CrLf;
  } else if (!name.isEmpty()) {
    modified = true;
  }
  fileName_ = name;
  setWindowTitle(Caption(fileName_));
  ShowText(kept, modified);
  keptDirty_ = false;
}

void Werkblad::ShowText(const QString& shown, bool modified) {
  text->setPlainText(shown);
  text->moveCursor(QTextCursor::End);
  text->document()->setModified(modified);
}

void Werkblad::SetFileName(const QString& path) {
  fileName_ = path;
  setWindowTitle(Caption(fileName_));
  keptDirty_ = true;
}

void Werkblad::KeepNow() {
  keepTimer_->stop();
  if (!keptDirty_) return;
  QString reason;
  const QString folder = StateFolder();
  QString failed;
  if (!QDir().mkpath(folder)) {
    failed = folder;
    reason = QStringLiteral("de map kan niet worden aangemaakt");
  } else if (fileName_ != keptName_ &&
             !WriteSafely(KeptNamePath(), fileName_.toUtf8().toStdString(), reason)) {
    failed = KeptNamePath();
  } else if (!WriteSafely(KeptCopyPath(),
                          EncodeTextFile(text->toPlainText().toStdU16String(), {}).bytes, reason)) {
    failed = KeptCopyPath();
  }
  if (failed.isEmpty()) {
    keptName_ = fileName_;
    keptDirty_ = false;
    keepFailed_ = false;
    return;
  }
  if (keepFailed_) return;
  keepFailed_ = true;
  ShowErrorReport(
      QStringLiteral("Het werkblad kan niet worden bewaard in %1: %2.").arg(failed, reason));
}

bool Werkblad::MayEnd() {
  KeepNow();
  if (fileName_.isEmpty() || !text->document()->isModified()) return true;
  return AskAndSave(QFileInfo(fileName_).fileName());
}

bool Werkblad::AskAndSave(const QString& name) {
  switch (AskToSave(name)) {
    case SaveAnswer::Save:
      return Save();
    case SaveAnswer::DontSave:
      // Nothing is discarded here. New, OpenFile and OpenRecovered replace the text and the kept
      // copy later, so cancelling the file dialog in Open after this answer still leaves the text
      // in place.
      return true;
    case SaveAnswer::Cancel:
      return false;
  }
  return false;
}

bool Werkblad::MayDiscard() {
  // Stricter than MayEnd: a text without a file is asked about even when it is kept well, because
  // the next text will overwrite that copy. Only an empty one passes, such as a text typed and
  // deleted again.
  if (!text->document()->isModified() || (fileName_.isEmpty() && text->document()->isEmpty())) {
    return true;
  }
  const QString name =
      fileName_.isEmpty() ? QStringLiteral("naamloos") : QFileInfo(fileName_).fileName();
  return AskAndSave(name);
}

void Werkblad::New() {
  if (!MayDiscard()) return;
  crlf_ = false;
  SetFileName({});
  ShowText({}, false);
  KeepNow();
}

void Werkblad::Open() {
  if (!MayDiscard()) return;
  const QString folder = fileName_.isEmpty() ? QDir::homePath() : QFileInfo(fileName_).path();
  const QString path =
      Desktop().AskOpenFileName(this, QStringLiteral("Openen"), folder, kFileTypes);
  if (!path.isEmpty()) OpenFile(path);
}

bool Werkblad::OpenFile(const QString& path) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(FsPath(path));
  } catch (const ZizuError& error) {
    ShowErrorReport(QString::fromUtf8(error.what()));
    return false;
  }
  const DecodedText file = DecodeTextFile(bytes);
  crlf_ = file.format.lineEnd == LineEnd::CrLf;
  SetFileName(path);
  ShowText(QString::fromStdU16String(file.text), false);
  KeepNow();
  return true;
}

bool Werkblad::Save() { return fileName_.isEmpty() ? SaveAs() : SaveTo(fileName_); }

bool Werkblad::SaveAs() {
  const QString suggested =
      fileName_.isEmpty() ? QDir::homePath() + QStringLiteral("/naamloos.txt") : fileName_;
  const QString path =
      Desktop().AskSaveFileName(this, QStringLiteral("Opslaan als"), suggested, kFileTypes);
  return !path.isEmpty() && SaveTo(path);
}

bool Werkblad::SaveTo(const QString& path) {
  QString reason;
  if (!WriteSafely(path,
                   EncodeTextFile(text->toPlainText().toStdU16String(),
                                  {TextEncoding::Utf8, crlf_ ? LineEnd::CrLf : LineEnd::Lf})
                       .bytes,
                   reason)) {
    ShowErrorReport(QStringLiteral("Het werkblad kan niet worden opgeslagen als %1: %2.\n"
                                   "De tekst blijft in het werkblad staan.")
                        .arg(path, reason));
    return false;
  }
  SetFileName(path);
  text->document()->setModified(false);
  KeepNow();
  return true;
}

}  // namespace zizu::ui
