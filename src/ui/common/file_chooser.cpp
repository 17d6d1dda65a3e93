#include "ui/common/file_chooser.h"

#include <sys/stat.h>

#include <QCollator>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <system_error>
#include <vector>

#include "store/safe_write.h"
#include "ui/common/file_path.h"
#include "ui/common/guarded.h"
#include "ui/common/message_box.h"

namespace zizu::ui {

namespace {

namespace fs = std::filesystem;

constexpr int kNameRole = Qt::UserRole;        // the entry's name, its bytes as they are
constexpr int kFolderRole = Qt::UserRole + 1;  // true for a folder

// One entry of the folder shown.
struct Entry {
  std::string name;
  QString shown;
  bool folder = false;
  bool utf8 = true;
  qint64 size = 0;
  qint64 modified = 0;  // seconds since the epoch
};

// An absolute path without a trailing separator or "." and ".." parts.
fs::path Normal(const fs::path& path) {
  std::error_code error;
  fs::path normal = fs::absolute(path, error).lexically_normal();
  if (error) normal = path.lexically_normal();
  if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
  return normal;
}

// The patterns of a filter as Qt's dialogs write one: "Tekstbestanden (*.txt)" gives "*.txt".
std::vector<QRegularExpression> Patterns(const QString& filter) {
  QString inside = filter;
  const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
  const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
  if (open >= 0 && close > open) inside = filter.mid(open + 1, close - open - 1);
  std::vector<QRegularExpression> patterns;
  for (const QString& pattern : inside.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    patterns.emplace_back(QRegularExpression::wildcardToRegularExpression(pattern),
                          QRegularExpression::CaseInsensitiveOption);
  }
  return patterns;
}

bool Matches(const std::vector<QRegularExpression>& patterns, const QString& name) {
  return patterns.empty() ||
         std::any_of(patterns.begin(), patterns.end(), [&](const QRegularExpression& pattern) {
           return pattern.match(name).hasMatch();
         });
}

// The entries of `folder` a writer looks for: no names that begin with a dot, files only when
// they match `patterns`; folders first, then by name as a reader sorts them (numbers by value).
std::vector<Entry> ReadFolder(const fs::path& folder,
                              const std::vector<QRegularExpression>& patterns,
                              std::error_code& error) {
  std::vector<Entry> found;
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    Entry entry;
    entry.name = it->path().filename().native();
    if (entry.name.starts_with('.')) continue;
    // A device, a pipe or a socket is nothing to open; a link counts as what it leads to.
    std::error_code kind;
    entry.folder = it->is_directory(kind);
    if (!entry.folder && !it->is_regular_file(kind)) continue;
    entry.shown = ShownName(it->path());
    if (!entry.folder && !Matches(patterns, entry.shown)) continue;
    entry.utf8 = IsUtf8(entry.name);
    struct stat info {};
    if (stat(it->path().c_str(), &info) == 0) {
      entry.size = static_cast<qint64>(info.st_size);
      entry.modified = static_cast<qint64>(info.st_mtim.tv_sec);
    }
    found.push_back(std::move(entry));
  }
  QCollator collator(QLocale(QLocale::Dutch, QLocale::Netherlands));
  collator.setNumericMode(true);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(found.begin(), found.end(), [&](const Entry& a, const Entry& b) {
    if (a.folder != b.folder) return a.folder;
    const int order = collator.compare(a.shown, b.shown);
    return order != 0 ? order < 0 : a.name < b.name;
  });
  return found;
}

}  // namespace

FileChooser::FileChooser(QWidget* parent, const QString& caption, const fs::path& folder,
                         const QString& types)
    : QDialog(parent) {
  setWindowTitle(caption);
  BuildLayout(types);
  std::error_code error;
  if (folder.empty() || !fs::is_directory(folder, error) || !ShowFolder(folder)) {
    ShowFolder(FsPath(QDir::homePath()));
  }
  entries->setFocus(Qt::OtherFocusReason);
  resize(680, 440);
}

void FileChooser::BuildLayout(const QString& types) {
  auto* grid = new QGridLayout(this);
  auto* lookIn = new QLabel(QStringLiteral("Zoeken in:"), this);
  folderEdit = new QLineEdit(this);
  folderEdit->setReadOnly(true);
  folderEdit->setFocusPolicy(Qt::ClickFocus);
  lookIn->setBuddy(folderEdit);
  upButton = new QToolButton(this);
  upButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
  upButton->setToolTip(QStringLiteral("Ga naar de hogere map"));
  upButton->setAccessibleName(QStringLiteral("Hogere map"));
  entries = new QTreeWidget(this);
  entries->setHeaderLabels(
      {QStringLiteral("Naam"), QStringLiteral("Grootte"), QStringLiteral("Datum gewijzigd")});
  entries->setRootIsDecorated(false);
  entries->setUniformRowHeights(true);
  entries->setAllColumnsShowFocus(true);
  entries->setAccessibleName(QStringLiteral("Bestanden"));
  entries->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  entries->header()->setStretchLastSection(false);
  entries->installEventFilter(this);
  auto* nameLabel = new QLabel(QStringLiteral("Bestands&naam:"), this);
  nameEdit = new QLineEdit(this);
  nameLabel->setBuddy(nameEdit);
  auto* typeLabel = new QLabel(QStringLiteral("Bestanden van type:"), this);
  typeBox = new QComboBox(this);
  typeBox->addItems(types.split(QStringLiteral(";;"), Qt::SkipEmptyParts));
  typeLabel->setBuddy(typeBox);
  openButton = new QPushButton(QStringLiteral("&Openen"), this);
  openButton->setDefault(true);
  cancelButton = new QPushButton(QStringLiteral("Annuleren"), this);
  grid->addWidget(lookIn, 0, 0);
  grid->addWidget(folderEdit, 0, 1);
  grid->addWidget(upButton, 0, 2);
  grid->addWidget(entries, 1, 0, 1, 3);
  grid->addWidget(nameLabel, 2, 0);
  grid->addWidget(nameEdit, 2, 1);
  grid->addWidget(openButton, 2, 2);
  grid->addWidget(typeLabel, 3, 0);
  grid->addWidget(typeBox, 3, 1);
  grid->addWidget(cancelButton, 3, 2);
  connect(upButton, &QToolButton::clicked, this, GuardedSlot(this, &FileChooser::Up));
  connect(openButton, &QPushButton::clicked, this, GuardedSlot(this, &FileChooser::Choose));
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(typeBox, &QComboBox::currentIndexChanged, this, GuardedSlot(this, &FileChooser::Relist));
  connect(entries, &QTreeWidget::itemDoubleClicked, this,
          GuardedSlot([this](QTreeWidgetItem* item) { ChooseItem(item); }));
  // A file's name goes into "Bestandsnaam"; a folder clears it, so that "Openen" goes into it.
  connect(entries, &QTreeWidget::currentItemChanged, this,
          GuardedSlot([this](QTreeWidgetItem* item) {
            const bool file = item != nullptr && !item->data(0, kFolderRole).toBool();
            nameEdit->setText(file ? item->text(0) : QString());
          }));
}

bool FileChooser::ShowFolder(const fs::path& folder) {
  const fs::path normal = Normal(folder);
  std::error_code error;
  const std::vector<Entry> found = ReadFolder(normal, Patterns(typeBox->currentText()), error);
  if (error) {
    ShowMessage(QStringLiteral("De map %1 kan niet worden gelezen: %2.")
                    .arg(ShownPath(normal), QString::fromStdString(ErrorReason(error.value()))));
    return false;
  }
  folder_ = normal;
  folderEdit->setText(ShownPath(folder_));
  folderEdit->setCursorPosition(0);
  upButton->setEnabled(folder_ != folder_.root_path());
  entries->clear();
  const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
  const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
  const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
  for (const Entry& entry : found) {
    auto* item = new QTreeWidgetItem(entries);
    item->setText(0, entry.shown);
    item->setIcon(0, entry.folder ? folderIcon : fileIcon);
    item->setData(0, kNameRole, QByteArray::fromStdString(entry.name));
    item->setData(0, kFolderRole, entry.folder);
    if (!entry.folder) item->setText(1, dutch.formattedDataSize(entry.size, 1));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(
        2,
        QDateTime::fromSecsSinceEpoch(entry.modified).toString(QStringLiteral("d-M-yyyy HH:mm")));
    if (!entry.utf8) {
      item->setToolTip(0, QStringLiteral("Deze naam is geen UTF-8; hij staat hier zoals "
                                         "Windows-1252 hem leest."));
    }
  }
  entries->resizeColumnToContents(1);
  entries->resizeColumnToContents(2);
  entries->setCurrentItem(entries->topLevelItem(0));
  nameEdit->clear();
  return true;
}

void FileChooser::Relist() {
  if (!folder_.empty()) ShowFolder(folder_);
}

void FileChooser::Up() {
  const fs::path from = folder_;
  if (from == from.root_path() || !ShowFolder(from.parent_path())) return;
  // The folder just left stays under the cursor.
  for (int i = 0; i < entries->topLevelItemCount(); ++i) {
    if (ItemPath(entries->topLevelItem(i)) == from) {
      entries->setCurrentItem(entries->topLevelItem(i));
      break;
    }
  }
}

fs::path FileChooser::ItemPath(const QTreeWidgetItem* item) const {
  return folder_ / item->data(0, kNameRole).toByteArray().toStdString();
}

void FileChooser::Choose() {
  const QString typed = nameEdit->text();
  QTreeWidgetItem* current = entries->currentItem();
  // What the list shows is chosen by its own bytes: the current entry first (two names may
  // look the same), then any entry of that name.
  if (typed.isEmpty() || (current != nullptr && current->text(0) == typed)) {
    return ChooseItem(current);
  }
  for (int i = 0; i < entries->topLevelItemCount(); ++i) {
    if (entries->topLevelItem(i)->text(0) == typed) return ChooseItem(entries->topLevelItem(i));
  }
  const fs::path path = FsPath(QDir::fromNativeSeparators(typed));
  Take(path.is_absolute() ? path : folder_ / path);
}

void FileChooser::ChooseItem(QTreeWidgetItem* item) {
  if (item != nullptr) Take(ItemPath(item));
}

void FileChooser::Take(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) {
    if (ShowFolder(path)) entries->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!fs::exists(path, error)) {
    ShowMessage(QStringLiteral("Het bestand %1 bestaat niet.").arg(ShownPath(path)));
    return;
  }
  if (!fs::is_regular_file(path, error)) {
    ShowMessage(QStringLiteral("%1 is geen gewoon bestand en kan niet worden geopend.")
                    .arg(ShownPath(path)));
    return;
  }
  chosen_ = path;
  accept();
}

bool FileChooser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == entries && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
    Up();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zizu::ui
