// Files whose names are no UTF-8: listed by the open dialog, opened and saved by their own bytes.

#include <sys/stat.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <set>
#include <string>

#include "support/bytes.h"
#include "ui/common/file_chooser.h"
#include "ui/common/file_path.h"
#include "ui/pad/document.h"
#include "ui/pad/editor_tools.h"
#include "ui/pad/pad_fixture.h"
#include "ui/pad/recent_files.h"

namespace zizu {
namespace {

namespace fs = std::filesystem;
using namespace ui;  // the layer under test
using test::PadTest;
using test::ReadBytes;
using test::WriteBytes;

const std::string kRawName = "lied\xE9.txt";  // "lied" é ".txt" in Windows-1252

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().native());
  }
  return names;
}

QStringList Listed(const FileChooser& chooser) {
  QStringList listed;
  for (int i = 0; i < chooser.entries->topLevelItemCount(); ++i) {
    listed << chooser.entries->topLevelItem(i)->text(0);
  }
  return listed;
}

void Select(FileChooser& chooser, const QString& shown) {
  const QList<QTreeWidgetItem*> found = chooser.entries->findItems(shown, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << shown.toStdString();
  chooser.entries->setCurrentItem(found.front());
}

// "Openen" lists the raw-named file (shown as Windows-1252 reads it), opens exactly that file,
// and "Opslaan" writes it back under its own bytes; the caption, the recent files, the PDF's
// name and the next start keep it.
TEST_F(PadTest, FileWhoseNameIsNoUtf8IsOpenedAndSavedUnderItsOwnName) {
  const fs::path folder = fs::current_path() / "liedjes";
  fs::create_directory(folder);
  const fs::path raw = folder / kRawName;
  WriteBytes(raw, "Det jaor\r\n");
  WriteBytes(folder / "lied\xC3\xA9.txt", "de UTF-8 naam");  // looks the same, another file
  const std::set<std::string> before = Names(folder);
  Werkblad& pad = PadWith(QString());
  RecentFiles::SetLastFolder(folder);
  desktop_.realOpenDialog = true;
  QStringList listed;
  QTimer::singleShot(0, [&] {
    auto* chooser = qobject_cast<FileChooser*>(QApplication::activeModalWidget());
    if (chooser == nullptr) return ADD_FAILURE() << "no open dialog";
    listed = Listed(*chooser);
    const QList<QTreeWidgetItem*> same =
        chooser->entries->findItems(QStringLiteral("liedé.txt"), Qt::MatchExactly);
    // The raw name sorts after the UTF-8 one it looks like (by its bytes); it says what it is.
    if (same.size() != 2) return ADD_FAILURE() << "both names listed";
    chooser->entries->setCurrentItem(same.back());
    EXPECT_TRUE(same.back()->toolTip(0).contains("geen UTF-8"));
    chooser->openButton->click();
  });
  pad.openAction->trigger();
  EXPECT_EQ(listed, QStringList({"liedé.txt", "liedé.txt"}));
  EXPECT_EQ(pad.document().filePath(), raw);
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor\n");
  EXPECT_EQ(pad.windowTitle(), ":: Werkblad — liedé.txt[*]");

  QTest::keyClicks(pad.text, "is kroa");
  pad.saveAction->trigger();
  EXPECT_EQ(ReadBytes(raw), "Det jaor\r\nis kroa");
  EXPECT_EQ(ReadBytes(folder / "lied\xC3\xA9.txt"), "de UTF-8 naam");
  EXPECT_EQ(Names(folder), before);
  EXPECT_EQ(pad.StatusText(), "Opgeslagen als liedé.txt.");

  // "Opslaan als…" given back the name it showed writes the same file.
  desktop_.chosenFile = ShownPath(raw);
  QTest::keyClicks(pad.text, "!");
  pad.saveAsAction->trigger();
  EXPECT_EQ(ReadBytes(raw), "Det jaor\r\nis kroa!");
  EXPECT_EQ(Names(folder), before);

  EXPECT_EQ(RecentFiles::Files().front(), raw);
  EXPECT_EQ(pad.tools().recentMenu->actions().at(1)->text(),
            "&1 liedé.txt (" + ShownPath(folder) + ")");
  desktop_.chosenFile.clear();
  desktop_.fileQuestions.clear();
  pad.pdfAction->trigger();
  EXPECT_EQ(desktop_.fileQuestions.value(0).section(" | ", 1, 1), ShownPath(folder) + "/liedé.pdf");

  form_.reset();
  Werkblad& again = *Start().Pad();
  EXPECT_EQ(again.document().filePath(), raw);
  EXPECT_EQ(again.text->toPlainText(), "Det jaor\nis kroa!");
  again.document().New();
  ASSERT_TRUE(again.tools().OpenRecent(RecentFiles::Files().front()));
  EXPECT_EQ(again.document().filePath(), raw);
}

// The dialog lists folders first, then the files of the chosen type, by name as a reader sorts
// them; it goes into a folder and back up, says when a typed name is no file (or one that cannot
// be read as one), and chooses a typed name that is.
TEST_F(PadTest, OpenDialogWalksTheFolders) {
  const fs::path folder = fs::current_path() / "liedjes";
  fs::create_directories(folder / "z-map");
  fs::create_directories(folder / "map\xE9");
  for (const char* name : {"b.txt", "A10.TXT", "A9.txt", "notities.md", ".verborgen.txt"}) {
    WriteBytes(folder / name, "doa");
  }
  WriteBytes(folder / "map\xE9" / kRawName, "doa");
  ASSERT_EQ(mkfifo((folder / "pijp.txt").c_str(), 0600), 0);  // opened, it would wait for ever
  FileChooser chooser(nullptr, "Openen", folder, "Tekstbestanden (*.txt);;Alle bestanden (*)");
  EXPECT_EQ(chooser.folderEdit->text(), ShownPath(folder));
  EXPECT_EQ(Listed(chooser), QStringList({"mapé", "z-map", "A9.txt", "A10.TXT", "b.txt"}));
  chooser.typeBox->setCurrentIndex(1);
  EXPECT_EQ(Listed(chooser),
            QStringList({"mapé", "z-map", "A9.txt", "A10.TXT", "b.txt", "notities.md"}));

  Select(chooser, "mapé");
  EXPECT_EQ(chooser.nameEdit->text(), "");
  chooser.openButton->click();
  EXPECT_EQ(chooser.folder(), folder / "map\xE9");
  EXPECT_EQ(Listed(chooser), QStringList({"liedé.txt"}));
  QTest::keyClick(chooser.entries, Qt::Key_Backspace);
  EXPECT_EQ(chooser.folder(), folder);
  EXPECT_EQ(chooser.entries->currentItem()->text(0), "mapé");

  chooser.nameEdit->setText("weg.txt");
  chooser.openButton->click();
  EXPECT_EQ(
      desktop_.messages,
      std::vector<test::FakeDesktop::Message>({Titled(
          MessageKind::Message, "Het bestand " + ShownPath(folder) + "/weg.txt bestaat niet.")}));
  chooser.nameEdit->setText("pijp.txt");
  chooser.openButton->click();
  EXPECT_EQ(desktop_.messages.back().text,
            ShownPath(folder) + "/pijp.txt is geen gewoon bestand en kan niet worden geopend.");
  EXPECT_TRUE(chooser.chosen().empty());
  Select(chooser, "b.txt");
  EXPECT_EQ(chooser.nameEdit->text(), "b.txt");
  chooser.nameEdit->setText("mapé/" + QString::fromUtf8("lied\xC3\xA9.txt"));
  chooser.openButton->click();  // typed, the name is UTF-8: no such file
  EXPECT_EQ(desktop_.messages.size(), 3u);
  chooser.nameEdit->setText("A9.txt");
  chooser.openButton->click();
  EXPECT_EQ(chooser.chosen(), folder / "A9.txt");
  EXPECT_EQ(chooser.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace zizu
