#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zizu {

// What the pad knows of a file as it last opened or saved it. Two stamps are the same file
// content when both are known and their sizes and hashes agree (a file touched without a change
// keeps its content; the time is kept for the reader of the kept copy).
struct FileStamp {
  bool known = false;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;  // modification time, nanoseconds since the epoch
  std::uint64_t hash = 0;       // FNV-1a of the bytes

  bool SameContent(const FileStamp& other) const {
    return known && other.known && size == other.size && hash == other.hash;
  }
};

// The stamp of `bytes` just read from or written to `path` (its time from the file system).
FileStamp StampOf(const std::filesystem::path& path, std::string_view bytes);
// The stamp of the file at `path` as it is now; not known when it cannot be read.
FileStamp StampOfFile(const std::filesystem::path& path);
// The same, read only when its size or time differs from `last`'s (`last` otherwise): cheap
// enough to ask whenever the pad gets the focus.
FileStamp StampOfFileSince(const std::filesystem::path& path, const FileStamp& last);

// A window's kept copy: the pad's text with the name of its file and what was known of that file,
// in one file, so that they are always written and read together.
struct KeptCopy {
  std::string name;     // the file's path, empty for a text without a file
  FileStamp file;       // the file at the last open or save
  bool edited = false;  // the text holds changes the file does not
  std::string format;   // how the file is written (encoding and line ends), as the pad names it
  std::u16string text;  // the text; empty for a named file without changes (the file holds it)
};

// The kept copy as its file holds it, and back. Decoding is strict: false for anything that is
// not a whole kept copy.
std::string EncodeKeptCopy(const KeptCopy& kept);
bool DecodeKeptCopy(std::string_view bytes, KeptCopy& kept);

// What a start makes of a kept copy, given the named file as it is now.
enum class RestoreKind {
  Nothing,    // no text and no file: an empty pad
  File,       // the named file as it is (no kept changes)
  Edits,      // the kept text as unsaved changes of the unchanged file
  Unnamed,    // the kept text of a text without a file
  Recovered,  // the kept text, unnamed, because its file changed or is gone since
};
struct RestorePlan {
  RestoreKind kind = RestoreKind::Nothing;
  // Why a text is recovered, for the pad's status line.
  std::string reason;
};
// `now` is the named file's stamp at this start; `nowText` its text as the pad reads it, looked at
// only when the file changed since the copy was kept (or the copy, from the earlier form, knows no
// stamp): a file that holds exactly the kept text is opened as the file.
RestorePlan PlanRestore(const KeptCopy& kept, const FileStamp& now,
                        const std::u16string* nowText = nullptr);

// A kept copy's place and its lock: copy `werkblad-N.bewaard`, lock `werkblad-N.slot`, both in
// the state folder. The lock is held (flock) for as long as the object lives, so a second window
// of the program (or a second program) never takes a copy that is in use.
class KeptCopySlot {
 public:
  KeptCopySlot() = default;
  KeptCopySlot(KeptCopySlot&& other) noexcept;
  KeptCopySlot& operator=(KeptCopySlot&& other) noexcept;
  KeptCopySlot(const KeptCopySlot&) = delete;
  KeptCopySlot& operator=(const KeptCopySlot&) = delete;
  ~KeptCopySlot();

  // Takes slot `number` in `folder` when its lock is free; nullopt when it is in use or the lock
  // cannot be made (`error` then holds the error number, 0 for a lock in use).
  static std::optional<KeptCopySlot> TryTake(const std::filesystem::path& folder, int number,
                                             int& error);

  bool held() const { return fd_ >= 0; }
  int number() const { return number_; }
  const std::filesystem::path& copyPath() const { return copy_; }
  // Removes the copy and its lock file; the slot is then free and empty.
  void Remove();

 private:
  int fd_ = -1;
  int number_ = 0;
  std::filesystem::path copy_;
  std::filesystem::path lock_;
};

// The kept copies a start finds: this window's own slot (the newest free copy, or a new slot),
// and the other free copies, held too so that no other window shows them, as recovered texts.
struct KeptCopies {
  KeptCopySlot own;
  std::optional<KeptCopy> ownCopy;  // what the own slot held, if anything readable
  struct Other {
    KeptCopySlot slot;
    KeptCopy copy;
    std::int64_t keptNs = 0;  // when it was written
  };
  std::vector<Other> others;
  // A copy that could not be read (not a kept copy), left where it is, by path.
  std::vector<std::filesystem::path> unreadable;
  // Copies no window holds whose lock cannot be opened for writing (a folder that became
  // read-only, say): shown, though they cannot be kept there. Newest first.
  struct Unkept {
    std::filesystem::path path;
    KeptCopy copy;
    int error = 0;  // why its lock cannot be opened
    std::int64_t keptNs = 0;
  };
  std::vector<Unkept> unkept;
};

// Claims the kept copies in `folder` (created when missing). Free copies without text or file are
// removed. `error` gets the error number when the folder or a lock cannot be made; `own` is then
// not held and the pad cannot keep its text.
KeptCopies ClaimKeptCopies(const std::filesystem::path& folder, int& error);

// A new empty slot in `folder` besides those in use: the first number without a copy whose lock
// is free. nullopt (with `error`) when none can be made.
std::optional<KeptCopySlot> TakeNewKeptSlot(const std::filesystem::path& folder, int& error);

}  // namespace zizu
