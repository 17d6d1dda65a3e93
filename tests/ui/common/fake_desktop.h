#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <filesystem>
#include <optional>
#include <vector>

#include "ui/common/desktop_services.h"
#include "ui/common/file_path.h"

namespace zizu::test {

// The desktop's services replaced while it lives: messages, questions, opened addresses, copied
// texts and file questions are recorded, answers come from its fields, and no dialog is shown.
class FakeDesktop : public ui::DesktopServices {
 public:
  struct Message {
    ui::MessageKind kind;
    QString caption;
    QString text;
    bool operator==(const Message&) const = default;
  };

  void ShowMessage(ui::MessageKind kind, const QString& caption, const QString& text) override {
    messages.push_back({kind, caption, text});
  }
  ui::SaveAnswer AskSaveQuestion(const QString& question) override {
    questions << question;
    return answer;
  }
  ui::ChangedFileAnswer AskChangedFileQuestion(const QString& question,
                                               const QString& write) override {
    questions << question + " | " + write;
    return changedAnswer;
  }
  bool OpenUrl(const QUrl& url) override {
    openedUrls.push_back(url);
    return urlOpens;
  }
  void SetClipboardText(const QString& text) override { clipboard = text; }
  std::filesystem::path AskOpenFile(QWidget* parent, const QString& caption,
                                    const std::filesystem::path& folder,
                                    const QString& types) override {
    fileQuestions << caption + " | " + ui::ShownPath(folder) + " | " + types;
    if (realOpenDialog) return ui::RealDesktop().AskOpenFile(parent, caption, folder, types);
    return ui::FsPath(chosenFile);
  }
  QString AskSaveFileName(QWidget*, const QString& caption, const QString& suggested,
                          const QString& types) override {
    fileQuestions << caption + " | " + suggested + " | " + types;
    return chosenFile;
  }
  std::optional<int> AskNumber(QWidget*, const QString& caption, const QString& label, int value,
                               int least, int most) override {
    numberQuestions << QStringLiteral("%1 | %2 | %3 (%4 tot %5)")
                           .arg(caption, label)
                           .arg(value)
                           .arg(least)
                           .arg(most);
    return number;
  }

  std::optional<QString> AskText(QWidget*, const QString& caption, const QString& label,
                                 const QString& text) override {
    textQuestions << caption + " | " + label + " | " + text;
    return textAnswer;
  }

  // Prints into the PDF file `printFile`; cancelled when it is empty.
  bool AskPrint(QWidget*, QPrinter& printer) override {
    ++printQuestions;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printFile);
    return !printFile.isEmpty();
  }

  bool AskGoOn(const QString& question, const QString& goOn) override {
    goOnQuestions << question + " | " + goOn;
    return goOnAnswer;
  }

  // The messages of one kind, in the order shown.
  std::vector<Message> Messages(ui::MessageKind kind) const {
    std::vector<Message> result;
    for (const Message& m : messages) {
      if (m.kind == kind) result.push_back(m);
    }
    return result;
  }

  std::vector<Message> messages;
  QStringList questions;
  QStringList goOnQuestions;  // "question | button"
  bool goOnAnswer = false;
  ui::SaveAnswer answer = ui::SaveAnswer::Cancel;
  // The answer to the question before a save over a changed file; its question is recorded in
  // `questions` as "question | write button".
  ui::ChangedFileAnswer changedAnswer = ui::ChangedFileAnswer::Cancel;
  std::vector<QUrl> openedUrls;
  bool urlOpens = true;
  QString clipboard;                  // the last text put on the clipboard
  QStringList fileQuestions;          // "caption | folder or suggested name | types"
  QString chosenFile;                 // the answer to every file question; empty: cancelled
  bool realOpenDialog = false;        // the open question goes to the program's own dialog
  QStringList numberQuestions;        // "caption | label | value (least tot most)"
  std::optional<int> number;          // the answer to every number question; empty: cancelled
  QStringList textQuestions;          // "caption | label | text"
  std::optional<QString> textAnswer;  // the answer to every text question; empty: cancelled
  int printQuestions = 0;
  QString printFile;  // where "printing" writes its PDF; empty: cancelled

 private:
  ui::ScopedDesktop replaced_{*this};
};

}  // namespace zizu::test
