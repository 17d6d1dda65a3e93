#pragma once

#include <QWidget>
#include <functional>

#include "store/word_store.h"

class QLabel;
class QPushButton;
class QUrl;

// The info window: title, version, maker lines, how many dialect forms and place names the
// loaded store holds, and a button that opens the maker's web address. Created hidden; shown
// without being modal; "Ok" or the close box hides it again.
class TForm2 : public QWidget {
  Q_OBJECT

 public:
  // Reads aantalwoorden and index4 of `store` each time the window is shown.
  explicit TForm2(const zizu::WordStore& store, QWidget* parent = nullptr);

  // Opens an address with the desktop; returns false on failure. Replaceable for tests.
  std::function<bool(const QUrl&)> openUrl;
  // Shows a modal OK-only message box without an icon (text, caption). Replaceable for tests.
  std::function<void(const QString&, const QString&)> showMessage;

  // Writes the two count labels; runs each time the window goes from hidden to shown.
  void FormShow();
  // "Ok": hides the window.
  void Button1Click();
  // "Ga naar: ...": opens webadres; on failure "Could not find associated program" in "Fout".
  void Button2Click();

  QLabel* Label5 = nullptr;
  QLabel* Label10 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildWindow();
  void BuildImage();
  void BuildLabels();
  void BuildButtons();
  // A grey, transparent label at (x, y); a single line is condensed where needed to fit the window.
  QLabel* AddLabel(const QString& text, int x, int y, const QFont& font);
  // Sets `font` on `label`, condensed where its single line would reach past the window's edge.
  void FitLabel(QLabel* label, const QFont& font);

  const zizu::WordStore& store_;
  // The pale picture behind the texts, scaled once with its aspect ratio kept.
  QLabel* Image1 = nullptr;
};

extern TForm2* Form2;
