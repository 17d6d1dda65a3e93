#pragma once

#include <QString>
#include <filesystem>
#include <optional>

class QPrinter;
class QUrl;
class QWidget;

namespace zizu::ui {

// What a message box is for: a plain message, or the report of an error that ended a handler.
enum class MessageKind { Message, ErrorReport };

// The answer to the question before unsaved changes would be lost.
enum class SaveAnswer { Save, DontSave, Cancel };

// The answer to the question before a save over a file that changed, or went, since the pad last
// opened or saved it: write the text there all the same, choose another name, or save nothing.
enum class ChangedFileAnswer { Write, SaveAs, Cancel };

// What the windows ask of the desktop around them: message boxes, the question before changes are
// lost, the web browser, the clipboard, the file dialogs and the print dialog. Every window reaches
// them through Desktop(), so that a test replaces them all in one place (ScopedDesktop) and nothing
// it runs waits for a user or changes the user's desktop.
class DesktopServices {
 public:
  virtual ~DesktopServices() = default;

  // Shows `text` in an application-modal box with an OK button only, captioned exactly `caption`,
  // an error icon beside it for an ErrorReport and none for a Message; returns when it is closed.
  virtual void ShowMessage(MessageKind kind, const QString& caption, const QString& text) = 0;
  // Asks `question` in a modal box with the buttons "Opslaan", "Niet opslaan" and "Annuleren"
  // ("Opslaan" the default, Escape cancels), captioned with the application title.
  virtual SaveAnswer AskSaveQuestion(const QString& question) = 0;
  // Asks `question` in a modal box with the buttons `write` ("Overschrijven" or "Opslaan"),
  // "Opslaan als…" and "Annuleren" ("Annuleren" the default, Escape cancels), captioned with the
  // application title.
  virtual ChangedFileAnswer AskChangedFileQuestion(const QString& question,
                                                   const QString& write) = 0;
  // Opens `url` with the desktop's program for it; false when there is none or it failed.
  virtual bool OpenUrl(const QUrl& url) = 0;
  // Puts `text` on the clipboard that Ctrl+V pastes from. May throw a ZizuError.
  virtual void SetClipboardText(const QString& text) = 0;
  // Asks for an existing file in a modal dialog over `parent` (FileChooser), captioned `caption`,
  // starting in `folder` and offering `types` (name filters, ";;" between them). The file's path
  // as the file system names it, also when its name is no UTF-8; empty when cancelled.
  virtual std::filesystem::path AskOpenFile(QWidget* parent, const QString& caption,
                                            const std::filesystem::path& folder,
                                            const QString& types) = 0;
  // Asks for a file name to save under in Qt's dialog, starting in the folder of `suggested` with
  // its name filled in, offering `types`. Empty when cancelled.
  virtual QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                  const QString& types) = 0;
  // Asks for a whole number from `least` to `most` in a modal dialog over `parent`, captioned
  // `caption`, with `label` above a spin box holding `value`. Empty when cancelled.
  virtual std::optional<int> AskNumber(QWidget* parent, const QString& caption,
                                       const QString& label, int value, int least, int most) = 0;
  // Asks for a line of text in a modal dialog over `parent`, captioned `caption`, with `label`
  // above an edit holding `text`. Empty when cancelled.
  virtual std::optional<QString> AskText(QWidget* parent, const QString& caption,
                                         const QString& label, const QString& text) = 0;
  // Shows the print dialog for `printer` over `parent`; true when the user chose to print, with
  // `printer` set up as chosen.
  virtual bool AskPrint(QWidget* parent, QPrinter& printer) = 0;
  // Asks `question` in a modal box with the buttons `goOn` and "Annuleren" ("Annuleren" the
  // default, Escape cancels), captioned with the application title; true for `goOn`.
  virtual bool AskGoOn(const QString& question, const QString& goOn) = 0;
};

// The real desktop's services (qt_desktop.cpp, over the message boxes of message_box.h).
DesktopServices& RealDesktop();

// The services the windows use: the real desktop's (Qt's message boxes, browser, clipboard and
// file dialogs), or the replacement of the innermost living ScopedDesktop.
DesktopServices& Desktop();

// Replaces Desktop() with `replacement` while it lives (which must outlive it); the services that
// were in use before come back when it is destroyed. Replacements nest; undo them in reverse order.
class ScopedDesktop {
 public:
  explicit ScopedDesktop(DesktopServices& replacement);
  ~ScopedDesktop();
  ScopedDesktop(const ScopedDesktop&) = delete;
  ScopedDesktop& operator=(const ScopedDesktop&) = delete;

 private:
  DesktopServices* previous_;
};

}  // namespace zizu::ui
