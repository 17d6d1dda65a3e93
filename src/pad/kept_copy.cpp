#include "pad/kept_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <system_error>
#include <utility>

#include "pad/file_name.h"
#include "store/code_page.h"
#include "store/errors.h"
#include "store/text_file.h"

namespace zizu {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "zizuzazaduravid werkblad 1\n";
constexpr std::string_view kCopyPrefix = "werkblad-";
constexpr std::string_view kCopySuffix = ".bewaard";
constexpr std::string_view kLockSuffix = ".slot";

// 64-bit FNV-1a. The result is stored in kept copies and compared later, so another hash would
// make older stamps stop matching.
std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    // Without the cast a byte from 0x80 up could be sign-extended and flip the upper bits of the
    // hash too.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::int64_t ModifiedNs(const struct stat& info) {
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

// Writes the length in bytes before the value, so the value may hold newlines or anything else:
// key "naam" with "abc" becomes "naam 3", a newline, "abc" and a newline.
void AppendField(std::string& out, std::string_view key, std::string_view value) {
  out.append(key).append(" ").append(std::to_string(value.size())).append("\n");
  out.append(value).append("\n");
}

// Reads the strict pieces of a kept copy from the front of `in`.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}

  bool Literal(std::string_view text) {
    if (!in_.starts_with(text)) return false;
    in_.remove_prefix(text.size());
    return true;
  }
  // from_chars skips no spaces and takes no plus sign, and a number too large for the type is an
  // error, so only plain digits (or a minus for signed types) pass.
  template <typename Number>
  bool Read(Number& value, int base = 10) {
    const auto [end, error] = std::from_chars(in_.data(), in_.data() + in_.size(), value, base);
    if (error != std::errc() || end == in_.data()) return false;
    in_.remove_prefix(static_cast<std::size_t>(end - in_.data()));
    return true;
  }
  // The inverse of AppendField. The size is checked against what is left before the value is cut
  // out, so a damaged length fails instead of yielding a shortened value.
  bool Field(std::string_view key, std::string& value) {
    std::size_t size = 0;
    if (!Literal(key) || !Literal(" ") || !Read(size) || !Literal("\n") || in_.size() < size) {
      return false;
    }
    value.assign(in_.substr(0, size));
    in_.remove_prefix(size);
    return Literal("\n");
  }
  bool AtEnd() const { return in_.empty(); }

 private:
  // Only a view: the bytes given to the constructor must outlive the Reader.
  std::string_view in_;
};

fs::path SlotPath(const fs::path& folder, int number, std::string_view suffix) {
  std::string name(kCopyPrefix);
  name += std::to_string(number);
  name += suffix;
  return folder / name;
}

// The slot number of a kept copy's file name, 0 when it is none.
int SlotNumber(const std::string& name) {
  if (!name.starts_with(kCopyPrefix) || !name.ends_with(kCopySuffix)) return 0;
  // The prefix ends in "-" and the suffix starts with ".", so they cannot overlap and the length
  // cannot go below zero.
  const std::string_view digits = std::string_view(name).substr(
      kCopyPrefix.size(), name.size() - kCopyPrefix.size() - kCopySuffix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // All of the middle must be a positive number: "werkblad-12.bewaard" gives 12,
  // "werkblad-3x.bewaard" and "werkblad-0.bewaard" give 0.
  return error == std::errc() && end == digits.data() + digits.size() && number > 0 ? number : 0;
}

}  // namespace

// Size and hash come from the bytes passed in, only the time from the disk. When stat fails the
// stamp is still known, with its time left at the default.
FileStamp StampOf(const fs::path& path, std::string_view bytes) {
  FileStamp stamp;
  stamp.known = true;
  stamp.size = bytes.size();
  stamp.hash = Fnv1a(bytes);
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) stamp.modifiedNs = ModifiedNs(info);
  return stamp;
}

// A file that is missing or cannot be read gives a default stamp instead of an exception.
FileStamp StampOfFile(const fs::path& path) {
  try {
    if (!FileExists(path)) return {};
    return StampOf(path, ReadWholeFile(path));
  } catch (const ZizuError&) {
    return {};
  }
}

FileStamp StampOfFileSince(const fs::path& path, const FileStamp& last) {
  struct stat info {};
  if (last.known && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uint64_t>(info.st_size) == last.size &&
      ModifiedNs(info) == last.modifiedNs) {
    return last;
  }
  return StampOfFile(path);
}

std::string EncodeKeptCopy(const KeptCopy& kept) {
  std::string out(kHeader);
  AppendField(out, "naam", kept.name);
  out += "bestand " + std::to_string(kept.file.known ? 1 : 0) + " " +
         std::to_string(kept.file.size) + " " + std::to_string(kept.file.modifiedNs) + " ";
  // A 64-bit value takes at most 16 hex digits. to_chars writes no terminator, so the digits are
  // appended by range.
  char hash[17];
  const auto end = std::to_chars(hash, hash + sizeof hash, kept.file.hash, 16).ptr;
  out.append(hash, end).append("\n");
  out += kept.edited ? "bewerkt 1\n" : "bewerkt 0\n";
  AppendField(out, "vorm", kept.format);
  AppendField(out, "tekst", U16ToUtf8(kept.text));
  return out;
}

// Fills a local copy and moves it out at the end, so `kept` is unchanged when false is returned.
bool DecodeKeptCopy(std::string_view bytes, KeptCopy& kept) {
  Reader in(bytes);
  KeptCopy read;
  int known = 0;
  int edited = 0;
  std::string text;
  // The && chain reads the pieces in the order EncodeKeptCopy writes them and stops at the first
  // mismatch. Bytes left over after the text also make the copy invalid.
  const bool whole = in.Literal(kHeader) && in.Field("naam", read.name) && in.Literal("bestand ") &&
                     in.Read(known) && in.Literal(" ") && in.Read(read.file.size) &&
                     in.Literal(" ") && in.Read(read.file.modifiedNs) && in.Literal(" ") &&
                     in.Read(read.file.hash, 16) && in.Literal("\n") && in.Literal("bewerkt ") &&
                     in.Read(edited) && in.Literal("\n") && in.Field("vorm", read.format) &&
                     in.Field("tekst", text) && in.AtEnd() && (known == 0 || known == 1) &&
                     (edited == 0 || edited == 1) && Utf8ToU16(text, read.text);
  if (!whole) return false;
  read.file.known = known == 1;
  read.edited = edited == 1;
  kept = std::move(read);
  return true;
}

RestorePlan PlanRestore(const KeptCopy& kept, const FileStamp& now, const std::u16string* nowText) {
  if (kept.name.empty()) {
    return {kept.text.empty() ? RestoreKind::Nothing : RestoreKind::Unnamed, {}};
  }
  // A name that is no UTF-8 is said as the pad shows it.
  const std::string file = U16ToUtf8(ShownFileName(fs::path(kept.name).filename().string()));
  if (!kept.edited) {
    if (now.known) return {RestoreKind::File, {}};
    return {RestoreKind::Nothing, "\"" + file + "\" bestaat niet meer of kan niet worden gelezen."};
  }
  if (kept.file.SameContent(now)) return {RestoreKind::Edits, {}};
  // The kept text is no longer a change of what the file holds (or, from the earlier kept copy
  // without a stamp, cannot be known to be one); it comes back on its own so that neither it nor
  // the file is lost, unless the file holds exactly that text now.
  if (now.known && nowText != nullptr && *nowText == kept.text) return {RestoreKind::File, {}};
  return {RestoreKind::Recovered,
          now.known ? "Hersteld: \"" + file +
                          "\" is buiten het werkblad veranderd sinds de tekst werd bewaard; de "
                          "bewaarde tekst staat hier als naamloze tekst."
                    : "Hersteld: \"" + file +
                          "\" bestaat niet meer of kan niet worden gelezen; de bewaarde tekst "
                          "staat hier als naamloze tekst."};
}

// Relies on fd_ starting out negative; otherwise the assignment would close a descriptor this slot
// does not own.
KeptCopySlot::KeptCopySlot(KeptCopySlot&& other) noexcept { *this = std::move(other); }

KeptCopySlot& KeptCopySlot::operator=(KeptCopySlot&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    // Leaves -1 behind, so that only one slot ever closes the descriptor and the lock survives the
    // move.
    fd_ = std::exchange(other.fd_, -1);
    number_ = std::exchange(other.number_, 0);
    copy_ = std::move(other.copy_);
    lock_ = std::move(other.lock_);
  }
  return *this;
}

// Closing the descriptor gives up the lock but leaves both files, so the copy can be claimed again
// later.
KeptCopySlot::~KeptCopySlot() {
  if (fd_ >= 0) close(fd_);
}

// Returns nothing with `error` 0 when the lock is held elsewhere, and nothing with an errno value
// when opening or locking failed.
std::optional<KeptCopySlot> KeptCopySlot::TryTake(const fs::path& folder, int number, int& error) {
  error = 0;
  const fs::path lock = SlotPath(folder, number, kLockSuffix);
  // O_CLOEXEC keeps a started program from inheriting the descriptor and holding the lock on;
  // O_NOFOLLOW refuses a symbolic link in the lock's place.
  const int fd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // errno is read before close, which may change it.
    error = errno == EWOULDBLOCK ? 0 : errno;
    close(fd);
    return std::nullopt;
  }
  KeptCopySlot slot;
  slot.fd_ = fd;
  slot.number_ = number;
  slot.copy_ = SlotPath(folder, number, kCopySuffix);
  slot.lock_ = lock;
  return slot;
}

// Deletes the files while the lock is still held and then lets go. With fd_ at -1 a second call
// does nothing and the destructor closes nothing.
void KeptCopySlot::Remove() {
  if (fd_ < 0) return;
  unlink(copy_.c_str());
  unlink(lock_.c_str());
  close(fd_);
  fd_ = -1;
}

namespace {

// Copy `number`, whose lock cannot be opened for writing (`error`), as it is: nullopt when another
// window holds its lock (which a lock opened for reading still shows), or when it cannot be read
// or holds nothing.
std::optional<KeptCopies::Unkept> ReadUnkept(const fs::path& folder, int number, int error) {
  const fs::path lock = SlotPath(folder, number, kLockSuffix);
  const int fd = open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd >= 0) {
    const bool inUse = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    if (inUse) return std::nullopt;
  }
  KeptCopies::Unkept unkept;
  unkept.path = SlotPath(folder, number, kCopySuffix);
  unkept.error = error;
  try {
    if (!DecodeKeptCopy(ReadWholeFile(unkept.path), unkept.copy)) return std::nullopt;
  } catch (const ZizuError&) {
    return std::nullopt;
  }
  if (unkept.copy.name.empty() && unkept.copy.text.empty()) return std::nullopt;
  struct stat info {};
  if (stat(unkept.path.c_str(), &info) == 0) unkept.keptNs = ModifiedNs(info);
  return unkept;
}

// A new slot in `own`: the first number not in `used` whose lock is free; `error` when a lock
// cannot be tried.
void TakeUnusedSlot(const fs::path& folder, const std::vector<int>& used, KeptCopySlot& own,
                    int& error) {
  constexpr int kMostWindows = 1000;
  for (int number = 1; number <= kMostWindows && !own.held(); ++number) {
    if (std::find(used.begin(), used.end(), number) != used.end()) continue;
    int lockError = 0;
    std::optional<KeptCopySlot> slot = KeptCopySlot::TryTake(folder, number, lockError);
    if (slot) {
      own = std::move(*slot);
    } else if (lockError != 0) {
      error = lockError;
      return;
    }
  }
}

}  // namespace

KeptCopies ClaimKeptCopies(const fs::path& folder, int& error) {
  KeptCopies found;
  error = 0;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = ec.value();
    return found;
  }
  std::vector<int> numbers;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (const int number = SlotNumber(entry.path().filename().string())) {
      numbers.push_back(number);
    }
  }
  std::sort(numbers.begin(), numbers.end());
  std::vector<KeptCopies::Other> free;
  for (const int number : numbers) {
    int lockError = 0;
    std::optional<KeptCopySlot> slot = KeptCopySlot::TryTake(folder, number, lockError);
    if (!slot && lockError != 0) {
      if (std::optional<KeptCopies::Unkept> unkept = ReadUnkept(folder, number, lockError)) {
        found.unkept.push_back(std::move(*unkept));
      }
      continue;
    }
    if (!slot) continue;  // another window's
    KeptCopies::Other other;
    std::string bytes;
    try {
      bytes = ReadWholeFile(slot->copyPath());
    } catch (const ZizuError&) {
      found.unreadable.push_back(slot->copyPath());
      continue;
    }
    if (!DecodeKeptCopy(bytes, other.copy)) {
      found.unreadable.push_back(slot->copyPath());
      continue;
    }
    if (other.copy.name.empty() && other.copy.text.empty()) {
      slot->Remove();  // an empty pad leaves nothing to bring back
      continue;
    }
    struct stat info {};
    if (stat(slot->copyPath().c_str(), &info) == 0) other.keptNs = ModifiedNs(info);
    other.slot = std::move(*slot);
    free.push_back(std::move(other));
  }
  // The newest free copy is this window's; the rest are listed as recovered texts.
  std::stable_sort(free.begin(), free.end(),
                   [](const auto& a, const auto& b) { return a.keptNs > b.keptNs; });
  if (!free.empty()) {
    found.own = std::move(free.front().slot);
    found.ownCopy = std::move(free.front().copy);
    free.erase(free.begin());
  } else {
    TakeUnusedSlot(folder, numbers, found.own, error);
  }
  found.others = std::move(free);
  std::stable_sort(found.unkept.begin(), found.unkept.end(),
                   [](const auto& a, const auto& b) { return a.keptNs > b.keptNs; });
  return found;
}

std::optional<KeptCopySlot> TakeNewKeptSlot(const fs::path& folder, int& error) {
  error = 0;
  constexpr int kMostWindows = 1000;
  for (int number = 1; number <= kMostWindows; ++number) {
    std::error_code ec;
    if (fs::exists(folder / ("werkblad-" + std::to_string(number) + ".bewaard"), ec)) continue;
    std::optional<KeptCopySlot> slot = KeptCopySlot::TryTake(folder, number, error);
    if (slot) return slot;
    if (error != 0) return std::nullopt;
  }
  error = EMFILE;
  return std::nullopt;
}

}  // namespace zizu
