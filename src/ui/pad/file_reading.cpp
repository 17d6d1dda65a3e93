// Reading the writing pad's files.

#include "ui/pad/file_reading.h"

#include <QStringList>
#include <cstdint>
#include <system_error>
#include <vector>

#include "store/errors.h"
#include "store/text_file.h"
#include "ui/common/desktop_services.h"
#include "ui/common/file_path.h"
#include "ui/common/message_box.h"

namespace zizu::ui {

QString DecodeNotices(const DecodedText& file) {
  QStringList joined;
  for (const std::u16string& sentence : DecodeNoticeTexts(file))
    joined << QString::fromStdU16String(sentence);
  return joined.join(QLatin1Char(' '));
}

bool ReadPadFile(const std::filesystem::path& path, DecodedText& decoded, std::string& bytes) {
  try {
    bytes = ReadWholeFile(path);
  } catch (const ZizuError& error) {
    ShowErrorReport(ToQString(ShownFileName(error.what())));  // the path's bytes as it shows them
    return false;
  }
  decoded = DecodeTextFile(bytes);
  if (decoded.binary) {
    ShowErrorReport(QStringLiteral("%1: %2").arg(ShownPath(path), DecodeNotices(decoded)));
    return false;
  }
  return true;
}

bool MayOpenSize(const std::filesystem::path& path, qint64 largeBytes) {
  std::error_code sizeError;
  const std::uintmax_t onDisk = std::filesystem::file_size(path, sizeError);
  const qint64 size = sizeError ? 0 : static_cast<qint64>(onDisk);
  return size <= largeBytes ||
         Desktop().AskGoOn(QStringLiteral("\u2018%1\u2019 is %2 MB groot. Toch openen?")
                               .arg(ShownName(path))
                               .arg(size / 1'000'000),
                           QStringLiteral("Openen"));
}

}  // namespace zizu::ui
