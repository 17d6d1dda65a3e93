// A few broken data folders of the loading table, opened by the main window: its messages, its
// error report naming the file and line, the store it is left with, and no changed source.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QString>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "store/broken_data_cases.h"
#include "ui/common/fake_desktop.h"
#include "ui/common/settings.h"
#include "ui/main_window/main_window.h"

namespace zizu {
namespace {

using namespace ui;  // the windows under test

using namespace test;  // the table of broken data folders
using ui::MessageKind;

const std::set<std::string> kWindowCases = {
    "PairNotHexInWordFile",
    "EmptySources",
    "CharacterBeyondWindows1252BecomesQuestionMark",
    "MoreThan15000Words",
    "FolderInPlaceOfEncodedFile",
    "PipeInPlaceOfEncodedFile",
    "ConvertedFileIsALinkOutOfTheFolder",
};

std::vector<BrokenDataCase> WindowCases() {
  std::vector<BrokenDataCase> out;
  for (BrokenDataCase& c : BrokenDataCases()) {
    if (kWindowCases.count(c.name)) out.push_back(std::move(c));
  }
  return out;
}

class BrokenDataWindow : public ::testing::TestWithParam<BrokenDataCase> {
 protected:
  void SetUp() override {
    oldDir_ = QDir::currentPath();
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void TearDown() override { QDir::setCurrent(oldDir_); }

  // The texts shown as `kind`, in the order shown.
  std::vector<std::string> Shown(MessageKind kind) const {
    std::vector<std::string> texts;
    for (const FakeDesktop::Message& m : desktop_.Messages(kind)) {
      texts.push_back(m.text.toStdString());
    }
    return texts;
  }

  QString oldDir_;
  FakeDesktop desktop_;
};

TEST_P(BrokenDataWindow, ShowsWhatLoadingSays) {
  const BrokenDataCase& c = GetParam();
  TempRoot root;
  c.setup(root.Data(), root.Outside());
  WriteBytes(root.Data() / settings::kDevelopmentMarkerFile, "");  // no goodbye message in between
  const std::vector<std::string> rewritable = RewritableFiles(root.Data(), c);
  const auto before = Snapshot(root.Root(), rewritable);
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(root.Data().string())));

  auto form = std::make_unique<MainWindow>();
  form->show();
  QApplication::processEvents();

  EXPECT_EQ(form->Store().wordCount, c.words);
  EXPECT_EQ(form->Store().placeCount, c.places);
  EXPECT_EQ(form->Store().groupCount, c.groups);
  const std::vector<std::string> messages = Shown(MessageKind::Message);
  const std::vector<std::string> reports = Shown(MessageKind::ErrorReport);
  ASSERT_EQ(messages.size(), c.messages.size()) << Readable(messages);
  for (std::size_t i = 0; i < c.messages.size(); ++i) {
    EXPECT_TRUE(MessageHas(messages[i], c.messages[i])) << messages[i];
  }
  ASSERT_EQ(reports.size(), c.failure == Failure::None ? 0u : 1u) << Readable(reports);
  if (!reports.empty()) {
    EXPECT_NE(reports[0].find(c.errorFile), std::string::npos) << reports[0];
    if (c.errorLine > 0) {
      EXPECT_NE(reports[0].find("regel " + std::to_string(c.errorLine)), std::string::npos)
          << reports[0];
    }
  }
  form.reset();
  const auto changes = Changes(before, Snapshot(root.Root(), rewritable));
  EXPECT_TRUE(changes.empty()) << Readable(changes);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenDataWindow, ::testing::ValuesIn(WindowCases()), CaseName);

}  // namespace
}  // namespace zizu
