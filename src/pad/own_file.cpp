#include "pad/own_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

#include "store/errors.h"
#include "store/safe_write.h"
#include "store/text_file.h"

namespace zizu {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How long a change waits for another writer's lock before it gives up: another writer holds it
// for one read and one write of a small file.
constexpr auto kLockPatience = std::chrono::seconds(3);

std::int64_t Nanoseconds(const struct timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// An exclusive lock on the lock file beside an own file, held while it lives.
class OwnFileLock {
 public:
  explicit OwnFileLock(const std::filesystem::path& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd_ < 0) {
      error_ = errno;
      return;
    }
    const auto until = std::chrono::steady_clock::now() + kLockPatience;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= until) {
        error_ = errno == EWOULDBLOCK ? EBUSY : errno;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    held_ = true;
  }
  OwnFileLock(const OwnFileLock&) = delete;
  OwnFileLock& operator=(const OwnFileLock&) = delete;
  ~OwnFileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  }

  bool held() const { return held_; }
  int error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
  bool held_ = false;
};

std::string Joined(const OwnFileRead& file) {
  std::string_view fileEnd = "\n";
  for (const OwnLine& line : file.lines) {
    if (!line.end.empty()) {
      fileEnd = line.end;
      break;
    }
  }
  std::string bytes(file.byteOrderMark ? kByteOrderMark : std::string_view());
  for (const OwnLine& line : file.lines) {
    bytes += line.bytes;
    bytes += line.end.empty() ? fileEnd : std::string_view(line.end);
  }
  return bytes;
}

}  // namespace

OwnFileStamp StampOf(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {};
  return {true,
          static_cast<std::uint64_t>(status.st_dev),
          static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::int64_t>(status.st_size),
          Nanoseconds(status.st_mtim),
          Nanoseconds(status.st_ctim)};
}

OwnFileRead SplitOwnFile(std::string_view bytes) {
  OwnFileRead file;
  if (bytes.starts_with(kByteOrderMark)) {
    file.byteOrderMark = true;
    bytes.remove_prefix(kByteOrderMark.size());
  }
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    std::size_t next = end;
    if (end < bytes.size()) next += bytes.substr(end, 2) == "\r\n" ? 2 : 1;
    file.lines.push_back({std::string(bytes.substr(start, end - start)),
                          std::string(bytes.substr(end, next - end))});
    start = next;
  }
  return file;
}

OwnFileRead ReadOwnFile(const std::filesystem::path& path, std::string_view what) {
  const OwnFileStamp stamp = StampOf(path);
  // Whatever stands at the path is read, so that a folder, a pipe or a device there is named;
  // only nothing (or a link to nothing, which a write creates) is an empty file.
  if (!stamp.exists) return {};
  try {
    OwnFileRead file = SplitOwnFile(ReadWholeFile(path));
    file.stamp = stamp;
    return file;
  } catch (const IoError& e) {
    OwnFileRead file;
    file.unreadable = true;
    file.stamp = stamp;
    file.problem = std::string(what) + " in " + path.string() + " kunnen niet worden gelezen (" +
                   (e.Reason().empty() ? std::string(e.what()) : e.Reason()) +
                   ") en worden niet gebruikt.";
    return file;
  }
}

std::string SkippedLinesProblem(std::string_view what, const std::filesystem::path& path,
                                long first, long skipped, std::string_view reason) {
  if (skipped == 0) return {};
  std::string problem = std::string(what) + " in " + path.string() + ", regel " +
                        std::to_string(first) + ": " + std::string(reason) +
                        "; die regel wordt overgeslagen";
  if (skipped > 1) problem += ", net als " + std::to_string(skipped - 1) + " andere";
  return problem + ".";
}

std::string ChangeOwnFile(const std::filesystem::path& path, std::string_view what,
                          std::string_view failed,
                          const std::function<bool(std::vector<OwnLine>&)>& change,
                          OwnFileRead& read) {
  const auto failure = [&failed](const std::filesystem::path& file, const std::string& reason) {
    return std::string(failed) + " in " + file.string() + ": " + reason + ".";
  };
  if (path.empty()) return failure(path, ErrorReason(ENOENT));
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  const std::filesystem::path lockPath = path.string() + ".lock";
  const OwnFileLock lock(lockPath);
  if (!lock.held()) {
    read = ReadOwnFile(path, what);
    if (lock.error() == EBUSY) {
      return failure(path, "een ander venster of programma schrijft het nog; probeer het opnieuw");
    }
    return failure(lockPath, ErrorReason(lock.error()));
  }
  read = ReadOwnFile(path, what);
  if (read.unreadable) return read.problem;
  OwnFileRead changed = read;
  if (!change(changed.lines)) return {};
  WriteFailure written;
  if (!SafeWrite(path, Joined(changed), written)) return failure(written.file, written.reason);
  read = std::move(changed);
  read.stamp = StampOf(path);
  return {};
}

bool PutKeyedLine(std::vector<OwnLine>& lines, std::u16string_view key, const OwnLine& given,
                  const OwnLineKey& keyOf) {
  std::vector<OwnLine> kept;
  kept.reserve(lines.size() + 1);
  bool placed = false;
  for (OwnLine& line : lines) {
    if (keyOf(line) != key) {
      kept.push_back(std::move(line));
    } else if (!placed) {
      kept.push_back(given);
      placed = true;
    }
  }
  lines = std::move(kept);
  if (!placed) lines.push_back(given);
  return true;
}

bool RemoveKeyedLines(std::vector<OwnLine>& lines, std::u16string_view key,
                      const OwnLineKey& keyOf) {
  return std::erase_if(lines, [&](const OwnLine& line) { return keyOf(line) == key; }) > 0;
}

}  // namespace zizu
