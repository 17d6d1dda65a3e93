#pragma once

#include <QFile>
#include <QSettings>
#include <QTextCursor>

#include "ui/main_window_fixture.h"
#include "ui/pad_edit.h"
#include "ui/werkblad.h"

namespace zizu::test {

// The main window's pad on a small dialect dictionary, its kept copies, settings and files in
// the test's own folder.
class PadTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    oldState_ = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", Path("state").toUtf8());
    oldData_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", Path("data").toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Path("config"));
    WriteBytes("woordenboek.csv",
               "kop\r\n"
               "jaor;zn;onz.;'t;jaore;de;j\xC3\xA4\xC3\xB6rke;'t;;jaar;\r\n"
               "haor;zn;onz.;'t;haore;de;h\xC3\xA4\xC3\xB6rke;'t;;haar;\r\n"
               "zwaor;bn;bn;;zwaorder;;zwaorste;;;zwaar;\r\n"
               "kroa;zn;vr.;de;kroaje;de;kroake;'t;;kraai;\r\n"
               "doa;bw;;;;;;;;daar;\r\n");
    WriteBytes("rijmwoorden.txt", "**\r\noa\r\nao\r\n");
    WriteBytes("plaatsnamen.csv", "Heerlen;Heale\r\n");
  }

  void TearDown() override {
    MainWindowTest::TearDown();
    qputenv("XDG_STATE_HOME", oldState_);
    qputenv("XDG_DATA_HOME", oldData_);
  }

  QString Path(const QString& name) const {
    return QString::fromStdString(dir_.path().string()) + QLatin1Char('/') + name;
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

  static QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  QByteArray oldState_;
  QByteArray oldData_;
};

}  // namespace zizu::test
