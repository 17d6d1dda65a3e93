// The writing pad's kept copy: the text kept while it is typed, brought back on the next start,
// and the other windows' copies as recovered texts.

#include "ui/pad/kept_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <optional>
#include <string>

#include "pad/text_codec.h"
#include "store/errors.h"
#include "store/safe_write.h"
#include "store/text_file.h"
#include "ui/common/file_path.h"
#include "ui/common/guarded.h"
#include "ui/common/message_box.h"
#include "ui/pad/document.h"
#include "ui/pad/editor.h"

namespace zizu::ui {

namespace {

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

// The first line of a text, cut for a menu.
QString Opening(const QString& text) {
  QString line = text.section(QLatin1Char('\n'), 0, 0).simplified();
  constexpr int kMost = 40;
  if (line.size() > kMost) line = line.left(kMost - 1) + QChar(0x2026);
  return line.isEmpty() ? QStringLiteral("(lege regels)") : line;
}

}  // namespace

QString KeptText::StateFolder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || QDir::isRelativePath(state)) {
    state = QDir::homePath() + QStringLiteral("/.local/state");
  }
  return state + QStringLiteral("/zizuzazaduravid");
}

QString KeptText::KeptCopyPath() const {
  return slot_.held() ? ShownPath(slot_.copyPath()) : QString();
}

KeptText::KeptText(PadDocument& document, PadEdit* text, QObject* parent)
    : QObject(parent), document_(document), text_(text), keepTimer_(new QTimer(this)) {
  keepTimer_->setSingleShot(true);
  keepTimer_->setInterval(KeepDelayMs);
  connect(keepTimer_, &QTimer::timeout, this, GuardedSlot(this, &KeptText::KeepNow));
}

void KeptText::TextChanged() {
  dirty_ = true;
  if (!keepTimer_->isActive()) {
    // A very large text is written less often, so that keeping it never slows the typing.
    keepTimer_->start(text_->document()->characterCount() > LargeText ? KeepDelayLargeMs
                                                                      : KeepDelayMs);
  }
}

void KeptText::Restore() {
  KeptCopies found = ClaimKeptCopies(FsPath(StateFolder()), slotError_);
  slot_ = std::move(found.own);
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
                 .arg(ShownPath(copy.path), FromUtf8(ErrorReason(copy.error)));
    ShowKept(kept, hasText);
    emit message(unkept);
  } else {
    ShowKept(kept);
  }
  dirty_ = fromEarlier || document_.recovered();
  if (dirty_) KeepNow();
  if (fromEarlier && !keepFailed_) {
    QFile::remove(StateFolder() + QStringLiteral("/werkblad.txt"));
    QFile::remove(StateFolder() + QStringLiteral("/werkblad.naam"));
  }
  emit recoveredChanged();
  if (!found.unreadable.empty()) {
    emit message(QStringLiteral("Een bewaarde tekst kan niet worden gelezen en blijft staan: %1")
                     .arg(ShownPath(found.unreadable.front())));
  }
  if (!slot_.held()) {
    QTimer::singleShot(0, this, GuardedSlot([this, unkept] {
                         ReportKeepFailure(
                             StateFolder(),
                             FromUtf8(ErrorReason(slotError_ != 0 ? slotError_ : EIO)));
                         if (!unkept.isEmpty()) emit message(unkept);
                       }));
  }
}

bool KeptText::TakeOverEarlierCopy(KeptCopy& kept) {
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

void KeptText::ShowKept(const KeptCopy& kept, bool recovered) {
  const std::filesystem::path name = kept.name;  // the name's bytes as they were kept
  std::string bytes;
  DecodedText file;
  bool readable = !kept.name.empty() && ReadBytes(name, bytes);
  if (readable) file = DecodeTextFile(bytes);
  readable = readable && !file.binary;  // a file that became binary is no text to show
  const FileStamp now = readable ? StampOf(name, bytes) : FileStamp{};
  const RestorePlan plan = PlanRestore(kept, now, readable ? &file.text : nullptr);
  const QString keptText = QString::fromStdU16String(kept.text);
  switch (plan.kind) {
    case RestoreKind::Nothing:
      document_.ShowRestored({}, {}, {}, recovered, {}, false);
      break;
    case RestoreKind::File:
      document_.ShowRestored(name, now, file.format, recovered,
                             QString::fromStdU16String(file.text), false);
      break;
    case RestoreKind::Edits:
      document_.ShowRestored(name, kept.file, ParseFormat(kept.format), recovered, keptText, true);
      break;
    case RestoreKind::Unnamed:
      document_.ShowRestored({}, {}, {}, recovered, keptText, true);
      break;
    case RestoreKind::Recovered:
      document_.ShowRestored({}, {}, ParseFormat(kept.format), true, keptText, true);
      break;
  }
  emit message(FromUtf8(plan.reason));
  if (plan.kind == RestoreKind::File) document_.SayNotices(file);
}

QStringList KeptText::RecoveredTexts() const {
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

bool KeptText::OpenRecovered(int index) {
  if (index < 0 || index >= static_cast<int>(recoveredCopies_.size()) || !document_.MayDiscard()) {
    return false;
  }
  ShowKept(recoveredCopies_[static_cast<std::size_t>(index)].copy);
  dirty_ = true;
  KeepNow();
  // Its copy goes only once this window keeps the text; until then both stay.
  if (!keepFailed_) {
    recoveredCopies_[static_cast<std::size_t>(index)].slot.Remove();
    recoveredCopies_.erase(recoveredCopies_.begin() + index);
    emit recoveredChanged();
  }
  return true;
}

bool KeptText::KeepAsRecovered(QString& reason) {
  int error = 0;
  std::optional<KeptCopySlot> slot = TakeNewKeptSlot(FsPath(StateFolder()), error);
  if (!slot) {
    reason = FromUtf8(ErrorReason(error != 0 ? error : EIO));
    return false;
  }
  KeptCopies::Other other;
  other.copy.name = document_.filePath().native();
  other.copy.file = document_.fileStamp();
  other.copy.edited = true;
  other.copy.format = FormatName(document_.format());
  other.copy.text = document_.PadText().toStdU16String();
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

bool KeptText::WriteKept(const KeptCopy& kept, QString& failedFile, QString& reason) {
  if (!slot_.held()) {
    failedFile = StateFolder();
    reason = FromUtf8(ErrorReason(slotError_ != 0 ? slotError_ : EIO));
    return false;
  }
  WriteFailure failure;
  if (SafeWrite(slot_.copyPath(), EncodeKeptCopy(kept), failure)) return true;
  failedFile = ShownPath(failure.file);
  reason = FromUtf8(failure.reason);
  return false;
}

void KeptText::KeepNow() {
  keepTimer_->stop();
  if (!dirty_) return;
  KeptCopy kept;
  kept.name = document_.filePath().native();
  kept.file = document_.fileStamp();
  kept.edited = text_->document()->isModified();
  kept.format = FormatName(document_.format());
  // A named file without changes holds the text itself.
  if (kept.edited || kept.name.empty()) kept.text = document_.PadText().toStdU16String();
  QString failedFile;
  QString reason;
  if (WriteKept(kept, failedFile, reason)) {
    dirty_ = false;
    if (keepFailed_) emit message(QStringLiteral("Het werkblad wordt weer bewaard."));
    keepFailed_ = false;
    return;
  }
  ReportKeepFailure(failedFile, reason);
}

void KeptText::ReportKeepFailure(const QString& failedFile, const QString& reason) {
  if (keepFailed_) return;
  keepFailed_ = true;
  emit message(QStringLiteral("De tekst kan niet worden bewaard (%1); sla hem op.").arg(reason));
  ShowErrorReport(QStringLiteral("Het werkblad kan niet worden bewaard in %1: %2.\n"
                                 "Sla de tekst op voordat u het programma sluit.")
                      .arg(failedFile, reason));
}

void KeptText::DiscardChanges() {
  text_->document()->setModified(false);
  dirty_ = true;
  KeepNow();
  // A kept copy that still held the changes would bring them back: it goes instead.
  if (keepFailed_ && slot_.held()) QFile::remove(KeptCopyPath());
}

}  // namespace zizu::ui
