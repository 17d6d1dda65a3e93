// zizu_ui_bench: the desktop program's windows on full-capacity data, on Qt's
// offscreen platform.
//
// At start the program generates full-capacity sources (seed 1) into a
// temporary folder and makes it the working folder, as the program's own start
// does with its data folder; the folder is removed at the end. The benchmarks:
//   Window/Start           the three windows made and the main window shown and
//   painted: the
//                          conversion of the three sources and their loading
//                          included
//   Window/ZoomStep        a zoom step of the main window and the windows that follow it
//                          (at most 100 ms)
//   Window/Search/core     the widest search (sound rhyme through the largest
//   group) in the core Window/Search/window   the same search through the main
//   window, until the left list is painted
// The difference of the last two is what showing the lines costs. Google
// Benchmark options apply.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QWindow>
#include <filesystem>
#include <string>
#include <vector>

#include "generate_data.h"
#include "qt_bench_main.h"
#include "search/query.h"
#include "search/rhyme_kinds.h"
#include "store/code_page.h"
#include "ui/common/line_edit.h"
#include "ui/common/list_view.h"
#include "ui/common/zoom.h"
#include "ui/main_window/help_window.h"
#include "ui/main_window/info_window.h"
#include "ui/main_window/main_window.h"

namespace zizu::bench {

namespace {

std::string widestEnding;  // the most frequent ending, first member of the last group

// Makes the three windows as the program does and shows the main window, which
// loads the data from the working folder, then waits until it is on screen and
// painted.
void Start() {
  ui::mainWindow = new ui::MainWindow;
  ui::infoWindow = new ui::InfoWindow(ui::mainWindow->Store());
  ui::helpWindow = new ui::HelpWindow;
  ui::mainWindow->show();
  while (ui::mainWindow->windowHandle() == nullptr ||
         !ui::mainWindow->windowHandle()->isExposed()) {
    QCoreApplication::processEvents();
  }
  ui::mainWindow->repaint();
}

void Stop() {
  // Deleting closes nothing, so no goodbye is shown.
  delete ui::helpWindow;
  delete ui::infoWindow;
  delete ui::mainWindow;
  ui::helpWindow = nullptr;
  ui::infoWindow = nullptr;
  ui::mainWindow = nullptr;
}

void WindowStart(benchmark::State& state) {
  for (auto _ : state) {
    Start();
    state.PauseTiming();
    Stop();
    state.ResumeTiming();
  }
}

void CoreSearch(benchmark::State& state) {
  Start();
  const std::u16string ending = Cp1252ToU16(widestEnding);
  std::vector<ResultLine> lines;
  for (auto _ : state) {
    lines = FindRhymes(ui::mainWindow->Store(), ending, Language::Dialect, RhymeKind::Sound);
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["lines"] = static_cast<double>(lines.size());
  Stop();
}

void WindowSearch(benchmark::State& state) {
  Start();
  ui::mainWindow->sourceLanguageBox->setCurrentIndex(1);  // Brimmels Dialect, as the user picks it
  ui::mainWindow->SourceLanguageChosen();
  const std::u16string_view sound = RowOf(RhymeKind::Sound).label;
  ui::mainWindow->rhymeKindBox->setCurrentText(QString::fromUtf16(sound.data(), sound.size()));
  ui::mainWindow->rhymeEdit->setText(QString::fromStdU16String(Cp1252ToU16(widestEnding)));
  for (auto _ : state) {
    ui::mainWindow->SearchRhymes();
    ui::mainWindow->resultList->repaint();
  }
  state.counters["lines"] = ui::mainWindow->resultList->model()->rowCount();
  Stop();
}

// A zoom step of the main window, with the info and help windows that follow it: every control
// placed and its font set anew, then the main window painted, with the widest search's lines in
// its list. The steps go between 125 % and 150 % (ScaleWindow itself: the offscreen screen is too
// small for the main window's own Ctrl+plus to go beyond 100 %).
void WindowZoomStep(benchmark::State& state) {
  Start();
  ui::mainWindow->rhymeEdit->setText(QString::fromStdU16String(Cp1252ToU16(widestEnding)));
  ui::mainWindow->SearchRhymes();
  int zoom = 125;
  for (QWidget* window :
       {static_cast<QWidget*>(ui::mainWindow), static_cast<QWidget*>(ui::infoWindow),
        static_cast<QWidget*>(ui::helpWindow)}) {
    ui::ScaleWindow(*window, zoom);
  }
  for (auto _ : state) {
    zoom = zoom == 125 ? 150 : 125;
    for (QWidget* window :
         {static_cast<QWidget*>(ui::mainWindow), static_cast<QWidget*>(ui::infoWindow),
          static_cast<QWidget*>(ui::helpWindow)}) {
      ui::ScaleWindow(*window, zoom);
    }
    ui::mainWindow->repaint();
  }
  state.counters["zoom"] = zoom;
  Stop();
}

}  // namespace

}  // namespace zizu::bench

int main(int argc, char** argv) {
  return zizu::bench::RunQtBenchmarks(argc, argv, "zizu_ui_bench", [](const auto& dir) {
    QApplication::setQuitOnLastWindowClosed(false);
    const zizu::GeneratedData generated = zizu::GenerateData(dir, 1);
    zizu::bench::widestEnding = generated.commonEnding;
    std::filesystem::current_path(dir);
    using namespace zizu::bench;
    RegisterBenchmarks({
        {"Window/Start", WindowStart, benchmark::kMillisecond},
        {"Window/Search/core", CoreSearch, benchmark::kMillisecond},
        {"Window/Search/window", WindowSearch, benchmark::kMillisecond},
        {"Window/ZoomStep", WindowZoomStep, benchmark::kMillisecond},
    });
  });
}
