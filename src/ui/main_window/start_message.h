#pragma once

namespace zizu::ui {

// The environment variable through which the menu's launcher (packaging/launcher.sh.in) leaves
// the program a message for the user: why the user's own word lists are not used.
inline constexpr char kStartMessageVariable[] = "ZIZUZAZADURAVID_STARTMELDING";

// Shows the launcher's message once in a message box (ShowMessage) and removes the variable, so
// that nothing started from the program inherits it. Shows nothing when the variable is unset or
// blank. The box shows every text as plain text (a text that looks like markup is shown as
// written, and opens or loads nothing); a long one scrolls inside it.
void ShowStartMessage();

}  // namespace zizu::ui
