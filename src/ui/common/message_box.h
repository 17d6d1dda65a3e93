#pragma once

#include <QMessageBox>
#include <QString>

#include "ui/common/desktop_services.h"

namespace zizu::ui {

// Shows `text` as a Message (Desktop().ShowMessage), captioned with the application title
// (settings::kApplicationTitle) and centred on the screen; returns when the user has closed it.
void ShowMessage(const QString& text);
// The program's error report: the text of an error that ended a handler, as an ErrorReport
// (Desktop().ShowMessage) with the application title as caption.
void ShowErrorReport(const QString& text);
// Asks "Wijzigingen in NAME opslaan?" (Desktop().AskSaveQuestion) and returns the answer.
SaveAnswer AskToSave(const QString& name);

// The message box itself, whatever its use: `text` in an application-modal box with an OK button
// only, `icon` beside it, captioned exactly `caption`. Once it has its size the box is centred on
// the screen (a window frame measured on a visible window of the program is allowed for) and made
// wide enough that a window manager can show the caption whole. Returns when it is closed, with
// the window that was active before made active again.
void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text);
// The question box itself: `question` placed and sized as ShowMessageBox places its box, with the
// buttons and caption DesktopServices::AskSaveQuestion describes.
SaveAnswer ShowSaveQuestionBox(const QString& question);
// The question before a save over a changed file, placed the same way, with the buttons and
// caption DesktopServices::AskChangedFileQuestion describes.
ChangedFileAnswer ShowChangedFileQuestionBox(const QString& question, const QString& write);

// The same for DesktopServices::AskGoOn: true when `goOn` was pressed.
bool ShowGoOnQuestionBox(const QString& question, const QString& goOn);

}  // namespace zizu::ui
