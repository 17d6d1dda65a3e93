#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The help window: a fixed help text in four sections. Created hidden; shown without being
// modal; "Ok" or the close box hides it again.
class TForm4 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* parent = nullptr);

  // "Ok": hides the window.
  void Button1Click();

  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;

 private:
  void BuildMemo();
};

extern TForm4* Form4;
