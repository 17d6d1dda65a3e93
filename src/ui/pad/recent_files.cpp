#include "ui/pad/recent_files.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <system_error>

#include "pad/file_name.h"
#include "ui/common/file_path.h"
#include "ui/pad/pad_settings.h"

namespace zizu::ui {

namespace {

namespace fs = std::filesystem;

const QString kFilesKey = QStringLiteral("recent/bestanden");
const QString kFolderKey = QStringLiteral("recent/map");

QString Setting(const fs::path& path) { return QString::fromStdString(PathSetting(path.native())); }

fs::path FromSetting(const QString& setting) {
  return fs::path(PathFromSetting(setting.toStdString()));
}

void Store(const std::vector<fs::path>& files) {
  QStringList settings;
  for (const fs::path& file : files) settings << Setting(file);
  PadSettings().setValue(kFilesKey, settings);
}

fs::path Absolute(const fs::path& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return (error ? path : absolute).lexically_normal();
}

}  // namespace

std::vector<fs::path> RecentFiles::Files() {
  std::vector<fs::path> files;
  for (const QString& setting : PadSettings().value(kFilesKey).toStringList()) {
    const fs::path file = FromSetting(setting);
    if (file.empty() || std::find(files.begin(), files.end(), file) != files.end()) continue;
    files.push_back(file);
    if (static_cast<int>(files.size()) == kMost) break;
  }
  return files;
}

void RecentFiles::Add(const fs::path& path) {
  const fs::path full = Absolute(path);
  std::vector<fs::path> files = Files();
  std::erase(files, full);
  files.insert(files.begin(), full);
  if (static_cast<int>(files.size()) > kMost) files.resize(kMost);
  Store(files);
  SetLastFolder(full.parent_path());
}

void RecentFiles::Remove(const fs::path& path) {
  std::vector<fs::path> files = Files();
  std::erase(files, Absolute(path));
  Store(files);
}

void RecentFiles::Clear() { Store({}); }

fs::path RecentFiles::LastFolderPath() {
  const fs::path folder = FromSetting(PadSettings().value(kFolderKey).toString());
  std::error_code error;
  return !folder.empty() && fs::is_directory(folder, error) ? folder : FsPath(QDir::homePath());
}

QString RecentFiles::LastFolder() {
  const fs::path folder = LastFolderPath();
  return IsUtf8(folder.native()) ? ShownPath(folder) : QDir::homePath();
}

void RecentFiles::SetLastFolder(const fs::path& folder) {
  PadSettings().setValue(kFolderKey, Setting(folder));
}

QString RecentFiles::Label(const fs::path& path) {
  QString folder = ShownPath(path.parent_path());
  const QString home = QDir::homePath();
  if (folder == home || folder.startsWith(home + QLatin1Char('/'))) {
    folder = QLatin1Char('~') + folder.mid(home.size());
  }
  return QStringLiteral("%1 (%2)").arg(ShownName(path), QDir::toNativeSeparators(folder));
}

}  // namespace zizu::ui
