// The writing pad's files: opening and saving, and the question before changes are lost.

#include "ui/pad/document.h"

#include <QTextBlock>
#include <string>

#include "pad/pad_text.h"
#include "pad/text_codec.h"
#include "store/safe_write.h"
#include "ui/common/desktop_services.h"
#include "ui/common/file_path.h"
#include "ui/common/message_box.h"
#include "ui/pad/editor.h"
#include "ui/pad/file_reading.h"
#include "ui/pad/kept_text.h"
#include "ui/pad/recent_files.h"

namespace zizu::ui {

namespace {

const QString kFileTypes = QStringLiteral("Tekstbestanden (*.txt);;Alle bestanden (*)");

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PadDocument::PadDocument(PadEdit* text, QWidget* window)
    : QObject(window), text_(text), window_(window), watch_(new PadFileWatch(this)) {
  connect(watch_, &PadFileWatch::message, this, &PadDocument::message);
  connect(watch_, &PadFileWatch::reloadOffered, this, &PadDocument::reloadOffered);
}

QString PadDocument::PadText() const {
  QString raw = text_->document()->toRawText();
  raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return raw;
}

void PadDocument::ShowRestored(const std::filesystem::path& file, const FileStamp& stamp,
                               const TextFormat& format, bool recovered, const QString& text,
                               bool modified) {
  watch_->Known(stamp);
  file_ = file;
  format_ = format;
  recovered_ = recovered;
  ShowText(text, modified);
  emit captionChanged();
}

void PadDocument::SayNotices(const DecodedText& file) {
  const QString notices = DecodeNotices(file);
  if (!notices.isEmpty()) emit message(notices);
}

void PadDocument::ShowText(const QString& shown, bool modified) {
  emit textReplacing();  // a pin belongs to a line of the text it was made in
  text_->setPlainText(shown);
  text_->moveCursor(QTextCursor::End);
  text_->document()->setModified(modified);
}

bool PadDocument::Reload() {
  if (file_.empty()) return false;
  const std::filesystem::path path = file_;
  std::string bytes;
  DecodedText file;
  if (!ReadPadFile(path, file, bytes)) return false;
  const bool hadChanges = text_->document()->isModified();
  QString reason;
  if (hadChanges && !kept_->KeepAsRecovered(reason)) {
    ShowErrorReport(
        QStringLiteral(
            "De tekst kan niet worden bewaard (%1); het bestand is niet opnieuw geladen.")
            .arg(reason));
    return false;
  }
  format_ = file.format;
  recovered_ = false;
  SetFileName(path, StampOf(path, bytes));
  ShowText(QString::fromStdU16String(file.text), false);
  emit message(hadChanges
                   ? QStringLiteral("Opnieuw geladen; uw tekst staat bij de herstelde teksten.")
                   : QStringLiteral("Opnieuw geladen."));
  SayNotices(file);
  kept_->KeepNow();
  return true;
}

void PadDocument::SetFileName(const std::filesystem::path& path, const FileStamp& stamp) {
  watch_->Known(stamp);
  file_ = path;
  emit captionChanged();
  kept_->MarkChanged();
}

bool PadDocument::MayEnd() {
  kept_->KeepNow();
  const bool modified = text_->document()->isModified();
  if (file_.empty()) {
    // The kept copy holds a text without a file; only when it cannot is the text at risk.
    if (!kept_->keepFailed() || !modified || PadText().isEmpty()) return true;
    return AskAndSave(QStringLiteral("naamloos"));
  }
  if (!modified) return true;
  switch (AskToSave(ShownName(file_))) {
    case SaveAnswer::Save:
      return Save();
    case SaveAnswer::DontSave:
      kept_->DiscardChanges();
      return true;
    case SaveAnswer::Cancel:
      return false;
  }
  return false;
}

bool PadDocument::AskAndSave(const QString& name) {
  switch (AskToSave(name)) {
    case SaveAnswer::Save:
      return Save();
    case SaveAnswer::DontSave:
      return true;
    case SaveAnswer::Cancel:
      return false;
  }
  return false;
}

bool PadDocument::MayDiscard() {
  if (!text_->document()->isModified() || (file_.empty() && text_->document()->isEmpty())) {
    return true;
  }
  const QString name = file_.empty() ? QStringLiteral("naamloos") : ShownName(file_);
  return AskAndSave(name);
}

void PadDocument::New() {
  if (!MayDiscard()) return;
  format_ = {};
  recovered_ = false;
  SetFileName({}, {});
  ShowText({}, false);
  emit message({});
  kept_->KeepNow();
}

void PadDocument::Open() {
  if (!MayDiscard()) return;
  const std::filesystem::path path = Desktop().AskOpenFile(
      window_, QStringLiteral("Openen"), RecentFiles::LastFolderPath(), kFileTypes);
  if (!path.empty()) OpenFile(path);
}

bool PadDocument::OpenFile(const std::filesystem::path& path) {
  if (!MayOpenSize(path, LargeFileBytes)) return false;
  std::string bytes;
  DecodedText file;
  if (!ReadPadFile(path, file, bytes)) return false;
  format_ = file.format;
  recovered_ = false;
  SetFileName(path, StampOf(path, bytes));
  ShowText(QString::fromStdU16String(file.text), false);
  emit message({});
  SayNotices(file);
  kept_->KeepNow();
  emit fileUsed(path);
  return true;
}

bool PadDocument::Save() {
  if (file_.empty()) return SaveAs();
  // A file changed or gone since the last open or save is not written over without a question.
  QString write;
  const QString question = watch_->SaveQuestion(file_, write);
  if (!question.isEmpty()) {
    switch (Desktop().AskChangedFileQuestion(question, write)) {
      case ChangedFileAnswer::Write:
        break;
      case ChangedFileAnswer::SaveAs:
        return SaveAs();
      case ChangedFileAnswer::Cancel:
        return false;
    }
  }
  return SaveTo(file_);
}

bool PadDocument::SaveAs() {
  // An unnamed song is offered its first line as name, as the writer would call it.
  const QString shown = fileName();
  const QString suggested =
      file_.empty() ? RecentFiles::LastFolder() + QLatin1Char('/') +
                          QString::fromStdU16String(SuggestedName(PadText().toStdU16String())) +
                          QStringLiteral(".txt")
                    : shown;
  const QString path =
      Desktop().AskSaveFileName(window_, QStringLiteral("Opslaan als"), suggested, kFileTypes);
  if (path.isEmpty()) return false;
  // The pad's own name given back as it was shown is the pad's own file, also when that name
  // is no UTF-8 (Qt's dialog knows it only as shown).
  return SaveTo(!file_.empty() && path == shown ? file_ : FsPath(path));
}

bool PadDocument::SaveTo(const std::filesystem::path& path) {
  // A file the pad would not open again is never written: what it cannot hold goes first.
  const int dropped = text_->input().DropUnwritable();
  const EncodedText saved = EncodeTextFile(PadText().toStdU16String(), format_);
  const std::string& bytes = saved.bytes;
  WriteFailure failure;
  if (!write_(path, bytes, failure)) {
    text_->document()->setModified(true);
    kept_->MarkChanged();
    emit message(QStringLiteral("Niet opgeslagen: %1.").arg(FromUtf8(failure.reason)));
    ShowErrorReport(QStringLiteral("Het werkblad kan niet worden opgeslagen als %1: %2.\n"
                                   "De tekst blijft in het werkblad staan.")
                        .arg(ShownPath(path), FromUtf8(failure.reason)));
    return false;
  }
  recovered_ = false;
  SetFileName(path, StampOf(path, bytes));
  text_->document()->setModified(false);
  QString said = QStringLiteral("Opgeslagen als %1.").arg(ShownName(path));
  if (saved.utf8Instead) said = QString::fromStdU16String(EncodeNoticeText(saved));
  if (dropped != 0) said += QLatin1Char(' ') + TextInput::DroppedText(dropped);
  emit message(said);
  format_ = saved.format;
  kept_->KeepNow();
  emit fileUsed(path);
  return true;
}

}  // namespace zizu::ui
