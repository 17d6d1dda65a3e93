#pragma once

#include <QWidget>

#include "store/word_store.h"

// The info window (":: Info"), one of the program's three windows beside MainWindow and
// HelpWindow.

class QLabel;
class QPushButton;

namespace zizu::ui {

// The info window: title, version, maker lines, how many dialect forms and place names the
// loaded store holds, and a button that opens the maker's web address. Created hidden; shown
// without being modal; "Ok", Escape or the close box hides it again.
class InfoWindow : public QWidget {
  Q_OBJECT

 public:
  // Reads formCount and placeCount of `store` each time the window is shown.
  explicit InfoWindow(const zizu::WordStore& store, QWidget* parent = nullptr);

  // Writes the two count labels; runs each time the window goes from hidden to shown.
  void ShowCounts();
  // "Ok": hides the window.
  void HideWindow();
  // "Ga naar: ...": opens webadres with the desktop; on failure the message "Could not find
  // associated program", captioned "Fout".
  void OpenAddress();

  QLabel* wordCountLabel = nullptr;      // "- n Brimmelse woorden"
  QLabel* placeCountLabel = nullptr;     // "- n Limburgse namen van steden, dorpen en wijken"
  QPushButton* okButton = nullptr;       // "Ok": hides the window
  QPushButton* addressButton = nullptr;  // "Ga naar: " webadres: opens the address

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildWindow();
  void BuildImage();
  // Decodes the picture into background the first time the window is shown: decoding it takes
  // longer than making all the rest of the windows, and the program starts without it.
  void ShowPicture();
  void BuildLabels();
  void BuildButtons();
  // A grey, transparent label at (x, y); a single line is condensed where needed to fit the window.
  QLabel* AddLabel(const QString& text, int x, int y, const QFont& font);
  // Sets `font` on `label`, condensed where its single line would reach past the window's edge.
  void FitLabel(QLabel* label, const QFont& font);

  const zizu::WordStore& store_;
  QLabel* background = nullptr;  // the pale picture behind the texts, scaled with its aspect kept
};

extern InfoWindow* infoWindow;

}  // namespace zizu::ui
