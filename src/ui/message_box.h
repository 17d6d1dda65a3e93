#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

namespace zizu::ui {

// What a message box is for: a plain message, or the report of an error that ended a handler.
enum class MessageKind { Message, ErrorReport };

// Shows `text` in a modal message box with an OK button only, captioned with the application
// title (settings::kApplicationTitle) and centred on the screen; returns when the user has closed
// it.
void ShowMessage(const QString& text);
// The program's error report: the text of an error that ended a handler, in a modal OK-only box
// with the application title as caption and an error icon.
void ShowErrorReport(const QString& text);

// Replaces how message boxes are shown, for tests that must not block: every ShowMessage and
// ShowErrorReport calls `hook` instead. An empty hook restores the real message boxes.
using MessageHook = std::function<void(MessageKind kind, const QString& text)>;
void SetMessageHook(MessageHook hook);

// The message box itself, whatever its use: `text` in an application-modal box with an OK button
// only, `icon` beside it, captioned exactly `caption`. Once it has its size the box is centred on
// the screen (a window frame measured on a visible window of the program is allowed for) and made
// wide enough that a window manager can show the caption whole. Returns when it is closed, with
// the window that was active before made active again.
void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text);

// The answer to the question before unsaved changes would be lost.
enum class SaveAnswer { Save, DontSave, Cancel };
// Asks "Wijzigingen in NAME opslaan?" in a modal box with the buttons "Opslaan", "Niet opslaan"
// and "Annuleren" ("Opslaan" the default, Escape cancels), captioned with the application title.
SaveAnswer AskToSave(const QString& name);
// Replaces the question for tests that must not block: AskToSave returns what `hook` returns
// for the question's text. An empty hook restores the real question.
using QuestionHook = std::function<SaveAnswer(const QString& text)>;
void SetQuestionHook(QuestionHook hook);

}  // namespace zizu::ui
