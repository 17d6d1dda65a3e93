#include "store/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace zizu {

namespace {

namespace fs = std::filesystem;

// Links followed before giving up, as the system does (ELOOP).
constexpr int kMaxLinks = 40;
// Of a very long file name, the temporary file's name keeps this much, to stay within NAME_MAX.
constexpr std::size_t kTemporaryNameRoom = 200;

bool Fail(WriteFailure& failure, const fs::path& file, int error) {
  failure.file = file;
  failure.reason = ErrorReason(error);
  return false;
}

// The file `path` stands for once every symbolic link on it is followed; false with the error
// number when a link cannot be read or the chain is too long.
bool FollowLinks(fs::path path, fs::path& target, int& error) {
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      target = path;
      return true;
    }
    std::vector<char> link(static_cast<std::size_t>(std::max<off_t>(info.st_size, 255)) + 1);
    const ssize_t length = readlink(path.c_str(), link.data(), link.size());
    if (length < 0) {
      error = errno;
      return false;
    }
    const fs::path next(std::string(link.data(), static_cast<std::size_t>(length)));
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  error = ELOOP;
  return false;
}

// The permissions a new file gets: read and write as far as the umask allows. Read from the
// process's status rather than by setting the umask, which another thread may depend on.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      return static_cast<mode_t>(0666 & ~std::strtoul(line.c_str() + 6, nullptr, 8));
    }
  }
  return 0644;
}

bool WriteAll(int fd, std::string_view bytes, int& error) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), std::min<std::size_t>(bytes.size(), 1 << 20));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = written < 0 ? errno : EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself last: the folder's entry is flushed too. A folder that cannot be
// flushed (some file systems refuse) does not fail the write, which is complete by then.
void FlushFolder(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Gives the new file `fd` every extended attribute of `path` (an ACL is one); false when one of
// them cannot be read or given (another user's ACL, say).
bool CopyAttributes(const fs::path& path, int fd) {
  const ssize_t size = listxattr(path.c_str(), nullptr, 0);
  if (size == 0 || (size < 0 && (errno == ENOTSUP || errno == ENOSYS))) return true;
  if (size < 0) return false;
  std::vector<char> names(static_cast<std::size_t>(size));
  const ssize_t listed = listxattr(path.c_str(), names.data(), names.size());
  if (listed < 0) return false;
  std::vector<char> value;
  for (std::size_t at = 0; at < static_cast<std::size_t>(listed);) {
    const char* name = names.data() + at;
    at += std::strlen(name) + 1;
    const ssize_t length = getxattr(path.c_str(), name, nullptr, 0);
    if (length < 0) return false;
    value.resize(static_cast<std::size_t>(length));
    const ssize_t got = getxattr(path.c_str(), name, value.data(), value.size());
    if (got < 0 || fsetxattr(fd, name, value.data(), static_cast<std::size_t>(got), 0) != 0) {
      return false;
    }
  }
  return true;
}

// Copies the whole content of `from` into `to` (both open, `to` empty); false with the error.
bool CopyContent(int from, int to, int& error) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t got = read(from, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      return false;
    }
    if (got == 0) return true;
    if (!WriteAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(got)), error)) {
      return false;
    }
  }
}

// Writes `bytes` over the content of the open file `fd` from its start and cuts it there, then
// flushes it; false with the error.
bool Overwrite(int fd, std::string_view bytes, int& error) {
  if (lseek(fd, 0, SEEK_SET) != 0 || !WriteAll(fd, bytes, error)) {
    if (error == 0) error = errno;
    return false;
  }
  if (ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || fsync(fd) != 0) {
    error = errno;
    return false;
  }
  return true;
}

// The write into the existing file, for a file a new one could not stand in for: the old content
// first goes into `backup` (open, empty, beside the target) and is flushed; then the target is
// written and flushed; the backup goes once that is done. Should the target's write fail, its
// old content is written back from the backup; where even that fails, the backup stays.
bool WriteInPlace(const fs::path& target, int backup, const std::string& backupPath,
                  std::string_view bytes, WriteFailure& failure) {
  int error = 0;
  const int old = open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (old < 0) return Fail(failure, target, errno);
  const bool copied = CopyContent(old, backup, error) && fsync(backup) == 0;
  if (!copied && error == 0) error = errno;
  close(old);
  if (!copied) {
    close(backup);
    unlink(backupPath.c_str());
    return Fail(failure, fs::path(backupPath).parent_path(), error);
  }
  const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    close(backup);
    unlink(backupPath.c_str());
    return Fail(failure, target, error);
  }
  if (!Overwrite(fd, bytes, error)) {
    // The old content back; the backup stays unless that succeeds.
    int ignored = 0;
    bool restored = ftruncate(fd, 0) == 0 && lseek(backup, 0, SEEK_SET) == 0;
    restored = restored && lseek(fd, 0, SEEK_SET) == 0 && CopyContent(backup, fd, ignored) &&
               fsync(fd) == 0;
    close(fd);
    close(backup);
    if (restored) unlink(backupPath.c_str());
    return Fail(failure, target, error);
  }
  const bool closed = close(fd) == 0;
  if (!closed) error = errno;
  close(backup);
  if (!closed) return Fail(failure, target, error);
  unlink(backupPath.c_str());
  return true;
}

}  // namespace

std::string ErrorReason(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "de schijf is vol";
    case EACCES:
    case EPERM:
      return "geen toestemming";
    case EROFS:
      return "de schijf is alleen-lezen";
    case EFBIG:
      return "het bestand wordt te groot";
    case EIO:
      return "een schrijffout op de schijf";
    case ENOENT:
      return "de map bestaat niet";
    case ENOTDIR:
      return "een deel van het pad is geen map";
    case EISDIR:
      return "het is een map";
    case ENAMETOOLONG:
      return "de naam is te lang";
    case ELOOP:
      return "te veel symbolische koppelingen na elkaar";
    case EMFILE:
    case ENFILE:
      return "te veel geopende bestanden";
    case ETXTBSY:
    case EBUSY:
      return "het bestand is in gebruik";
    default:
      // The program sets no locale after its start, which is what makes strerror unsafe.
      return std::string("systeemfout ") + std::to_string(error) + " (" +
             std::strerror(error) +  // NOLINT(concurrency-mt-unsafe)
             ")";
  }
}

bool SafeWrite(const fs::path& path, std::string_view bytes, WriteFailure& failure) {
  return SafeWriteFrom(
      path, [bytes](const std::function<void(std::string_view)>& write) { write(bytes); }, failure);
}

bool SafeWriteFrom(const fs::path& path, const ByteProducer& produce, WriteFailure& failure) {
  fs::path target;
  int error = 0;
  if (!FollowLinks(path, target, error)) return Fail(failure, path, error);

  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return Fail(failure, target, errno);
  if (exists && S_ISDIR(old.st_mode)) return Fail(failure, target, EISDIR);
  if (exists && !S_ISREG(old.st_mode)) {
    failure.file = target;
    failure.reason = "het is geen gewoon bestand";
    return false;
  }
  // A file the user may not write is refused before anything is made beside it.
  if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    return Fail(failure, target, errno);
  }

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // Appended piece by piece: gcc 12 at -O3 warns wrongly (-Wrestrict) on "literal" + string.
  std::string name = ".";
  name += target.filename().string().substr(0, kTemporaryNameRoom);
  name += ".XXXXXX";
  std::string temporary = (folder / name).string();
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Fail(failure, folder, errno);

  const auto abandon = [&](int why) {
    close(fd);
    unlink(temporary.c_str());
    return Fail(failure, target, why);
  };
  if (fchmod(fd, exists ? (old.st_mode & 07777) : NewFileMode()) != 0) return abandon(errno);
  // A file of someone else's (saved by root, say) stays theirs where the system allows it.
  if (exists && (old.st_uid != geteuid() || old.st_gid != getegid())) {
    [[maybe_unused]] const int ignored = fchown(fd, old.st_uid, old.st_gid);
  }
  // Where a new file cannot be all the old one was (another user's or group's file, one with
  // more than one name, an ACL or other extended attributes it cannot be given), the old file
  // itself is written, with a copy of its content beside it until the new content is on the disk.
  // Such a file is a writer's own (a poem, a list of theirs): its new content is gathered first.
  if (exists) {
    struct stat made {};
    const bool sameOwner =
        fstat(fd, &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid;
    if (!sameOwner || old.st_nlink > 1 || !CopyAttributes(target, fd)) {
      std::string bytes;
      try {
        produce([&](std::string_view part) { bytes.append(part); });
      } catch (...) {
        close(fd);
        unlink(temporary.c_str());
        throw;
      }
      return WriteInPlace(target, fd, temporary, bytes, failure);
    }
  }
  try {
    produce([&](std::string_view bytes) {
      if (error == 0 && !WriteAll(fd, bytes, error) && error == 0) error = EIO;
    });
  } catch (...) {
    close(fd);
    unlink(temporary.c_str());
    throw;
  }
  if (error != 0) return abandon(error);
  if (fsync(fd) != 0) return abandon(errno);
  if (close(fd) != 0) {
    error = errno;
    unlink(temporary.c_str());
    return Fail(failure, target, error);
  }
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    error = errno;
    unlink(temporary.c_str());
    return Fail(failure, target, error);
  }
  FlushFolder(folder);
  return true;
}

}  // namespace zizu
