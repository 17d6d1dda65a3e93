// The desktop program: the application title, the three windows, the event loop.

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <utility>

#include "store/load_ahead.h"
#include "ui/settings.h"
#include "ui/start_message.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit4.h"

int main(int argc, char** argv) {
  // The data is converted and loaded while Qt starts and the windows are built; the main window
  // waits for it before it appears.
  auto loading = std::make_unique<zizu::LoadAhead>(std::filesystem::current_path());
  QApplication app(argc, argv);
  // The application title, settings::kApplicationTitle, captions the message boxes. It is not
  // made Qt's application display name: Qt would append that to every window's caption.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(zizu::settings::kDesktopFileId));
  Q_INIT_RESOURCE(icon);  // the icon lives in the static zizu_ui library
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/zizuzazaduravid-48.png"));
  icon.addFile(QStringLiteral(":/icons/zizuzazaduravid-256.png"));
  QApplication::setWindowIcon(icon);
  // The program ends when the main window closes, also while the info or help window is open,
  // and not when a message box shown before the main window is closed.
  QApplication::setQuitOnLastWindowClosed(false);

  Form1 = new TForm1;
  Form1->LoadFrom(std::move(loading));
  QObject::connect(Form1, &TForm1::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);

  zizu::ui::ShowStartMessage();  // the launcher's word on the user's own lists, before the window
  Form1->show();                 // runs FormShow, the loading, before the window appears
  // The info and help windows are made by the first turn of the event loop, once the main window
  // is on its way to the screen: making them costs about as much as the main window, and nothing
  // can ask for them before the event loop runs.
  QTimer::singleShot(0, [] {
    Form2 = new TForm2(Form1->Store());
    Form4 = new TForm4;
  });
  const int result = QApplication::exec();
  delete Form4;
  delete Form2;
  delete Form1;
  return result;
}
