#pragma once

#include <QString>
#include <QtGlobal>
#include <filesystem>
#include <string>

#include "pad/text_codec.h"

namespace zizu::ui {

// Reads `path` for opening in the pad: its bytes and their text. False (with an error report
// naming the file) when it cannot be read or is no text: opened and saved, a file with NUL bytes
// would become something else, so it is left alone.
bool ReadPadFile(const std::filesystem::path& path, DecodedText& decoded, std::string& bytes);
// Whether `path` is to be opened: a file over `largeBytes` keeps the pad busy for a long while and
// takes a lot of memory, so only when the writer answers "Openen" to "‘x.txt’ is 104 MB groot.
// Toch openen?".
bool MayOpenSize(const std::filesystem::path& path, qint64 largeBytes);
// What of `file` cannot come back as it was, in sentences; empty when all can.
QString DecodeNotices(const DecodedText& file);

}  // namespace zizu::ui
