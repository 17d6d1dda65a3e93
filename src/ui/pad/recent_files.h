#pragma once

#include <QString>
#include <QStringList>

namespace zizu::ui {

// The files the pad opened or saved last, newest first, at most kMost, and the folder its file
// dialogs start in: remembered in the pad's settings, so that every pad and every start share
// them.
class RecentFiles {
 public:
  static constexpr int kMost = 8;

  static QStringList Files();
  // Puts `path` first (once), keeps the newest kMost, and makes its folder the last used one.
  static void Add(const QString& path);
  static void Remove(const QString& path);
  static void Clear();
  // The folder a file was last opened from or saved to; the home folder before any was, or
  // when that folder is gone.
  static QString LastFolder();
  static void SetLastFolder(const QString& folder);
  // "gedicht.txt (~/liedjes)": the name first, then the folder, the home folder written as "~".
  static QString Label(const QString& path);
};

}  // namespace zizu::ui
