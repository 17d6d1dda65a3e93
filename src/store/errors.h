#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace zizu {

// How every message and error names a place in a data file: the file's name without its folder,
// in double quotes, followed by ", regel N" when `line` is above 0 ("woordenboek.wbx", regel 3).
inline std::string FilePlace(const std::filesystem::path& file, long line = 0) {
  std::string place = "\"";
  place += file.filename().string();
  place += '"';
  if (line > 0) {
    place += ", regel ";
    place += std::to_string(line);
  }
  return place;
}

// How a message names the plain source behind a line of an encoded file made from it at this
// start, whose lines are the source's lines: " (rijmwoorden.txt, regel 12)" after the encoded
// file's place; "" when `source` is empty (the encoded file was not made at this start).
inline std::string SourcePlace(const std::filesystem::path& source, long line) {
  if (source.empty()) return {};
  return " (" + source.filename().string() + ", regel " + std::to_string(line) + ")";
}

// A failure the user must be told about. what() is a Dutch sentence in UTF-8 that names the file
// by FilePlace, with the line where there is one. File() is the path of that file as the failing
// operation was given it (with its folder when it was given one; empty when no file is
// concerned); Line() is the 1-based line, 0 for none.
class ZizuError : public std::runtime_error {
 public:
  explicit ZizuError(const std::string& message, const std::filesystem::path& file = {},
                     long line = 0)
      : std::runtime_error(message), file_(file.string()), line_(line) {}

  const std::string& File() const { return file_; }
  long Line() const { return line_; }

 private:
  std::string file_;
  long line_;
};

// A file could not be found as a file, opened, read, created or written. Reason() is why, as a
// Dutch phrase without a full stop ("het is een map"), when the thrower gave one.
class IoError : public ZizuError {
 public:
  using ZizuError::ZizuError;
  IoError(const std::string& message, const std::filesystem::path& file, std::string reason)
      : ZizuError(message, file), reason_(std::move(reason)) {}

  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// An encoded pair that is not two hexadecimal digits.
class ConversionError : public ZizuError {
 public:
  using ZizuError::ZizuError;
};

}  // namespace zizu
