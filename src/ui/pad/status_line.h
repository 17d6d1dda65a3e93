#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;

namespace zizu::ui {

class PadEdit;

// The pad's status line: what the pad has to say (a message, shown for MessageMs), "Opnieuw
// laden" while the text's file changed elsewhere, and the cursor's line split into syllables with
// its count, as the margin counted it, which gives way to a message while it is shown.
class PadStatusLine : public QObject {
  Q_OBJECT

 public:
  // Fills `bar`; `text` must outlive it.
  PadStatusLine(PadEdit* text, QStatusBar* bar);

  // Shows `shown` for MessageMs; empty clears the message at once.
  void Show(const QString& shown);
  QString shownText() const;

  // How long a message keeps the status line before the line split comes back.
  static constexpr int MessageMs = 6000;

  QLabel* status = nullptr;             // what happened to the text's file or kept copy
  QLabel* lineSplit = nullptr;          // the cursor's line in syllables, with its rhyme part
  QPushButton* reloadButton = nullptr;  // "Opnieuw laden", while the file changed elsewhere

 signals:
  // "Opnieuw laden" was pressed.
  void reloadAsked();

 private:
  QTimer* messageTimer_;  // ends a message
};

}  // namespace zizu::ui
