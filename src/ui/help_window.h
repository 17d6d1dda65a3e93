#pragma once

#include <QWidget>

// Unit4: the help window. The program's windows are unit1 (the main window), unit2 (the info
// window) and unit4 (this one); there is no unit3.

class QPlainTextEdit;
class QPushButton;

// The help window: a fixed help text in four sections. Created hidden; shown without being
// modal; "Ok", Escape or the close box hides it again.
class TForm4 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* parent = nullptr);

  // "Ok": hides the window.
  void Button1Click();

  QPlainTextEdit* Memo1 = nullptr;  // the help text; disabled, so it cannot be selected
  QPushButton* Button1 = nullptr;   // "Ok": hides the window

 private:
  void BuildMemo();
};

extern TForm4* Form4;
