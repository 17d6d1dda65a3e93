#include "store/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "store/errors.h"
#include "store/safe_write.h"

namespace zizu {

std::string ReasonOf(int error) {
  switch (error) {
    case ENOENT:
      return "het bestand bestaat niet";
    case EACCES:
    case EPERM:
      return "geen toegang";
    case EISDIR:
      return "het is een map";
    case ENOSPC:
      return "de schijf is vol";
    case EROFS:
      return "de schijf is alleen-lezen";
    default:
      return ErrorReason(error);
  }
}

namespace {

std::string Reason(int error) { return ReasonOf(error); }

[[noreturn]] void Fail(const std::filesystem::path& path, const char* action,
                       const std::string& reason) {
  throw IoError(
      "Het bestand " + FilePlace(path) + " kan niet worden " + action + ": " + reason + ".", path,
      reason);
}

// Refuses what is there but is no regular file.
[[noreturn]] void FailNotAFile(const std::filesystem::path& path, const struct stat& status) {
  Fail(path, "gelezen", S_ISDIR(status.st_mode) ? Reason(EISDIR) : "het is geen gewoon bestand");
}

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closes now, so that a failing close can be reported; returns 0 or the error number.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

}  // namespace

bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

namespace {

// Opens the regular file `path` for reading, refusing what is no regular file; throws IoError.
FileDescriptor OpenRegularFile(const std::filesystem::path& path, struct stat& status) {
  // A folder, pipe or device is refused before it is opened: opening one may wait or act.
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) FailNotAFile(path, status);
  // O_NONBLOCK keeps a FIFO in the folder from hanging the open; it changes nothing for files.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) Fail(path, "geopend", Reason(errno));
  // Checked again on what was opened, in case the name changed in between.
  if (::fstat(file.Get(), &status) != 0) Fail(path, "gelezen", Reason(errno));
  if (!S_ISREG(status.st_mode)) FailNotAFile(path, status);
  return file;
}

// Reads `file` to its end in chunks, calling `take` with each.
template <class Take>
void ReadChunks(const std::filesystem::path& path, const FileDescriptor& file, Take take) {
  char chunk[65536];
  for (;;) {
    const ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      Fail(path, "gelezen", Reason(errno));
    }
    take(std::string_view(chunk, static_cast<std::size_t>(count)));
  }
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
  struct stat status {};
  const FileDescriptor file = OpenRegularFile(path, status);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  ReadChunks(path, file, [&bytes](std::string_view chunk) { bytes.append(chunk); });
  return bytes;
}

void ReadFileInChunks(const std::filesystem::path& path,
                      const std::function<void(std::string_view)>& take) {
  struct stat status {};
  const FileDescriptor file = OpenRegularFile(path, status);
  ReadChunks(path, file, take);
}

std::string ReadFileStart(const std::filesystem::path& path, std::size_t size) {
  struct stat status {};
  const FileDescriptor file = OpenRegularFile(path, status);
  std::string bytes(size, '\0');
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t count = ::read(file.Get(), bytes.data() + filled, size - filled);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      Fail(path, "gelezen", Reason(errno));
    }
    filled += static_cast<std::size_t>(count);
  }
  bytes.resize(filled);
  return bytes;
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  WriteFileFrom(path,
                [bytes](const std::function<void(std::string_view)>& write) { write(bytes); });
}

void WriteFileFrom(
    const std::filesystem::path& path,
    const std::function<void(const std::function<void(std::string_view)>&)>& produce) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) Fail(path, "geschreven", Reason(EISDIR));
    // A link (symbolic, or a second name of a file elsewhere) is replaced, not written through.
    const bool link = S_ISLNK(status.st_mode) || (S_ISREG(status.st_mode) && status.st_nlink > 1);
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
      Fail(path, "geschreven", "het is geen gewoon bestand");
    }
    if (link && ::unlink(path.c_str()) != 0) Fail(path, "vervangen", Reason(errno));
  }
  // Written whole or not at all: a full disk or a crash never leaves half an encoded file that
  // a later start would take for a good one.
  WriteFailure failure;
  if (!SafeWriteFrom(path, produce, failure)) Fail(path, "geschreven", failure.reason);
}

}  // namespace zizu
