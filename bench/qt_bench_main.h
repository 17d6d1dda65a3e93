#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QSettings>
#include <QString>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <string>

namespace zizu::bench {

// One benchmark of a program: its name, what it times and the unit its times are shown in.
struct NamedBenchmark {
  const char* name;
  void (*run)(benchmark::State&);
  benchmark::TimeUnit unit;
};

// Registers the benchmarks in the given order.
inline void RegisterBenchmarks(std::initializer_list<NamedBenchmark> benchmarks) {
  for (const NamedBenchmark& b : benchmarks)
    benchmark::RegisterBenchmark(b.name, b.run)->Unit(b.unit);
}

// The main function of a benchmark program of the windows: makes the Qt application (on the
// offscreen platform unless QT_QPA_PLATFORM names another), reads the Google Benchmark options,
// makes an empty temporary folder "<program>-XXXXXX" (underscores as dashes), lets `setUp` fill it
// and register the benchmarks, runs them, and removes the folder again. `program` starts every
// message on standard error. Returns the exit status: 1 when the folder cannot be made or `setUp`
// throws, else 0.
inline int RunQtBenchmarks(int argc, char** argv, const std::string& program,
                           const std::function<void(const std::filesystem::path&)>& setUp) {
  namespace fs = std::filesystem;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);

  std::string folder = program;
  for (char& c : folder) c = c == '_' ? '-' : c;
  std::string pattern = (fs::temp_directory_path() / (folder + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::cerr << program << ": kan geen tijdelijke map maken\n";
    return 1;
  }
  const fs::path dir = pattern;
  // The windows' settings, kept copies and own words go to the bench's own folder: a run never
  // changes the writer's.
  const QString home = QString::fromStdString(pattern);
  qputenv("XDG_STATE_HOME", (home + QStringLiteral("/state")).toUtf8());
  qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     home + QStringLiteral("/config"));
  int status = 0;
  try {
    setUp(dir);
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& e) {
    std::cerr << program << ": " << e.what() << '\n';
    status = 1;
  }
  benchmark::Shutdown();
  std::error_code ignored;
  // `setUp` may have made the folder the working folder; it cannot be removed while it is.
  fs::current_path(fs::temp_directory_path(), ignored);
  fs::remove_all(dir, ignored);
  return status;
}

}  // namespace zizu::bench
