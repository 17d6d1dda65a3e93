// The writing pad's files: opening and saving, the question before changes are lost, and the
// kept copy that brings the text back on the next start.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>
#include <optional>
#include <string>

#include "pad/pad_text.h"
#include "pad/text_codec.h"
#include "store/errors.h"
#include "store/safe_write.h"
#include "store/text_file.h"
#include "ui/common/desktop_services.h"
#include "ui/common/message_box.h"
#include "ui/pad/editor.h"
#include "ui/pad/recent_files.h"
#include "ui/pad/window.h"

namespace zizu::ui {

namespace {

const QString kFileTypes = QStringLiteral("Tekstbestanden (*.txt);;Alle bestanden (*)");

std::filesystem::path FsPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString FromFsPath(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The bytes of `path`, or false when there is no such file or it cannot be read.
bool ReadBytes(const QString& path, std::string& bytes) {
  try {
    if (!FileExists(FsPath(path))) return false;
    bytes = ReadWholeFile(FsPath(path));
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

QString Werkblad::StateFolder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || QDir::isRelativePath(state)) {
    state = QDir::homePath() + QStringLiteral("/.local/state");
  }
  return state + QStringLiteral("/zizuzazaduravid");
}

QString Werkblad::KeptCopyPath() const {
  return keptSlot_.held() ? FromFsPath(keptSlot_.copyPath()) : QString();
}

QString Werkblad::PadText() const {
  QString raw = text->document()->toRawText();
  raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return raw;
}

QString Werkblad::StatusText() const { return status->text(); }

void Werkblad::SetStatus(const QString& shown) {
  status->setText(shown);
  status->setAccessibleName(shown);
  // A message takes the status line for a while; then the line split has it again.
  lineSplit->setVisible(shown.isEmpty());
  if (shown.isEmpty()) {
    messageTimer_->stop();
  } else {
    messageTimer_->start();
  }
}

// "[*]": the window shows the unsaved mark there (setWindowModified).
void Werkblad::ShowCaption() {
  setWindowTitle(Caption(fileName_, recovered_) + QStringLiteral("[*]"));
}

void Werkblad::RestoreText() {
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
      ShowCaption();
    }
    SetStatus(unkept);
  } else {
    ShowKept(kept);
  }
  keptDirty_ = fromEarlier || recovered_;
  if (keptDirty_) KeepNow();
  if (fromEarlier && !keepFailed_) {
    QFile::remove(StateFolder() + QStringLiteral("/werkblad.txt"));
    QFile::remove(StateFolder() + QStringLiteral("/werkblad.naam"));
  }
  ListRecovered();
  if (!found.unreadable.empty()) {
    SetStatus(QStringLiteral("Een bewaarde tekst kan niet worden gelezen en blijft staan: %1")
                  .arg(FromFsPath(found.unreadable.front())));
  }
  if (!keptSlot_.held()) {
    QTimer::singleShot(0, this, [this, unkept] {
      ReportKeepFailure(StateFolder(), FromUtf8(ErrorReason(keptError_ != 0 ? keptError_ : EIO)));
      if (!unkept.isEmpty()) SetStatus(unkept);
    });
  }
}

bool Werkblad::TakeOverEarlierCopy(KeptCopy& kept) {
  std::string bytes;
  const QString folder = StateFolder();
  const bool hasText = ReadBytes(folder + QStringLiteral("/werkblad.txt"), bytes);
  if (hasText) kept.text = DecodeTextFile(bytes).text;
  if (ReadBytes(folder + QStringLiteral("/werkblad.naam"), bytes)) kept.name = bytes;
  if (!hasText && kept.name.empty()) return false;
  // The earlier form kept no stamp: its text counts as changes only while the file holds the
  // same text (ShowKept then opens the file), else it comes back as recovered text.
  kept.edited = true;
  return true;
}

void Werkblad::ShowKept(const KeptCopy& kept) {
  const QString name = FromUtf8(kept.name);
  std::string bytes;
  DecodedText file;
  bool readable = !kept.name.empty() && ReadBytes(name, bytes);
  if (readable) file = DecodeTextFile(bytes);
  readable = readable && !file.binary;  // a file that became binary is no text to show
  const FileStamp now = readable ? StampOf(FsPath(name), bytes) : FileStamp{};
  const RestorePlan plan = PlanRestore(kept, now, readable ? &file.text : nullptr);
  recovered_ = false;
  fileName_.clear();
  fileStamp_ = {};
  format_ = {};
  ForgetFileChange();
  switch (plan.kind) {
    case RestoreKind::Nothing:
      ShowText({}, false);
      break;
    case RestoreKind::File:
      fileName_ = name;
      fileStamp_ = now;
      format_ = file.format;
      ShowText(QString::fromStdU16String(file.text), false);
      break;
    case RestoreKind::Edits:
      fileName_ = name;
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
  ShowCaption();
  SetStatus(FromUtf8(plan.reason));
  if (plan.kind == RestoreKind::File) SayNotices(file);
}

void Werkblad::SayNotices(const DecodedText& file) {
  const QString notices = JoinedSentences(DecodeNoticeTexts(file));
  if (!notices.isEmpty()) SetStatus(notices);
}

void Werkblad::ListRecovered() {
  recoveredMenu->clear();
  for (int i = 0; i < static_cast<int>(recoveredCopies_.size()); ++i) {
    recoveredMenu->addAction(RecoveredTexts().at(i), this, [this, i] { OpenRecovered(i); });
  }
  recoveredAction->setVisible(!recoveredCopies_.empty());
}

QStringList Werkblad::RecoveredTexts() const {
  QStringList texts;
  for (const KeptCopies::Other& other : recoveredCopies_) {
    const QString when = QDateTime::fromMSecsSinceEpoch(other.keptNs / 1'000'000)
                             .toString(QStringLiteral("d-M-yyyy HH:mm"));
    const QString what = other.copy.name.empty()
                             ? Opening(QString::fromStdU16String(other.copy.text))
                             : QFileInfo(FromUtf8(other.copy.name)).fileName();
    texts << QStringLiteral("%1 (bewaard %2)").arg(what, when);
  }
  return texts;
}

bool Werkblad::OpenRecovered(int index) {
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
    ListRecovered();
  }
  return true;
}

void Werkblad::ShowText(const QString& shown, bool modified) {
  Unpin();  // a pin belongs to a line of the text it was made in
  text->setPlainText(shown);
  text->moveCursor(QTextCursor::End);
  text->document()->setModified(modified);
}

void Werkblad::ForgetFileChange() {
  noticedStamp_ = {};
  reloadButton->hide();
}

void Werkblad::NoticeFileChange() {
  if (fileName_.isEmpty() || !fileStamp_.known) return;
  const FileStamp now = StampOfFileSince(FsPath(fileName_), fileStamp_);
  const QString name = QFileInfo(fileName_).fileName();
  if (!now.known) {
    // Gone (or unreadable): nothing to load again; the save will ask.
    if (FileExists(FsPath(fileName_)) || noticedStamp_.known) return;
    reloadButton->hide();
    noticedStamp_.known = true;
    SetStatus(QStringLiteral("‘%1’ bestaat niet meer.").arg(name));
    return;
  }
  if (now.SameContent(fileStamp_)) {
    fileStamp_ = now;  // touched without a change
    return ForgetFileChange();
  }
  if (now.SameContent(noticedStamp_)) return;  // said already
  noticedStamp_ = now;
  reloadButton->show();
  SetStatus(QStringLiteral("‘%1’ is gewijzigd door een ander programma.").arg(name));
}

bool Werkblad::KeepAsRecovered(QString& reason) {
  int error = 0;
  std::optional<KeptCopySlot> slot = TakeNewKeptSlot(FsPath(StateFolder()), error);
  if (!slot) {
    reason = FromUtf8(ErrorReason(error != 0 ? error : EIO));
    return false;
  }
  KeptCopies::Other other;
  other.copy.name = fileName_.toUtf8().toStdString();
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
  ListRecovered();
  return true;
}

bool Werkblad::Reload() {
  if (fileName_.isEmpty()) return false;
  const QString path = fileName_;
  std::string bytes;
  DecodedText file;
  if (!ReadFile(path, file, bytes)) return false;
  const bool hadChanges = text->document()->isModified();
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
  fileStamp_ = StampOf(FsPath(path), bytes);
  SetFileName(path);
  ShowText(QString::fromStdU16String(file.text), false);
  SetStatus(hadChanges ? QStringLiteral("Opnieuw geladen; uw tekst staat bij de herstelde teksten.")
                       : QStringLiteral("Opnieuw geladen."));
  SayNotices(file);
  KeepNow();
  return true;
}

void Werkblad::SetFileName(const QString& path) {
  ForgetFileChange();
  fileName_ = path;
  ShowCaption();
  keptDirty_ = true;
}

bool Werkblad::WriteKept(const KeptCopy& kept, QString& failedFile, QString& reason) {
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

void Werkblad::KeepNow() {
  keepTimer_->stop();
  if (!keptDirty_) return;
  KeptCopy kept;
  kept.name = fileName_.toUtf8().toStdString();
  kept.file = fileStamp_;
  kept.edited = text->document()->isModified();
  kept.format = FormatName(format_);
  // A named file without changes holds the text itself.
  if (kept.edited || kept.name.empty()) kept.text = PadText().toStdU16String();
  QString failedFile;
  QString reason;
  if (WriteKept(kept, failedFile, reason)) {
    keptDirty_ = false;
    if (keepFailed_) SetStatus(QStringLiteral("Het werkblad wordt weer bewaard."));
    keepFailed_ = false;
    return;
  }
  ReportKeepFailure(failedFile, reason);
}

void Werkblad::ReportKeepFailure(const QString& failedFile, const QString& reason) {
  if (keepFailed_) return;
  keepFailed_ = true;
  SetStatus(QStringLiteral("De tekst kan niet worden bewaard (%1); sla hem op.").arg(reason));
  ShowErrorReport(QStringLiteral("Het werkblad kan niet worden bewaard in %1: %2.\n"
                                 "Sla de tekst op voordat u het programma sluit.")
                      .arg(failedFile, reason));
}

void Werkblad::DiscardKept() {
  text->document()->setModified(false);
  keptDirty_ = true;
  KeepNow();
  // A kept copy that still held the changes would bring them back: it goes instead.
  if (keepFailed_ && keptSlot_.held()) QFile::remove(KeptCopyPath());
}

bool Werkblad::MayEnd() {
  KeepNow();
  const bool modified = text->document()->isModified();
  if (fileName_.isEmpty()) {
    // The kept copy holds a text without a file; only when it cannot is the text at risk.
    if (!keepFailed_ || !modified || PadText().isEmpty()) return true;
    return AskAndSave(QStringLiteral("naamloos"));
  }
  if (!modified) return true;
  switch (AskToSave(QFileInfo(fileName_).fileName())) {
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

bool Werkblad::AskAndSave(const QString& name) {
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

bool Werkblad::MayDiscard() {
  if (!text->document()->isModified() || (fileName_.isEmpty() && text->document()->isEmpty())) {
    return true;
  }
  const QString name =
      fileName_.isEmpty() ? QStringLiteral("naamloos") : QFileInfo(fileName_).fileName();
  return AskAndSave(name);
}

void Werkblad::New() {
  if (!MayDiscard()) return;
  format_ = {};
  recovered_ = false;
  fileStamp_ = {};
  SetFileName({});
  ShowText({}, false);
  SetStatus({});
  KeepNow();
}

void Werkblad::Open() {
  if (!MayDiscard()) return;
  const QString path = Desktop().AskOpenFileName(this, QStringLiteral("Openen"),
                                                 RecentFiles::LastFolder(), kFileTypes);
  if (!path.isEmpty()) OpenFile(path);
}

bool Werkblad::ReadFile(const QString& path, DecodedText& decoded, std::string& bytes) {
  try {
    bytes = ReadWholeFile(FsPath(path));
  } catch (const ZizuError& error) {
    ShowErrorReport(QString::fromUtf8(error.what()));
    return false;
  }
  decoded = DecodeTextFile(bytes);
  if (decoded.binary) {
    // Opened and saved, a file with NUL bytes would become something else: it is left alone.
    ShowErrorReport(
        QStringLiteral("%1: %2").arg(path, JoinedSentences(DecodeNoticeTexts(decoded))));
    return false;
  }
  return true;
}

bool Werkblad::OpenFile(const QString& path) {
  // A file this large keeps the pad busy for a long while and takes a lot of memory: only when
  // the writer wants it.
  const qint64 size = QFileInfo(path).size();
  if (size > LargeFileBytes &&
      !Desktop().AskGoOn(QStringLiteral("\u2018%1\u2019 is %2 MB groot. Toch openen?")
                             .arg(QFileInfo(path).fileName())
                             .arg(size / 1'000'000),
                         QStringLiteral("Openen")))
    return false;
  std::string bytes;
  DecodedText file;
  if (!ReadFile(path, file, bytes)) return false;
  format_ = file.format;
  recovered_ = false;
  fileStamp_ = StampOf(FsPath(path), bytes);
  SetFileName(path);
  ShowText(QString::fromStdU16String(file.text), false);
  SetStatus({});
  SayNotices(file);
  KeepNow();
  NoteFileUsed(path);
  return true;
}

bool Werkblad::Save() {
  if (fileName_.isEmpty()) return SaveAs();
  // A file changed or gone since the last open or save is not written over without a question.
  if (fileStamp_.known) {
    const FileStamp now = StampOfFile(FsPath(fileName_));
    const QString name = QFileInfo(fileName_).fileName();
    QString question;
    QString write;
    if (!now.known && !FileExists(FsPath(fileName_))) {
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
  return SaveTo(fileName_);
}

bool Werkblad::SaveAs() {
  // An unnamed song is offered its first line as name, as the writer would call it.
  const QString suggested =
      fileName_.isEmpty()
          ? RecentFiles::LastFolder() + QLatin1Char('/') +
                QString::fromStdU16String(SuggestedName(PadText().toStdU16String())) +
                QStringLiteral(".txt")
          : fileName_;
  const QString path =
      Desktop().AskSaveFileName(this, QStringLiteral("Opslaan als"), suggested, kFileTypes);
  return !path.isEmpty() && SaveTo(path);
}

bool Werkblad::SaveTo(const QString& path) {
  // A file the pad would not open again is never written: what it cannot hold goes first.
  const int dropped = text->DropUnwritable();
  const EncodedText saved = EncodeTextFile(PadText().toStdU16String(), format_);
  const std::string& bytes = saved.bytes;
  WriteFailure failure;
  if (!SafeWrite(FsPath(path), bytes, failure)) {
    text->document()->setModified(true);
    keptDirty_ = true;
    SetStatus(QStringLiteral("Niet opgeslagen: %1.").arg(FromUtf8(failure.reason)));
    ShowErrorReport(QStringLiteral("Het werkblad kan niet worden opgeslagen als %1: %2.\n"
                                   "De tekst blijft in het werkblad staan.")
                        .arg(path, FromUtf8(failure.reason)));
    return false;
  }
  fileStamp_ = StampOf(FsPath(path), bytes);
  recovered_ = false;
  SetFileName(path);
  text->document()->setModified(false);
  SetStatus(QStringLiteral("Opgeslagen als %1.").arg(QFileInfo(path).fileName()));
  if (saved.utf8Instead) SetStatus(QString::fromStdU16String(EncodeNoticeText(saved)));
  if (dropped != 0) SetStatus(status->text() + QLatin1Char(' ') + PadEdit::DroppedText(dropped));
  format_ = saved.format;
  KeepNow();
  NoteFileUsed(path);
  return true;
}

}  // namespace zizu::ui
