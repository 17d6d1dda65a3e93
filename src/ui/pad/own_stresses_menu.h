#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <filesystem>
#include <string>

#include "pad/own_stresses.h"

class QAction;
class QMenu;

namespace zizu::ui {

class PadEdit;
class PadMetre;

// The writer's own stress patterns in the pad: read from klemtoon.txt (OwnStressesPath()), given
// to the metre, and kept from the context menu of a word: "Klemtoon van ‘olifant’…" asks for the
// pattern ("/x\": / stress, \ secondary stress, x unstressed, . weak) and keeps it, "Eigen
// klemtoon van ‘olifant’ verwijderen" (for a word that has one) takes it away again. The marks
// follow at once. The file is read again whenever it changed (when the text gets the focus,
// before a menu or a question), as the own counts are.
class OwnStressesMenu : public QObject {
  Q_OBJECT

 public:
  // `text` and `metre` must outlive it.
  OwnStressesMenu(PadEdit* text, PadMetre* metre,
                  const std::filesystem::path& path = OwnStressesPath(), QObject* parent = nullptr);

  // Adds the entries for the word at viewport position `at` of the text to `menu`, before
  // `before` (at the end when null), with a separator after them; nothing where no word stands.
  void AddEntries(QMenu* menu, QAction* before, const QPoint& at);
  // Asks for the pattern of `word` (Desktop().AskText, the pattern it has now filled in) and
  // keeps it; nothing changes when the question is cancelled, and a text that is no pattern is
  // said and not kept.
  void Ask(const QString& word);
  // Takes the own pattern of `word` away.
  void Remove(const QString& word);
  // Reads the patterns again when their file changed since: the metre measures again.
  void Refresh();

  const OwnStresses& stresses() const { return stresses_; }
  // What is wrong with the file as it was read (the Dutch message naming it); empty when nothing.
  QString problem() const { return QString::fromStdString(stresses_.problem()); }

 signals:
  // Something to say in the status line: what was kept, or why it could not be.
  void notice(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Failed(const std::string& reason);

  PadEdit* text_;
  PadMetre* metre_;
  OwnStresses stresses_;
  std::string shownProblem_;
};

}  // namespace zizu::ui
