#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace zizu::ui {

class PadEdit;
class PadMetre;

// The metre's entries: in the "Beeld" menu "Klemtoon" (remembered, off at first), "Vergelijk met
// couplet N" (the model stanza, the first until another is picked) and "Vergelijk met het
// refrein", each checkable, the comparisons excluding each other; in the margin's context menu
// "Dit couplet als model" for the stanza beside which it opened. The entries follow the metre
// when it changes otherwise.
class MetreMenus : public QObject {
 public:
  // `metre` and `text` (its editor) must outlive the menus.
  MetreMenus(PadMetre* metre, PadEdit* text, QObject* parent);

  // Adds the entries to the end of `menu` and applies the remembered "Klemtoon".
  void AddViewEntries(QMenu* menu);
  // The margin's context menu at height `y`: "Dit couplet als model" for the stanza there; null
  // beside a blank line. The caller owns it.
  QMenu* MarginMenu(int y);

  QAction* shownAction() const { return shownAction_; }
  QAction* compareAction() const { return compareAction_; }
  QAction* chorusAction() const { return chorusAction_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The entries' checks and the model's number as the metre has them.
  void Follow();

  PadMetre* metre_;
  PadEdit* text_;
  QAction* shownAction_ = nullptr;
  QAction* compareAction_ = nullptr;
  QAction* chorusAction_ = nullptr;
};

}  // namespace zizu::ui
