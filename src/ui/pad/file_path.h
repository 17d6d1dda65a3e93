#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>

namespace zizu::ui {

// A file name as the pad shows it, as the file system names it, and back.
inline std::filesystem::path FsPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

inline QString FromFsPath(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

}  // namespace zizu::ui
