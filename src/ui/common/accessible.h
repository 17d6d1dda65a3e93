#pragma once

// What screen readers see of the program's windows, over what Qt gives by itself:
// - the main window (MainWindow) as a frame, the info and help windows (InfoWindow, HelpWindow) as
// dialogs,
//   each with only the controls that are shown as its children (the hidden ones are left out);
// - every selector named for what it chooses (its accessible name) with its current item as its
//   value and as its text, and its drop-down list as a child only while that is open;
// - a read-only edit as read-only text with its text, never as an editable one;
// - the panels as panels and the rule as a separator, not as frames.
// Qt otherwise exposes a plain top-level widget as a "filler", names a selector after its current
// item and reports every line edit as editable.

namespace zizu::ui {

// Installs the interfaces above for every window and control made from now on; the later calls
// do nothing. Each window calls it before it makes its controls.
void InstallAccessibility();

}  // namespace zizu::ui
