// The writing pad's context menu of the text.

#include "ui/pad/text_menu.h"

#include <QMenu>
#include <QWidget>

#include "pad/own_stresses.h"
#include "ui/common/guarded.h"
#include "ui/pad/editor.h"
#include "ui/pad/own_counts_menu.h"
#include "ui/pad/own_stresses_menu.h"
#include "ui/pad/spelling_menu.h"
#include "ui/pad/status_line.h"

namespace zizu::ui {

PadTextMenu::PadTextMenu(SpellingHighlighter& spelling, PadEdit* text, PadMetre* metre,
                         OwnCountsMenu* ownCounts, PadStatusLine& status, QWidget* window)
    : QObject(window) {
  spellingMenu = new SpellingMenu(spelling, text);
  connect(spellingMenu, &SpellingMenu::menuMade, ownCounts,
          GuardedSlot(ownCounts, &OwnCountsMenu::AddEntries));
  status.Hear(ownCounts, &OwnCountsMenu::notice);
  ownStresses = new OwnStressesMenu(text, metre, OwnStressesPath(), window);
  connect(spellingMenu, &SpellingMenu::menuMade, ownStresses,
          GuardedSlot(ownStresses, &OwnStressesMenu::AddEntries));
  status.Hear(ownStresses, &OwnStressesMenu::notice);
  if (!ownStresses->problem().isEmpty()) status.Show(ownStresses->problem());
  if (!ownCounts->problem().isEmpty()) status.Show(ownCounts->problem());
}

}  // namespace zizu::ui
