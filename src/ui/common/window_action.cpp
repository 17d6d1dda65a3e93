#include "ui/common/window_action.h"

namespace zizu::ui {

QAction* WindowAction(QWidget* window, const QString& text, const QKeySequence& keys,
                      const QString& tip) {
  auto* action = new QAction(text, window);
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setToolTip(QStringLiteral("%1 (%2)").arg(tip, keys.toString(QKeySequence::NativeText)));
  window->addAction(action);
  return action;
}

}  // namespace zizu::ui
