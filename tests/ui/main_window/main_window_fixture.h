#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListView>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <memory>
#include <ostream>

#include "support/bytes.h"
#include "support/temp_dir.h"
#include "ui/common/fake_desktop.h"
#include "ui/common/line_edit.h"
#include "ui/common/list_view.h"
#include "ui/common/settings.h"
#include "ui/main_window/main_window.h"

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace zizu::test {

// A main window started in a temporary working folder, on a fake desktop: message boxes, questions
// and the clipboard recorded instead of shown or changed.
class MainWindowTest : public ::testing::Test {
 protected:
  using Message = FakeDesktop::Message;

  void SetUp() override {
    oldDir_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir_.path().string())));
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void TearDown() override {
    form_.reset();
    QDir::setCurrent(oldDir_);
  }

  // A small dictionary: Dutch "huis" with a plural, dialect words ending in "oa", "kaes" with its
  // article, two places.
  static void WriteSampleSources() {
    WriteBytes("woordenboek.csv",
               "kop\r\n"
               "hoes;;zn;;hoezer;x;;;;huis;\r\n"
               "boa;;zn;;;;;;;bode;\r\n"
               "kloa;;bn;;;;;;;klaar;\r\n"
               "kaes;;zn;de;;;;;;kaas;\r\n");
    WriteBytes("rijmwoorden.txt", "**\r\noa\r\nao\r\n");
    WriteBytes("plaatsnamen.csv", "Heerlen;Heale\r\nSittard;Zittert\r\n");
  }

  // Creates the window and shows it (which loads the folder), active, focus where it starts.
  ui::MainWindow& Start() {
    form_ = std::make_unique<ui::MainWindow>();
    form_->show();
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    return *form_;
  }

  // A message as the main window shows it: captioned with the application title.
  static Message Titled(ui::MessageKind kind, const QString& text) {
    return {kind, QString::fromUtf8(settings::kApplicationTitle), text};
  }

  static QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }

  static QStringList Rows(const QListView* view) {
    QStringList rows;
    for (int i = 0; i < view->model()->rowCount(); ++i) {
      rows << view->model()->index(i, 0).data().toString();
    }
    return rows;
  }

  TempDir dir_;
  QString oldDir_;
  FakeDesktop desktop_;
  std::unique_ptr<ui::MainWindow> form_;
};

// A main window on the small dictionary, with helpers for what the user does in it.
class SampleWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    WriteSampleSources();
  }

  // Types `text` into the lookup edit and presses Enter.
  static void LookUp(ui::MainWindow& form, const char* text) {
    form.lookupEdit->setFocus();
    form.lookupEdit->clear();
    QTest::keyClicks(form.lookupEdit, text);
    QTest::keyClick(form.lookupEdit, Qt::Key_Return);
  }

  // Picks the dialect as source language, with the keyboard as a user would.
  static void PickDialectAsSource(ui::MainWindow& form) {
    form.sourceLanguageBox->setFocus();
    QTest::keyClick(form.sourceLanguageBox, Qt::Key_Down);
  }

  // Lets the views lay out what changed (they do it from the event loop) and show or hide their
  // scroll bars.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  static int SelectedRow(const QListView* view) {
    const QModelIndexList rows = view->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.front().row();
  }
};

}  // namespace zizu::test
