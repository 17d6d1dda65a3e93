#pragma once

#include <QObject>
#include <QString>
#include <filesystem>

class QAction;
class QMainWindow;
class QMenu;

namespace zizu::ui {

class FindBar;
class PadDocument;
class PadEdit;
class PadHelp;

// The writing pad's editor tools: find and replace in a bar below the text (Ctrl+F, Ctrl+H, F3,
// Shift+F3), the recent files as the menu of the tool bar's "Openen…" button, and the pad's own
// help page (F1).
class PadTools : public QObject {
 public:
  // `openAction` is the tool bar's "Openen…"; the window, text and document must outlive the tools.
  PadTools(QMainWindow* window, PadEdit* text, PadDocument& document, QAction* openAction);

  // "Recente bestanden": opens `path` once unsaved changes are saved or given up; a file that is
  // gone is taken off the list with a message. False when not opened.
  bool OpenRecent(const std::filesystem::path& path);
  // A file opened or saved: first among the recent files.
  void NoteFileUsed(const std::filesystem::path& path);
  // F1: the pad's own help page, made on first use.
  void ShowHelp();

  QAction* findAction = nullptr;          // Ctrl+F
  QAction* replaceAction = nullptr;       // Ctrl+H
  QAction* findNextAction = nullptr;      // F3
  QAction* findPreviousAction = nullptr;  // Shift+F3
  QAction* helpAction = nullptr;          // F1
  FindBar* findBar = nullptr;
  QMenu* recentMenu = nullptr;  // "Recente bestanden", the Openen button's menu
  PadHelp* help = nullptr;      // null until first shown

 private:
  void FillRecentMenu();

  QMainWindow* window_;
  PadDocument& document_;
};

}  // namespace zizu::ui
