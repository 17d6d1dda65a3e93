#pragma once

#include <QString>
#include <functional>

namespace zizu::ui {

// What a message box is for: a plain message, or the report of an error that ended a handler.
enum class MessageKind { Message, ErrorReport };

// Shows `text` in a modal message box with an OK button only, captioned with the application
// title (QGuiApplication::applicationDisplayName()), centred on the screen; returns when the user
// has closed it.
void ShowMessage(const QString& text);
// The program's error report: the text of an error that ended a handler, in a modal OK-only box
// with the application title as caption and an error icon.
void ShowErrorReport(const QString& text);

// Replaces how message boxes are shown, for tests that must not block: every ShowMessage and
// ShowErrorReport calls `hook` instead. An empty hook restores the real message boxes.
using MessageHook = std::function<void(MessageKind kind, const QString& text)>;
void SetMessageHook(MessageHook hook);

}  // namespace zizu::ui
