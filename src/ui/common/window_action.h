#pragma once

#include <QAction>
#include <QKeySequence>
#include <QString>
#include <QWidget>

namespace zizu::ui {

// A command of `window` with its shortcut `keys`, which works wherever the focus is in the window
// (also while no menu or tool bar shows the command), and the tool tip "tip (keys)".
QAction* WindowAction(QWidget* window, const QString& text, const QKeySequence& keys,
                      const QString& tip);

}  // namespace zizu::ui
