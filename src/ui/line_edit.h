#pragma once

#include <QLineEdit>
#include <functional>

namespace zizu::ui {

// A single-line edit of the main window. It leaves Ctrl+C to the window's copy command (its own
// copy never runs) and can pass every typed character through a key handler first.
class LineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit LineEdit(QWidget* parent = nullptr);

  // Called for every printable character typed (keyboard or input method) and for Enter/Return
  // (as 13), before the edit sees it. The handler may replace the character; 0 swallows it.
  // Empty: the edit handles its keys as usual.
  std::function<void(char16_t& key)> keyPress;

  // True for the key that belongs to the window's copy command (Ctrl+C).
  static bool IsWindowCopyKey(const QKeyEvent* event);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // `text` with every character passed through keyPress; swallowed characters left out.
  QString Filter(const QString& text);
};

}  // namespace zizu::ui
