#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

#include "pad/file_name.h"
#include "ui/common/qt_text.h"

namespace zizu::ui {

// A path the writer typed or a Qt dialog gave, as the file system names it.
inline std::filesystem::path FsPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A path as the windows show it: its bytes that are no UTF-8 read as Windows-1252 (ShownFileName).
// Only for showing: the file is reached by its std::filesystem::path.
inline QString ShownPath(const std::filesystem::path& path) {
  return ToQString(ShownFileName(path.native()));
}

// The last part of a path, shown so.
inline QString ShownName(const std::filesystem::path& path) {
  return ToQString(ShownFileName(path.filename().native()));
}

}  // namespace zizu::ui
