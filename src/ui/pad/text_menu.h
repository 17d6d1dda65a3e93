#pragma once

#include <QObject>

class QWidget;

namespace zizu::ui {

class OwnCountsMenu;
class OwnStressesMenu;
class PadEdit;
class PadMetre;
class PadStatusLine;
class SpellingHighlighter;
class SpellingMenu;

// The text's context menu: the spelling check's entries (SpellingMenu), then those of the
// writer's own syllable counts (OwnCountsMenu) and own stress patterns (OwnStressesMenu). What the
// own counts and stresses have to say, a file of them that cannot be read among it, is said in
// the status line.
class PadTextMenu : public QObject {
  Q_OBJECT

 public:
  // Everything given must outlive the menu; the own stresses' menu entries are made here, for
  // `metre`, with `window` as their parent.
  PadTextMenu(SpellingHighlighter& spelling, PadEdit* text, PadMetre* metre,
              OwnCountsMenu* ownCounts, PadStatusLine& status, QWidget* window);

  SpellingMenu* spellingMenu = nullptr;
  OwnStressesMenu* ownStresses = nullptr;
};

}  // namespace zizu::ui
