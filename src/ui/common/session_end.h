#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace zizu::ui {

// The end of the program that the desktop asks for: SIGTERM and SIGHUP (a logout, a shutdown,
// `kill`) and the session manager's request to save (QGuiApplication::commitDataRequest). Each
// runs `keep` at once, which writes whatever must not be lost; a signal then ends the event loop
// with exit status 0, without questions or messages that would hold up a logout.
//
// The signal handler only writes a byte into a pipe of its own; the work is done in the event
// loop, when the pipe's notifier fires. One SessionEnd per program.
class SessionEnd : public QObject {
  Q_OBJECT

 public:
  explicit SessionEnd(std::function<void()> keep, QObject* parent = nullptr);
  ~SessionEnd() override;

  // True once a signal or the session manager asked the program to end.
  static bool Ending();

 private:
  void OnSignal();

  std::function<void()> keep_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zizu::ui
