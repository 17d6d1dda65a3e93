#pragma once

#include <QObject>
#include <QString>
#include <filesystem>

#include "pad/kept_copy.h"

namespace zizu::ui {

// What the pad knows of its file at the last open or save (its stamp), and the changes made to
// that file elsewhere since: each is said once, with "Opnieuw laden" offered, and a save asks
// before it writes over one.
class PadFileWatch : public QObject {
  Q_OBJECT

 public:
  explicit PadFileWatch(QObject* parent);

  // The pad's file was opened, saved, reloaded or left, and is `stamp` now (unknown without one):
  // no earlier change of it is offered for reloading.
  void Known(const FileStamp& stamp);
  const FileStamp& stamp() const { return stamp_; }
  // Looks whether `file`, the pad's, changed on disk since: says so once per change (message) and
  // offers "Opnieuw laden" (reloadOffered).
  void Notice(const std::filesystem::path& file);
  // The question before `file` is written over, when it changed elsewhere or is gone (empty when
  // it is as known); `write` is then the answer that writes it all the same.
  QString SaveQuestion(const std::filesystem::path& file, QString& write) const;

 signals:
  void message(const QString& text);
  // "Opnieuw laden" is offered (the file changed elsewhere) or no longer.
  void reloadOffered(bool offered);

 private:
  FileStamp stamp_;    // the pad's file at its last open or save
  FileStamp noticed_;  // the changed file Notice last said something about
};

}  // namespace zizu::ui
