#pragma once

#include <QWidget>

// The help window (":: Toelichting"), one of the program's three windows beside MainWindow and
// InfoWindow.

class QPlainTextEdit;
class QPushButton;

namespace zizu::ui {

// The help window: a fixed help text in four sections. Created hidden; shown without being
// modal; "Ok", Escape or the close box hides it again.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // "Ok": hides the window.
  void HideWindow();

  QPlainTextEdit* helpText = nullptr;  // the help text; disabled, so it cannot be selected
  QPushButton* okButton = nullptr;     // "Ok": hides the window

 private:
  void BuildMemo();
};

extern HelpWindow* helpWindow;

}  // namespace zizu::ui
