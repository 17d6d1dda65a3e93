#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>

class QMainWindow;
class QMenu;
class QSplitter;

namespace zizu::ui {

class PadEdit;
class RhymePanel;

// The writing pad's look: its "Beeld" menu ("Hoog contrast", the zoom and, from printing, "Met
// lettergrepen en rijmletters", from the metre "Klemtoon" and its comparisons), the zoom of text,
// margin and rhyme panel together (Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel; remembered), its
// place on the screen (beside the main window, or where it was left, always whole on the screen),
// the remembered size and splitter, and whether the program last ended with it open.
class PadLook : public QObject {
  Q_OBJECT

 public:
  // The window's parts must outlive the look (the window owns both).
  PadLook(QMainWindow* window, PadEdit* text, RhymePanel* rhymes, QSplitter* splitter);

  // Once the window has all its parts: the wheel over each of them zooms, the menu is made, the
  // remembered zoom and high contrast are applied.
  void Start();
  // The "Beeld" menu, made on first use with its button at the end of the tool bar.
  QMenu* ViewMenu();
  // The zoom in percent (kPadZooms), remembered.
  int Zoom() const { return zoom_; }
  void SetZoom(int percent);
  // The window the pad opens beside when it has no remembered place (PadPlaceBeside).
  void SetBeside(QWidget* window) { beside_ = window; }

  // True when the program last ended, or was killed, with the pad open.
  static bool WasOpen();
  static void RememberOpen(bool open);
  // Shows the window without taking the focus from the active one.
  void ShowQuietly();

  // The window is shown: at its first show it is given its place on the screen.
  void Place();
  // A window narrower than kSideBySideWidth stacks the rhymes below the text, so that the text
  // keeps the whole width; a wider one has them side by side.
  void Arrange();
  static constexpr int kSideBySideWidth = 640;

  // The remembered size and splitter.
  void Restore();
  void Remember() const;

 signals:
  // "Hoog contrast" was switched, here or in another window: what the pad colours in its text
  // itself takes the look's colours again.
  void contrastChanged(bool on);

 private:
  QMainWindow* window_;
  PadEdit* text_;
  RhymePanel* rhymes_;
  QSplitter* splitter_;
  QMenu* viewMenu_ = nullptr;
  int zoom_ = 100;
  QFont textFont_;   // the text's font at 100 %
  QFont panelFont_;  // the rhyme panel's font at 100 %
  QPointer<QWidget> beside_;
  bool placed_ = false;  // given its place on the screen at its first show
};

}  // namespace zizu::ui
