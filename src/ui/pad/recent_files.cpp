#include "ui/pad/recent_files.h"

#include <QDir>
#include <QFileInfo>

#include "ui/pad/pad_settings.h"

namespace zizu::ui {

namespace {

const QString kFilesKey = QStringLiteral("recent/bestanden");
const QString kFolderKey = QStringLiteral("recent/map");

void Store(const QStringList& files) { PadSettings().setValue(kFilesKey, files); }

}  // namespace

QStringList RecentFiles::Files() {
  QStringList files = PadSettings().value(kFilesKey).toStringList();
  files.removeAll(QString());
  files.removeDuplicates();
  return files.mid(0, kMost);
}

void RecentFiles::Add(const QString& path) {
  const QString full = QFileInfo(path).absoluteFilePath();
  QStringList files = Files();
  files.removeAll(full);
  files.prepend(full);
  Store(files.mid(0, kMost));
  SetLastFolder(QFileInfo(full).path());
}

void RecentFiles::Remove(const QString& path) {
  QStringList files = Files();
  files.removeAll(QFileInfo(path).absoluteFilePath());
  Store(files);
}

void RecentFiles::Clear() { Store({}); }

QString RecentFiles::LastFolder() {
  const QString folder = PadSettings().value(kFolderKey).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void RecentFiles::SetLastFolder(const QString& folder) {
  PadSettings().setValue(kFolderKey, folder);
}

QString RecentFiles::Label(const QString& path) {
  const QFileInfo file(path);
  QString folder = file.path();
  const QString home = QDir::homePath();
  if (folder == home || folder.startsWith(home + QLatin1Char('/'))) {
    folder = QLatin1Char('~') + folder.mid(home.size());
  }
  return QStringLiteral("%1 (%2)").arg(file.fileName(), QDir::toNativeSeparators(folder));
}

}  // namespace zizu::ui
