/*
 * Reads a whole text from a file or standard input and hands the bytes to DecodeTextFile. Both
 * readers work in chunks of kChunk bytes and add them through Append, which keeps the size limit,
 * and every failure leaves through Fail as an IoError. An empty path stands for standard input, in
 * the choice of reader as well as in the messages.
 */
#include "cli/text_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "pad/text_codec.h"
#include "store/errors.h"
#include "store/text_file.h"

namespace zizu {
namespace {

constexpr std::size_t kChunk = 65536;

// How messages name what is read: the path as the user gave it, or standard input.
std::string InputName(const std::filesystem::path& path) {
  return path.empty() ? "De standaardinvoer" : "Het bestand \"" + path.string() + "\"";
}

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& what) {
  throw IoError(InputName(path) + " " + what + ".", path);
}

// Adds `chunk` to `bytes`, refusing input beyond kMaxTextInput.
void Append(const std::filesystem::path& path, std::string& bytes, std::string_view chunk) {
  // Compares with the room left instead of adding the sizes; `bytes` never exceeds the limit, so
  // the subtraction cannot wrap.
  if (chunk.size() > kMaxTextInput - bytes.size()) {
    Fail(path, "is groter dan " + std::to_string(kMaxTextInput / (1024 * 1024)) +
                   " MB; zizu leest hoogstens zoveel tekst");
  }
  bytes.append(chunk);
}

std::string ReadStream(std::istream& in) {
  std::string bytes;
  char chunk[kChunk];
  // The last chunk is usually short: read() then reports failure, yet gcount() still tells how
  // many bytes arrived. Without that second test the end of the text would be lost.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    Append({}, bytes, std::string_view(chunk, static_cast<std::size_t>(in.gcount())));
  }
  if (in.bad()) Fail({}, "kan niet worden gelezen");
  return bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(path, "kan niet worden geopend: " + ReasonOf(errno));
  // Closes the descriptor on every way out, including the exceptions Fail throws.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  // Opening a folder read-only succeeds, so it is refused here. When fstat itself fails, reading
  // is still tried.
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    Fail(path, "kan niet worden gelezen: " + ReasonOf(EISDIR));
  }
  std::string bytes;
  char chunk[kChunk];
  for (;;) {
    const ssize_t count = ::read(fd, chunk, sizeof chunk);
    if (count == 0) break;
    if (count < 0) {
      // A signal interrupted the read before any byte came; try again.
      if (errno == EINTR) continue;
      Fail(path, "kan niet worden gelezen: " + ReasonOf(errno));
    }
    Append(path, bytes, std::string_view(chunk, static_cast<std::size_t>(count)));
  }
  return bytes;
}

}  // namespace

std::u16string ReadTextInput(const std::filesystem::path& path, std::istream& in) {
  return DecodeTextFile(path.empty() ? ReadStream(in) : ReadFile(path)).text;
}

}  // namespace zizu
