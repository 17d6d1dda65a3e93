#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <filesystem>
#include <string>

#include "pad/own_counts.h"

class QAction;
class QMenu;

namespace zizu::ui {

class PadEdit;
class RhymePanel;

// The writer's own syllable counts in the pad: read from a file (OwnCountsPath()), given to the
// text (its margin and its line split) and to the rhyme panel (its groups and filter), and kept
// from the context menu of a word: "Lettergrepen van ‘hoi’…" asks for the count and keeps it,
// "Eigen telling van ‘hoi’ verwijderen" (for a word that has one) takes it away again. The
// margin and the panel follow at once. The file is read again whenever it changed (when the text
// gets the focus, before a menu or a question): a count given in another window or another
// program counts.
class OwnCountsMenu : public QObject {
  Q_OBJECT

 public:
  // `text` and `rhymes` must outlive it.
  OwnCountsMenu(PadEdit* text, RhymePanel* rhymes,
                const std::filesystem::path& path = OwnCountsPath(), QObject* parent = nullptr);

  // Adds the entries for the word at viewport position `at` of the text to `menu`, before
  // `before` (at the end when null), with a separator after them; nothing where no word stands.
  void AddEntries(QMenu* menu, QAction* before, const QPoint& at);
  // Asks for the count of `word` (Desktop().AskNumber, the count it has now filled in) and keeps
  // it; nothing changes when the question is cancelled.
  void Ask(const QString& word);
  // Takes the own count of `word` away.
  void Remove(const QString& word);

  // Reads the counts again when their file changed since: the text and the panel count again,
  // and a new problem with the file is said (notice).
  void Refresh();

  const OwnCounts& counts() const { return counts_; }
  // What is wrong with the file as it was read (the Dutch message naming it); empty when nothing.
  QString problem() const { return QString::fromStdString(counts_.problem()); }

 signals:
  // Something to say in the status line: what was kept, or why it could not be.
  void notice(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The text and the panel count again.
  void Recount();
  // A count could not be kept: says why.
  void Failed(const std::string& reason);

  PadEdit* text_;
  RhymePanel* rhymes_;
  OwnCounts counts_;
  std::string shownProblem_;  // the file's problem last said (at the start, by the pad)
};

}  // namespace zizu::ui
