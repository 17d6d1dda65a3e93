#pragma once

namespace zizu::ui {

// The environment variable through which the menu's launcher (packaging/launcher.sh.in) leaves
// the program a message for the user: why the user's own word lists are not used.
inline constexpr char kStartMessageVariable[] = "ZIZUZAZADURAVID_STARTMELDING";

// Shows the launcher's message once in a message box (ShowMessage) and removes the variable, so
// that nothing started from the program inherits it. Shows nothing when the variable is unset or
// blank, nor a text that a message box would take for rich text (rich text may name files to
// load); the message opens no file.
void ShowStartMessage();

}  // namespace zizu::ui
