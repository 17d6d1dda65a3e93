#pragma once

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTextCursor>
#include <string>

#include "ui/main_window/main_window_fixture.h"
#include "ui/pad/editor.h"
#include "ui/pad/kept_text.h"
#include "ui/pad/spelling_highlighter.h"
#include "ui/pad/spelling_menu.h"
#include "ui/pad/window.h"

namespace zizu::test {

// A main window test (`Window`) whose settings, kept copies and the writer's own word files live
// in the test's own folder: "config", "state" and "data" there, the environment set back after.
template <class Window>
class PadFoldersTest : public Window {
 protected:
  void SetUp() override {
    Window::SetUp();
    oldState_ = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", Path("state").toUtf8());
    oldData_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", Path("data").toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Path("config"));
  }

  void TearDown() override {
    Window::TearDown();
    qputenv("XDG_STATE_HOME", oldState_);
    qputenv("XDG_DATA_HOME", oldData_);
  }

  QString Path(const QString& name) const {
    return QString::fromStdString(this->dir_.path().string()) + QLatin1Char('/') + name;
  }

  // The dictionary's `rows` below its header line, the rhyme file's `rhymes` and one place.
  static void WritePadSources(const std::string& rows, const std::string& rhymes) {
    WriteBytes("woordenboek.csv", "kop\r\n" + rows);
    WriteBytes("rijmwoorden.txt", rhymes);
    WriteBytes("plaatsnamen.csv", "Heerlen;Heale\r\n");
  }

  // Waits until every pad has followed its text after the pause in typing and has checked the
  // lines typed in for their spelling.
  static void WaitForTypingPause() {
    const auto settled = [] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* pad = qobject_cast<const ui::Werkblad*>(window);
        if (pad == nullptr) continue;
        if (pad->follower().FollowPending()) return false;
        if (pad->spelling != nullptr && pad->spelling->CheckWaiting()) return false;
      }
      return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(settled)) << "the pad did not settle";
  }

  static QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

 private:
  QByteArray oldState_;
  QByteArray oldData_;
};

// The main window's pad on a small dialect dictionary, its kept copies, settings and files in
// the test's own folder.
class PadTest : public PadFoldersTest<MainWindowTest> {
 protected:
  void SetUp() override {
    PadFoldersTest::SetUp();
    WritePadSources(
        "jaor;zn;onz.;'t;jaore;de;j\xC3\xA4\xC3\xB6rke;'t;;jaar;\r\n"
        "haor;zn;onz.;'t;haore;de;h\xC3\xA4\xC3\xB6rke;'t;;haar;\r\n"
        "zwaor;bn;bn;;zwaorder;;zwaorste;;;zwaar;\r\n"
        "kroa;zn;vr.;de;kroaje;de;kroake;'t;;kraai;\r\n"
        "doa;bw;;;;;;;;daar;\r\n",
        "**\r\noa\r\nao\r\n");
  }

  // The main window's pad, shown and active, holding `text` as one undo step.
  ui::Werkblad& PadWith(const QString& text) {
    ui::Werkblad& pad = *Start().Pad();
    pad.ShowPad();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&pad));
    pad.text->textCursor().insertText(text);
    return pad;
  }

  // The text's selection as "start-end".
  static QString Selection(const ui::Werkblad& pad) {
    const QTextCursor cursor = pad.text->textCursor();
    return QStringLiteral("%1-%2").arg(cursor.selectionStart()).arg(cursor.selectionEnd());
  }
};

}  // namespace zizu::test
