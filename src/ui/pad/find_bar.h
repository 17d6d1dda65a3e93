#pragma once

#include <QTextDocument>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zizu::ui {

// The bar below the pad's text that finds and replaces, as editors have it: a row with the text
// to find, "Vorige", "Volgende" and "Hele woorden", and for replacing a second row with the
// replacement, "Vervangen" and "Alles vervangen". Case is ignored. A search that reaches the end
// (or the start, searching back) goes on from the other end; what happened is said beside the
// buttons. Escape closes the bar and gives the text the focus.
class FindBar : public QWidget {
  Q_OBJECT

 public:
  // Works on `text`, which must outlive the bar. Created hidden.
  FindBar(QPlainTextEdit* text, QWidget* parent);

  // Shows the bar with the find row only, or with the replace row too; the focus goes to the
  // text to find, filled with the text's selection when that is part of one line.
  void OpenFind();
  void OpenReplace();
  // Selects the next (previous) match after (before) the text's cursor or selection; false, and
  // "Niet gevonden", when the text holds none.
  bool FindNext();
  bool FindPrevious();
  // Replaces the selection when it is a match, then selects the next match; false when there
  // was no match to replace.
  bool ReplaceOne();
  // Replaces every match in one undo step; returns how many.
  int ReplaceAll();
  void Close();

  QLineEdit* findEdit = nullptr;
  QLineEdit* replaceEdit = nullptr;
  QPushButton* previousButton = nullptr;    // "Vorige"
  QPushButton* nextButton = nullptr;        // "Volgende"
  QCheckBox* wholeWords = nullptr;          // "Hele woorden"
  QPushButton* replaceButton = nullptr;     // "Vervangen"
  QPushButton* replaceAllButton = nullptr;  // "Alles vervangen"
  QPushButton* closeButton = nullptr;
  QLabel* result = nullptr;  // "Niet gevonden", "3 keer vervangen" …

 private:
  QTextDocument::FindFlags Flags() const;
  // The match of the find text at or after `from` (before it with FindBackward), from the other
  // end when there is none that way; null when there is none at all.
  QTextCursor Find(const QTextCursor& from, QTextDocument::FindFlags flags);
  bool Select(const QTextCursor& found);
  void Open(bool replacing);
  void FindAsTyped();
  void Say(const QString& text);

  QPlainTextEdit* text_;
  QWidget* replaceRow_ = nullptr;
};

}  // namespace zizu::ui
