#pragma once

#include <QString>
#include <filesystem>
#include <vector>

namespace zizu::ui {

// The files the pad opened or saved last, newest first, at most kMost, and the folder its file
// dialogs start in: remembered in the pad's settings, so that every pad and every start share
// them. Paths keep their bytes: a name that is no UTF-8 is held as PathSetting writes it.
class RecentFiles {
 public:
  static constexpr int kMost = 8;

  static std::vector<std::filesystem::path> Files();
  // Puts `path` first (once), keeps the newest kMost, and makes its folder the last used one.
  static void Add(const std::filesystem::path& path);
  static void Remove(const std::filesystem::path& path);
  static void Clear();
  // The folder a file was last opened from or saved to; the home folder before any was, or
  // when that folder is gone.
  static std::filesystem::path LastFolderPath();
  // The same for Qt's dialogs, which cannot go into a folder whose name is no UTF-8: the home
  // folder then.
  static QString LastFolder();
  static void SetLastFolder(const std::filesystem::path& folder);
  // "gedicht.txt (~/liedjes)": the name first, then the folder, the home folder written as "~",
  // both as ShownPath shows them.
  static QString Label(const std::filesystem::path& path);
};

}  // namespace zizu::ui
