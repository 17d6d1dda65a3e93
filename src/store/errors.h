#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace zizu {

// A failure the user must be told about. what() is a Dutch sentence in UTF-8 that names the
// file and, where there is one, the line; file() and line() give them separately (line 0: none).
class ZizuError : public std::runtime_error {
 public:
  explicit ZizuError(const std::string& message, std::string file = {}, long line = 0)
      : std::runtime_error(message), file_(std::move(file)), line_(line) {}

  const std::string& file() const { return file_; }
  long line() const { return line_; }

 private:
  std::string file_;
  long line_;
};

// A file could not be found as a file, opened, read, created or written.
class IoError : public ZizuError {
 public:
  using ZizuError::ZizuError;
};

// Text that cannot be converted: an encoded pair that is not two hexadecimal digits, or a
// character of a source that the 8-bit store cannot hold.
class ConversionError : public ZizuError {
 public:
  using ZizuError::ZizuError;
};

}  // namespace zizu
