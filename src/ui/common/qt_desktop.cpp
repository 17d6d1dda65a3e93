// The real desktop's services: Qt's message boxes, browser, clipboard, save and print dialogs, and
// the program's own dialog for opening a file.

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include "ui/common/desktop_services.h"
#include "ui/common/file_chooser.h"
#include "ui/common/message_box.h"

namespace zizu::ui {
namespace {

// The real desktop, as Qt reaches it.
class QtDesktop : public DesktopServices {
 public:
  void ShowMessage(MessageKind kind, const QString& caption, const QString& text) override {
    ShowMessageBox(kind == MessageKind::ErrorReport ? QMessageBox::Critical : QMessageBox::NoIcon,
                   caption, text);
  }

  SaveAnswer AskSaveQuestion(const QString& question) override {
    return ShowSaveQuestionBox(question);
  }

  ChangedFileAnswer AskChangedFileQuestion(const QString& question, const QString& write) override {
    return ShowChangedFileQuestionBox(question, write);
  }

  bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

  void SetClipboardText(const QString& text) override {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
  }

  std::filesystem::path AskOpenFile(QWidget* parent, const QString& caption,
                                    const std::filesystem::path& folder,
                                    const QString& types) override {
    FileChooser chooser(parent, caption, folder, types);
    return chooser.exec() == QDialog::Accepted ? chooser.chosen() : std::filesystem::path();
  }

  QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                          const QString& types) override {
    return QFileDialog::getSaveFileName(parent, caption, suggested, types);
  }

  std::optional<int> AskNumber(QWidget* parent, const QString& caption, const QString& label,
                               int value, int least, int most) override {
    bool given = false;
    const int number = QInputDialog::getInt(parent, caption, label, value, least, most, 1, &given);
    if (!given) return std::nullopt;
    return number;
  }

  std::optional<QString> AskText(QWidget* parent, const QString& caption, const QString& label,
                                 const QString& text) override {
    bool given = false;
    const QString answer =
        QInputDialog::getText(parent, caption, label, QLineEdit::Normal, text, &given);
    if (!given) return std::nullopt;
    return answer;
  }

  bool AskPrint(QWidget* parent, QPrinter& printer) override {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Afdrukken"));
    return dialog.exec() == QDialog::Accepted;
  }

  bool AskGoOn(const QString& question, const QString& goOn) override {
    return ShowGoOnQuestionBox(question, goOn);
  }
};

}  // namespace

DesktopServices& RealDesktop() {
  static QtDesktop real;
  return real;
}

}  // namespace zizu::ui
