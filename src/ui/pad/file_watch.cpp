// The writing pad's watch on its file's changes made elsewhere.

#include "ui/pad/file_watch.h"

#include "store/text_file.h"
#include "ui/common/file_path.h"

namespace zizu::ui {

PadFileWatch::PadFileWatch(QObject* parent) : QObject(parent) {}

void PadFileWatch::Known(const FileStamp& stamp) {
  stamp_ = stamp;
  noticed_ = {};
  emit reloadOffered(false);
}

void PadFileWatch::Notice(const std::filesystem::path& file) {
  if (file.empty() || !stamp_.known) return;
  const FileStamp now = StampOfFileSince(file, stamp_);
  const QString name = ShownName(file);
  if (!now.known) {
    // Gone (or unreadable): nothing to load again; the save will ask.
    if (FileExists(file) || noticed_.known) return;
    emit reloadOffered(false);
    noticed_.known = true;
    emit message(QStringLiteral("‘%1’ bestaat niet meer.").arg(name));
    return;
  }
  if (now.SameContent(stamp_)) return Known(now);  // touched without a change
  if (now.SameContent(noticed_)) return;           // said already
  noticed_ = now;
  emit reloadOffered(true);
  emit message(QStringLiteral("‘%1’ is gewijzigd door een ander programma.").arg(name));
}

QString PadFileWatch::SaveQuestion(const std::filesystem::path& file, QString& write) const {
  if (!stamp_.known) return {};
  const FileStamp now = StampOfFile(file);
  const QString name = ShownName(file);
  if (!now.known && !FileExists(file)) {
    write = QStringLiteral("Opslaan");
    return QStringLiteral("‘%1’ bestaat niet meer.").arg(name);
  }
  if (now.known && !now.SameContent(stamp_)) {
    write = QStringLiteral("Overschrijven");
    return QStringLiteral(
               "‘%1’ is gewijzigd door een ander programma sinds het laatst werd geopend of "
               "opgeslagen.")
        .arg(name);
  }
  return {};
}

}  // namespace zizu::ui
