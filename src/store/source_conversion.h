#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zizu {

// The encoded file made from the bytes of a plain source: one line per source line (at least
// one), each HexEncodeLine'd and ended by CR LF. The source is read as ISO 8859-1, unless it is
// valid UTF-8 holding a multi-byte sequence or starting with the UTF-8 byte-order mark; then it is
// read as UTF-8 (the mark dropped). A character above U+00FF throws ConversionError naming
// `name`, the line and the character. `name` is the file name used in messages.
std::string EncodeSource(std::string_view sourceBytes, const std::string& name);

// Converts the plain source `source` into the encoded file `target`, replacing it. Does nothing
// when no file `source` exists. The whole source is read and encoded before the target is touched,
// so a source that cannot be read or converted leaves the old target as it was. Throws IoError or
// ConversionError naming the file. The source is never changed.
void ConvertSourceFile(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace zizu
