// The pad's watch on its file: each change made elsewhere said once, with "Opnieuw laden" offered
// while it stands, and nothing said of a file only touched.

#include "ui/pad/file_watch.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>
#include <functional>

#include "support/bytes.h"
#include "support/temp_dir.h"

namespace zizu {
namespace {

using ui::PadFileWatch;

TEST(PadFileWatchTest, SaysEachChangeOnceAndOffersReloadingWhileItStands) {
  test::TempDir dir;
  const std::filesystem::path file = dir / "lied.txt";
  test::WriteBytes(file, "Det jaor");
  PadFileWatch watch(nullptr);
  QStringList said;
  QObject::connect(&watch, &PadFileWatch::message, [&](const QString& text) { said << text; });
  QObject::connect(&watch, &PadFileWatch::reloadOffered,
                   [&](bool offered) { said << (offered ? "aangeboden" : "niet aangeboden"); });
  watch.Known(StampOf(file, "Det jaor"));
  EXPECT_EQ(said, QStringList{"niet aangeboden"});

  const QString changed = "‘lied.txt’ is gewijzigd door een ander programma.";
  const struct {
    const char* step;
    std::function<void()> meanwhile;
    QStringList said;
  } steps[] = {
      {"unchanged", [] {}, {"niet aangeboden"}},
      {"touched only",
       [&] {
         std::filesystem::last_write_time(
             file, std::filesystem::last_write_time(file) + std::chrono::seconds(60));
       },
       {"niet aangeboden"}},
      {"changed", [&] { test::WriteBytes(file, "Det jaor\nen meer"); }, {"aangeboden", changed}},
      {"said already", [] {}, {}},
      {"changed again",
       [&] { test::WriteBytes(file, "Det jaor\nen nog meer"); },
       {"aangeboden", changed}},
      {"changed back", [&] { test::WriteBytes(file, "Det jaor"); }, {"niet aangeboden"}},
      {"gone",
       [&] { std::filesystem::remove(file); },
       {"niet aangeboden", "‘lied.txt’ bestaat niet meer."}},
      {"still gone", [] {}, {}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    said.clear();
    step.meanwhile();
    watch.Notice(file);
    EXPECT_EQ(said, step.said);
  }
}

}  // namespace
}  // namespace zizu
