#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// The Qt tests share one application object, on the offscreen platform unless told otherwise.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  // The settings the windows remember (zoom, contrast, places) in a folder of the run's own, never
  // the user's: a remembered zoom would change every window the tests build.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  // Nor the installed Dutch word list and frequency table: an empty list, no table. A test that
  // wants them points these at its own files.
  QFile(settings.filePath("woordenlijst")).open(QIODevice::WriteOnly);
  qputenv("ZIZU_WOORDENLIJST", settings.filePath("woordenlijst").toUtf8());
  qputenv("ZIZU_FREQUENTIES", settings.filePath("geen-frequenties").toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
