// The words the pad's spelling check takes as known beyond its dictionaries: the own words stay
// as read while the checker is made with them, then follow their file; ignored words go by their
// spelling.

#include "ui/pad/own_words_watch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <vector>

#include "support/bytes.h"
#include "support/temp_dir.h"

namespace zizu {
namespace {

using ui::OwnWordsWatch;

TEST(OwnWordsWatchTest, TheWordsFollowTheirFileOnlyOnceStarted) {
  test::TempDir folder;
  const std::filesystem::path file = folder.path() / "eigen-woorden.txt";
  test::WriteBytes(file, "xqzw\n");
  QObject edit;
  std::vector<OwnWordsWatch::Change> changes;
  std::vector<QString> said;
  OwnWordsWatch watch(
      file, &edit, [&](OwnWordsWatch::Change change) { changes.push_back(change); },
      [&](const QString& text) { said.push_back(text); });

  test::WriteBytes(file, "xqzw\nzjoep\n");
  EXPECT_FALSE(watch.Refresh()) << "the checker is still being made with the words";
  QFocusEvent focus(QEvent::FocusIn);
  QCoreApplication::sendEvent(&edit, &focus);
  EXPECT_FALSE(watch.words().Contains(u"zjoep"));
  EXPECT_TRUE(changes.empty());

  watch.Start();
  QCoreApplication::sendEvent(&edit, &focus);
  EXPECT_TRUE(watch.words().Contains(u"zjoep"));
  EXPECT_FALSE(watch.Refresh()) << "read already";
  EXPECT_EQ(changes, std::vector<OwnWordsWatch::Change>{OwnWordsWatch::Change::OwnWords});
  EXPECT_TRUE(said.empty());
}

TEST(OwnWordsWatchTest, AWordIgnoredIsIgnoredInEveryCase) {
  test::TempDir folder;
  QObject edit;
  std::vector<OwnWordsWatch::Change> changes;
  OwnWordsWatch watch(
      folder.path() / "eigen-woorden.txt", &edit,
      [&](OwnWordsWatch::Change change) { changes.push_back(change); }, [](const QString&) {});
  watch.Ignore(u"Zjoep’s");
  EXPECT_TRUE(watch.Ignored(u"zjoep's"));
  EXPECT_TRUE(watch.Ignored(u"ZJOEP’S"));
  EXPECT_FALSE(watch.Ignored(u"zjoep"));
  EXPECT_FALSE(watch.words().Contains(u"zjoep's")) << "not an own word";
  EXPECT_EQ(changes, std::vector<OwnWordsWatch::Change>{OwnWordsWatch::Change::Ignored});
}

}  // namespace
}  // namespace zizu
