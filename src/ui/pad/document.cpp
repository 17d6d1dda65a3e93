// The writing pad's files: opening and saving, the question before changes are lost, and the
// kept copy that brings the text back on the next start.

#include "ui/pad/document.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTimer>
#include <optional>
#include <string>
#include <system_error>

#include "pad/pad_text.h"
#include "pad/text_codec.h"
#include "store/errors.h"
#include "store/safe_write.h"
#include "store/text_file.h"
#include "ui/common/desktop_services.h"
#include "ui/common/file_path.h"
#include "ui/common/guarded.h"
#include "ui/common/message_box.h"
#include "ui/pad/editor.h"
#include "ui/pad/recent_files.h"

namespace zizu::ui {

namespace {

const QString kFileTypes = QStringLiteral("Tekstbestanden (*.txt);;Alle bestanden (*)");

QString FromFsPath(const std::filesystem::path& path) { return ShownPath(path); }

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The bytes of `path`, or false when there is no such file or it cannot be read.
bool ReadBytes(const std::filesystem::path& path, std::string& bytes) {
  try {
    if (!FileExists(path)) return false;
    bytes = ReadWholeFile(path);
    return true;
  } catch (const ZizuError&) {
    return false;
  }
}

// How the kept copy names the way the pad's file is written: "utf8 lf", "windows-1252 crlf" …
constexpr std::pair<TextEncoding, const char*> kEncodingNames[] = {
    {TextEncoding::Utf8, "utf8"},
    {TextEncoding::Utf8WithMark, "utf8-bom"},
    {TextEncoding::Windows1252, "windows-1252"}};
constexpr std::pair<LineEnd, const char*> kLineEndNames[] = {
    {LineEnd::Lf, "lf"}, {LineEnd::CrLf, "crlf"}, {LineEnd::Cr, "cr"}};

std::string FormatName(const TextFormat& format) {
  std::string name;
  for (const auto& [encoding, word] : kEncodingNames) {
    if (encoding == format.encoding) name = word;
  }
  for (const auto& [lineEnd, word] : kLineEndNames) {
    if (lineEnd == format.lineEnd) name.append(" ").append(word);
  }
  return name;
}

// The format a kept copy names; UTF-8 with LF for a name it does not know.
TextFormat ParseFormat(const std::string& name) {
  TextFormat format;
  const std::size_t space = name.find(' ');
  const std::string encoding = name.substr(0, space);
  const std::string lineEnd = space == std::string::npos ? "" : name.substr(space + 1);
  for (const auto& [value, word] : kEncodingNames) {
    if (encoding == word) format.encoding = value;
  }
  for (const auto& [value, word] : kLineEndNames) {
    if (lineEnd == word) format.lineEnd = value;
  }
  return format;
}

QString JoinedSentences(const std::vector<std::u16string>& sentences) {
  QStringList joined;
  for (const std::u16string& sentence : sentences) joined << QString::fromStdU16String(sentence);
  return joined.join(QLatin1Char(' '));
}

// The first line of a text, cut for a menu.
QString Opening(const QString& text) {
  QString line = text.section(QLatin1Char('\n'), 0, 0).simplified();
  constexpr int kMost = 40;
  if (line.size() > kMost) line = line.left(kMost - 1) + QChar(0x2026);
  return line.isEmpty() ? QStringLiteral("(lege regels)") : line;
}

}  // namespace

QString PadDocument::StateFolder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || QDir::isRelativePath(state)) {
    state = QDir::homePath() + QStringLiteral("/.local/state");
  }
  return state + QStringLiteral("/zizuzazaduravid");
}

QString PadDocument::KeptCopyPath() const {
  return keptSlot_.held() ? FromFsPath(keptSlot_.copyPath()) : QString();
}

PadDocument::PadDocument(PadEdit* text, QWidget* window)
    : QObject(window), text_(text), window_(window), keepTimer_(new QTimer(this)) {
  keepTimer_->setSingleShot(true);
  keepTimer_->setInterval(KeepDelayMs);
  connect(keepTimer_, &QTimer::timeout, this, GuardedSlot(this, &PadDocument::KeepNow));
}

void PadDocument::TextChanged() {
  keptDirty_ = true;
  if (!keepTimer_->isActive()) {
    // A very large text is written less often, so that keeping it never slows the typing.
    keepTimer_->start(text_->document()->characterCount() > LargeText ? KeepDelayLargeMs
                                                                      : KeepDelayMs);
  }
}

QString PadDocument::PadText() const {
  QString raw = text_->document()->toRawText();
  raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return raw;
}

void PadDocument::Restore() {
  KeptCopies found = ClaimKeptCopies(FsPath(StateFolder()), keptError_);
  keptSlot_ = std::move(found.own);
  recoveredCopies_ = std::move(found.others);
  KeptCopy kept;
  const bool fromEarlier = !found.ownCopy && TakeOverEarlierCopy(kept);
  if (found.ownCopy) kept = std::move(*found.ownCopy);
  // A copy that cannot be locked where it lies (a state folder that became read-only) is shown
  // all the same, as a recovered text: it cannot be bound to its file's changes from here.
  QString unkept;
  if (!found.ownCopy && !fromEarlier && !found.unkept.empty()) {
    const KeptCopies::Unkept& copy = found.unkept.front();
    kept = copy.copy;
    const bool hasText = !kept.text.empty();
    if (hasText) kept.name.clear();
    unkept = QStringLiteral(
                 "Een bewaarde tekst staat in %1 en kan daar niet worden bijgehouden: "
                 "%2.")
                 .arg(FromFsPath(copy.path), FromUtf8(ErrorReason(copy.error)));
    ShowKept(kept);
    if (hasText) {
      recovered_ = true;
      emit captionChanged();
    }
    emit message(unkept);
  } else {
    ShowKept(kept);
  }
  keptDirty_ = fromEarlier || recovered_;
  if (keptDirty_) KeepNow();
  if (fromEarlier && !keepFailed_) {
    QFile::remove(StateFolder() + QStringLiteral("/werkblad.txt"));
    QFile::remove(StateFolder() + QStringLiteral("/werkblad.naam"));
  }
  emit recoveredChanged();
  if (!found.unreadable.empty()) {
    emit message(QStringLiteral("Een bewaarde tekst kan niet worden gelezen en blijft staan: %1")
                     .arg(FromFsPath(found.unreadable.front())));
  }
  if (!keptSlot_.held()) {
    QTimer::singleShot(0, this, GuardedSlot([this, unkept] {
                         ReportKeepFailure(
                             StateFolder(),
                             FromUtf8(ErrorReason(keptError_ != 0 ? keptError_ : EIO)));
                         if (!unkept.isEmpty()) emit message(unkept);
                       }));
  }
}

bool PadDocument::TakeOverEarlierCopy(KeptCopy& kept) {
  std::string bytes;
  const QString folder = StateFolder();
  const bool hasText = ReadBytes(FsPath(folder + QStringLiteral("/werkblad.txt")), bytes);
  if (hasText) kept.text = DecodeTextFile(bytes).text;
  if (ReadBytes(FsPath(folder + QStringLiteral("/werkblad.naam")), bytes)) kept.name = bytes;
  if (!hasText && kept.name.empty()) return false;
  // The earlier form kept no stamp: its text counts as changes only while the file holds the
  // same text (ShowKept then opens the file), else it comes back as recovered text.
  kept.edited = true;
  return true;
}

void PadDocument::ShowKept(const KeptCopy& kept) {
  const std::filesystem::path name = kept.name;  // the name's bytes as they were kept
  std::string bytes;
  DecodedText file;
  bool readable = !kept.name.empty() && ReadBytes(name, bytes);
  if (readable) file = DecodeTextFile(bytes);
  readable = readable && !file.binary;  // a file that became binary is no text to show
  const FileStamp now = readable ? StampOf(name, bytes) : FileStamp{};
  const RestorePlan plan = PlanRestore(kept, now, readable ? &file.text : nullptr);
  recovered_ = false;
  file_.clear();
  fileStamp_ = {};
  format_ = {};
  ForgetFileChange();
  switch (plan.kind) {
    case RestoreKind::Nothing:
      ShowText({}, false);
      break;
    case RestoreKind::File:
      file_ = name;
      fileStamp_ = now;
      format_ = file.format;
      ShowText(QString::fromStdU16String(file.text), false);
      break;
    case RestoreKind::Edits:
      file_ = name;
      fileStamp_ = kept.file;
      format_ = ParseFormat(kept.format);
      ShowText(QString::fromStdU16String(kept.text), true);
      break;
    case RestoreKind::Unnamed:
      ShowText(QString::fromStdU16String(kept.text), true);
      break;
    case RestoreKind::Recovered:
      recovered_ = true;
      format_ = ParseFormat(kept.format);
      ShowText(QString::fromStdU16String(kept.text), true);
      break;
  }
  emit captionChanged();
  emit message(FromUtf8(plan.reason));
  if (plan.kind == RestoreKind::File) SayNotices(file);
}

void PadDocument::SayNotices(const DecodedText& file) {
  const QString notices = JoinedSentences(DecodeNoticeTexts(file));
  if (!notices.isEmpty()) emit message(notices);
}

QStringList PadDocument::RecoveredTexts() const {
  QStringList texts;
  for (const KeptCopies::Other& other : recoveredCopies_) {
    const QString when = QDateTime::fromMSecsSinceEpoch(other.keptNs / 1'000'000)
                             .toString(QStringLiteral("d-M-yyyy HH:mm"));
    const QString what = other.copy.name.empty()
                             ? Opening(QString::fromStdU16String(other.copy.text))
                             : ShownName(other.copy.name);
    texts << QStringLiteral("%1 (bewaard %2)").arg(what, when);
  }
  return texts;
}

bool PadDocument::OpenRecovered(int index) {
  if (index < 0 || index >= static_cast<int>(recoveredCopies_.size()) || !MayDiscard()) {
    return false;
  }
  ShowKept(recoveredCopies_[static_cast<std::size_t>(index)].copy);
  keptDirty_ = true;
  KeepNow();
  // Its copy goes only once this window keeps the text; until then both stay.
  if (!keepFailed_) {
    recoveredCopies_[static_cast<std::size_t>(index)].slot.Remove();
    recoveredCopies_.erase(recoveredCopies_.begin() + index);
    emit recoveredChanged();
  }
  return true;
}

void PadDocument::ShowText(const QString& shown, bool modified) {
  emit textReplacing();  // a pin belongs to a line of the text it was made in
  text_->setPlainText(shown);
  text_->moveCursor(QTextCursor::End);
  text_->document()->setModified(modified);
}

void PadDocument::ForgetFileChange() {
  noticedStamp_ = {};
  emit reloadOffered(false);
}

void PadDocument::NoticeFileChange() {
  if (file_.empty() || !fileStamp_.known) return;
  const FileStamp now = StampOfFileSince(file_, fileStamp_);
  const QString name = ShownName(file_);
  if (!now.known) {
    // Gone (or unreadable): nothing to load again; the save will ask.
    if (FileExists(file_) || noticedStamp_.known) return;
    emit reloadOffered(false);
    noticedStamp_.known = true;
    emit message(QStringLiteral("‘%1’ bestaat niet meer.").arg(name));
    return;
  }
  if (now.SameContent(fileStamp_)) {
    fileStamp_ = now;  // touched without a change
    return ForgetFileChange();
  }
  if (now.SameContent(noticedStamp_)) return;  // said already
  noticedStamp_ = now;
  emit reloadOffered(true);
  emit message(QStringLiteral("‘%1’ is gewijzigd door een ander programma.").arg(name));
}

bool PadDocument::KeepAsRecovered(QString& reason) {
  int error = 0;
  std::optional<KeptCopySlot> slot = TakeNewKeptSlot(FsPath(StateFolder()), error);
  if (!slot) {
    reason = FromUtf8(ErrorReason(error != 0 ? error : EIO));
    return false;
  }
  KeptCopies::Other other;
  other.copy.name = file_.native();
  other.copy.file = fileStamp_;
  other.copy.edited = true;
  other.copy.format = FormatName(format_);
  other.copy.text = PadText().toStdU16String();
  WriteFailure failure;
  if (!SafeWrite(slot->copyPath(), EncodeKeptCopy(other.copy), failure)) {
    reason = FromUtf8(failure.reason);
    slot->Remove();
    return false;
  }
  other.keptNs = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
  other.slot = std::move(*slot);
  recoveredCopies_.push_back(std::move(other));
  emit recoveredChanged();
  return true;
}

bool PadDocument::Reload() {
  if (file_.empty()) return false;
  const std::filesystem::path path = file_;
  std::string bytes;
  DecodedText file;
  if (!ReadFile(path, file, bytes)) return false;
  const bool hadChanges = text_->document()->isModified();
  QString reason;
  if (hadChanges && !KeepAsRecovered(reason)) {
    ShowErrorReport(
        QStringLiteral(
            "De tekst kan niet worden bewaard (%1); het bestand is niet opnieuw geladen.")
            .arg(reason));
    return false;
  }
  format_ = file.format;
  recovered_ = false;
  fileStamp_ = StampOf(path, bytes);
  SetFileName(path);
  ShowText(QString::fromStdU16String(file.text), false);
  emit message(hadChanges
                   ? QStringLiteral("Opnieuw geladen; uw tekst staat bij de herstelde teksten.")
                   : QStringLiteral("Opnieuw geladen."));
  SayNotices(file);
  KeepNow();
  return true;
}

void PadDocument::SetFileName(const std::filesystem::path& path) {
  ForgetFileChange();
  file_ = path;
  emit captionChanged();
  keptDirty_ = true;
}

bool PadDocument::WriteKept(const KeptCopy& kept, QString& failedFile, QString& reason) {
  if (!keptSlot_.held()) {
    failedFile = StateFolder();
    reason = FromUtf8(ErrorReason(keptError_ != 0 ? keptError_ : EIO));
    return false;
  }
  WriteFailure failure;
  if (SafeWrite(keptSlot_.copyPath(), EncodeKeptCopy(kept), failure)) return true;
  failedFile = FromFsPath(failure.file);
  reason = FromUtf8(failure.reason);
  return false;
}

void PadDocument::KeepNow() {
  keepTimer_->stop();
  if (!keptDirty_) return;
  KeptCopy kept;
  kept.name = file_.native();
  kept.file = fileStamp_;
  kept.edited = text_->document()->isModified();
  kept.format = FormatName(format_);
  // A named file without changes holds the text itself.
  if (kept.edited || kept.name.empty()) kept.text = PadText().toStdU16String();
  QString failedFile;
  QString reason;
  if (WriteKept(kept, failedFile, reason)) {
    keptDirty_ = false;
    if (keepFailed_) emit message(QStringLiteral("Het werkblad wordt weer bewaard."));
    keepFailed_ = false;
    return;
  }
  ReportKeepFailure(failedFile, reason);
}

void PadDocument::ReportKeepFailure(const QString& failedFile, const QString& reason) {
  if (keepFailed_) return;
  keepFailed_ = true;
  emit message(QStringLiteral("De tekst kan niet worden bewaard (%1); sla hem op.").arg(reason));
  ShowErrorReport(QStringLiteral("Het werkblad kan niet worden bewaard in %1: %2.\n"
                                 "Sla de tekst op voordat u het programma sluit.")
                      .arg(failedFile, reason));
}

void PadDocument::DiscardKept() {
  text_->document()->setModified(false);
  keptDirty_ = true;
  KeepNow();
  // A kept copy that still held the changes would bring them back: it goes instead.
  if (keepFailed_ && keptSlot_.held()) QFile::remove(KeptCopyPath());
}

bool PadDocument::MayEnd() {
  KeepNow();
  const bool modified = text_->document()->isModified();
  if (file_.empty()) {
    // The kept copy holds a text without a file; only when it cannot is the text at risk.
    if (!keepFailed_ || !modified || PadText().isEmpty()) return true;
    return AskAndSave(QStringLiteral("naamloos"));
  }
  if (!modified) return true;
  switch (AskToSave(ShownName(file_))) {
    case SaveAnswer::Save:
      return Save();
    case SaveAnswer::DontSave:
      DiscardKept();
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
  fileStamp_ = {};
  SetFileName({});
  ShowText({}, false);
  emit message({});
  KeepNow();
}

void PadDocument::Open() {
  if (!MayDiscard()) return;
  const std::filesystem::path path = Desktop().AskOpenFile(
      window_, QStringLiteral("Openen"), RecentFiles::LastFolderPath(), kFileTypes);
  if (!path.empty()) OpenFile(path);
}

bool PadDocument::ReadFile(const std::filesystem::path& path, DecodedText& decoded,
                           std::string& bytes) {
  try {
    bytes = ReadWholeFile(path);
  } catch (const ZizuError& error) {
    ShowErrorReport(ToQString(ShownFileName(error.what())));  // the path's bytes as it shows them
    return false;
  }
  decoded = DecodeTextFile(bytes);
  if (decoded.binary) {
    // Opened and saved, a file with NUL bytes would become something else: it is left alone.
    ShowErrorReport(
        QStringLiteral("%1: %2").arg(ShownPath(path), JoinedSentences(DecodeNoticeTexts(decoded))));
    return false;
  }
  return true;
}

bool PadDocument::OpenFile(const std::filesystem::path& path) {
  // A file this large keeps the pad busy for a long while and takes a lot of memory: only when
  // the writer wants it.
  std::error_code sizeError;
  const std::uintmax_t onDisk = std::filesystem::file_size(path, sizeError);
  const qint64 size = sizeError ? 0 : static_cast<qint64>(onDisk);
  if (size > LargeFileBytes &&
      !Desktop().AskGoOn(QStringLiteral("\u2018%1\u2019 is %2 MB groot. Toch openen?")
                             .arg(ShownName(path))
                             .arg(size / 1'000'000),
                         QStringLiteral("Openen")))
    return false;
  std::string bytes;
  DecodedText file;
  if (!ReadFile(path, file, bytes)) return false;
  format_ = file.format;
  recovered_ = false;
  fileStamp_ = StampOf(path, bytes);
  SetFileName(path);
  ShowText(QString::fromStdU16String(file.text), false);
  emit message({});
  SayNotices(file);
  KeepNow();
  emit fileUsed(path);
  return true;
}

bool PadDocument::Save() {
  if (file_.empty()) return SaveAs();
  // A file changed or gone since the last open or save is not written over without a question.
  if (fileStamp_.known) {
    const FileStamp now = StampOfFile(file_);
    const QString name = ShownName(file_);
    QString question;
    QString write;
    if (!now.known && !FileExists(file_)) {
      question = QStringLiteral("‘%1’ bestaat niet meer.").arg(name);
      write = QStringLiteral("Opslaan");
    } else if (now.known && !now.SameContent(fileStamp_)) {
      question = QStringLiteral(
                     "‘%1’ is gewijzigd door een ander programma sinds het laatst werd geopend of "
                     "opgeslagen.")
                     .arg(name);
      write = QStringLiteral("Overschrijven");
    }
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
  const int dropped = text_->DropUnwritable();
  const EncodedText saved = EncodeTextFile(PadText().toStdU16String(), format_);
  const std::string& bytes = saved.bytes;
  WriteFailure failure;
  if (!write_(path, bytes, failure)) {
    text_->document()->setModified(true);
    keptDirty_ = true;
    emit message(QStringLiteral("Niet opgeslagen: %1.").arg(FromUtf8(failure.reason)));
    ShowErrorReport(QStringLiteral("Het werkblad kan niet worden opgeslagen als %1: %2.\n"
                                   "De tekst blijft in het werkblad staan.")
                        .arg(ShownPath(path), FromUtf8(failure.reason)));
    return false;
  }
  fileStamp_ = StampOf(path, bytes);
  recovered_ = false;
  SetFileName(path);
  text_->document()->setModified(false);
  QString said = QStringLiteral("Opgeslagen als %1.").arg(ShownName(path));
  if (saved.utf8Instead) said = QString::fromStdU16String(EncodeNoticeText(saved));
  if (dropped != 0) said += QLatin1Char(' ') + PadEdit::DroppedText(dropped);
  emit message(said);
  format_ = saved.format;
  KeepNow();
  emit fileUsed(path);
  return true;
}

}  // namespace zizu::ui
