// The desktop program: the application title, the three windows, the event loop.

#include <signal.h>

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "store/load_ahead.h"
#include "ui/common/qt_translations.h"
#include "ui/common/session_end.h"
#include "ui/common/settings.h"
#include "ui/main_window/help_window.h"
#include "ui/main_window/info_window.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/start_message.h"

namespace {

// Runs its work once, in the event loop's turn after the first paint of the window it watches,
// or after a second if no paint comes (a platform that paints nothing): work put there no longer
// stands between the start and the window on the screen.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget* window, std::function<void()> work)
      : QObject(window), work_(std::move(work)) {
    window->installEventFilter(this);
    QTimer::singleShot(1000, this, &AfterFirstPaint::Run);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, &AfterFirstPaint::Run);
    }
    return false;
  }

 private:
  void Run() {
    if (!work_) return;
    std::exchange(work_, nullptr)();
    deleteLater();
  }

  std::function<void()> work_;
};

}  // namespace

int main(int argc, char** argv) {
  // A write beyond the file-size limit fails with its reason ("het bestand wordt te groot")
  // instead of ending the program with the user's text.
  signal(SIGXFSZ, SIG_IGN);
  // The data is converted and loaded while Qt starts and the windows are built; the main window
  // waits for it before it appears.
  auto loading = std::make_unique<zizu::LoadAhead>(std::filesystem::current_path());
  QApplication app(argc, argv);
  // Qt's own texts (dialogs, the edits' context menus, standard buttons) in Dutch, where the
  // system has Qt's Dutch catalogue; English otherwise.
  zizu::ui::LoadQtTranslations();
  // The application title, settings::kApplicationTitle, captions the message boxes. It is not
  // made Qt's application display name: Qt would append that to every window's caption.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(zizu::settings::kDesktopFileId));
  Q_INIT_RESOURCE(icon);  // the icon lives in the static zizu_ui library
  // The window icon at its usual size; the large one, for high-density screens, follows once the
  // main window is up: decoding it costs more than the rest of the icon handling together.
  const QString smallIcon = QStringLiteral(":/icons/zizuzazaduravid-48.png");
  QApplication::setWindowIcon(QIcon(QPixmap(smallIcon, "PNG")));
  // The program ends when the main window closes, also while the info or help window is open,
  // and not when a message box shown before the main window is closed.
  QApplication::setQuitOnLastWindowClosed(false);

  zizu::ui::mainWindow = new zizu::ui::MainWindow;
  zizu::ui::mainWindow->LoadFrom(std::move(loading));
  QObject::connect(zizu::ui::mainWindow, &zizu::ui::MainWindow::Closed, &app,
                   &QCoreApplication::quit, Qt::QueuedConnection);
  // A logout, a shutdown or `kill` keeps the pad's text at once and ends the program quietly.
  zizu::ui::SessionEnd sessionEnd([] {
    if (zizu::ui::mainWindow != nullptr) zizu::ui::mainWindow->KeepPad();
  });

  zizu::ui::ShowStartMessage();  // the launcher's word on the user's own lists, before the window
  zizu::ui::mainWindow->show();  // runs FinishLoading, the loading, before the window appears
  // The info and help windows are made once the main window is on the screen: making them costs
  // about as much as the main window, and nothing can ask for them before it is there (until
  // then, "Info" and "?" do nothing).
  new AfterFirstPaint(zizu::ui::mainWindow, [&smallIcon] {
    QIcon icon;
    icon.addFile(smallIcon);
    icon.addFile(QStringLiteral(":/icons/zizuzazaduravid-256.png"));
    QApplication::setWindowIcon(icon);
    zizu::ui::infoWindow = new zizu::ui::InfoWindow(zizu::ui::mainWindow->Store());
    zizu::ui::helpWindow = new zizu::ui::HelpWindow;
    // The pad comes back when the program ended with it open; its rhyme panel and spelling
    // check start their work only now, with the main window on the screen.
    zizu::ui::mainWindow->ReopenPad();
  });
  const int result = QApplication::exec();
  delete zizu::ui::helpWindow;
  delete zizu::ui::infoWindow;
  delete zizu::ui::mainWindow;
  return result;
}
