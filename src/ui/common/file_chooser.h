#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zizu::ui {

// The dialog that asks for a file to open. It lists a folder as the file system holds it, so a
// file whose name is no UTF-8 (from an old system, or a zip made on Windows) is listed too, shown
// as ShownName shows it, and chosen by its own bytes. Folders come first, then the files that
// match the chosen type (case aside); names that begin with a dot, devices, pipes and sockets are
// left out. Enter or a double
// click on a folder (or "Openen" with a folder's name typed) goes into it; Backspace or "Hogere
// map" goes up; a name or path typed in "Bestandsnaam" that is no file here is said in a message.
class FileChooser : public QDialog {
  Q_OBJECT

 public:
  // Starts in `folder` (the home folder when it is none); `types` as Qt's file dialogs take them:
  // "Tekstbestanden (*.txt);;Alle bestanden (*)".
  FileChooser(QWidget* parent, const QString& caption, const std::filesystem::path& folder,
              const QString& types);

  // The file chosen once the dialog is accepted; empty before.
  const std::filesystem::path& chosen() const { return chosen_; }
  const std::filesystem::path& folder() const { return folder_; }

  // Lists `folder`; false (the list as it was, with a message) when it cannot be read.
  bool ShowFolder(const std::filesystem::path& folder);
  void Up();
  // "Openen": the entry named in "Bestandsnaam", else the current one: a folder is entered, a
  // file chosen.
  void Choose();

  QLineEdit* folderEdit;  // "Zoeken in:", the folder shown
  QToolButton* upButton;
  QTreeWidget* entries;  // name, size, date modified
  QLineEdit* nameEdit;
  QComboBox* typeBox;
  QPushButton* openButton;
  QPushButton* cancelButton;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout(const QString& types);
  void Relist();
  void ChooseItem(QTreeWidgetItem* item);
  // The file or folder `path` stands for: entered, chosen, or said to be missing.
  void Take(const std::filesystem::path& path);
  std::filesystem::path ItemPath(const QTreeWidgetItem* item) const;

  std::filesystem::path folder_;
  std::filesystem::path chosen_;
};

}  // namespace zizu::ui
