#pragma once

#include <QListView>

namespace zizu::ui {

// A list of the main window. Beyond a QListView it
// - draws its frame itself, in the focus colour while it has the keyboard focus, as filled strips
//   of whole layout pixels that stay visible at every scale factor;
// - selects the first line on Down or Home, and the last on Up or End, while no line is selected;
// - passes a printable key typed while it has no lines on to its typing target;
// - scrolls sideways, pixel by pixel, when a line is wider than the list (the item delegate's
//   size hint gives the widest line).
class ListView : public QListView {
  Q_OBJECT

 public:
  explicit ListView(QWidget* parent = nullptr);

  // The width of the frame on each side, in layout pixels.
  static constexpr int kFrameWidth = 2;
  // Where a printable key typed into the list while it has no lines goes, with the focus; null:
  // such keys do nothing.
  QWidget* typingTarget = nullptr;

  // Takes the focus from a control outside the list (Down in a search edit): selects the first
  // line when no line is selected. Returns false, and leaves the focus, when the list is empty.
  bool TakeFocusFromOutside();

  // The colour of the frame's outer strip: the focus colour while the list has the focus, grey
  // otherwise.
  QColor FrameColor() const;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void PaintFrame();
};

}  // namespace zizu::ui
