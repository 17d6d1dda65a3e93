#pragma once

#include <QMainWindow>
#include <QString>

#include "search/language.h"
#include "store/word_store.h"

class QAction;
class QComboBox;
class QSplitter;
class QTimer;

namespace zizu::ui {

class PadEdit;
class RhymePanel;

// The writing pad ("Werkblad"): a window of its own beside the main window, with the text on the
// left (PadEdit, its margin showing syllables and rhyme letters), the rhyme panel on the right
// (RhymePanel, for the word at the cursor), a splitter between them, and a tool bar: "Nieuw",
// "Openen…", "Opslaan", "Opslaan als…" and the language of the syllable tables and rhyme search.
//
// Nothing typed is lost: while the text changes it is kept, within KeepDelayMs of a change and
// when the pad is destroyed, in KeptCopyPath() with the file's name beside it (KeptNamePath()),
// both written safely (temporary file beside, flushed, renamed); a new pad brings both back.
// Files are saved the same safe way, as UTF-8; a failure is reported naming the file, and the
// text stays. The window's size, the splitter and the language are remembered with QSettings
// (zizuzazaduravid/werkblad).
class Werkblad : public QMainWindow {
  Q_OBJECT

 public:
  // `store` must outlive the pad. Restores the kept text and the remembered size.
  explicit Werkblad(const WordStore& store, QWidget* parent = nullptr);
  ~Werkblad() override;

  // Shows the pad (raised and active) with the keyboard focus in the text, where its cursor stood.
  void ShowPad();
  // Inserts `word` at the text's cursor (InsertionText: a space before it where needed) and gives
  // the text the focus.
  void InsertWord(const QString& word);
  // The question before the program ends: with unsaved changes to a named file, asks whether to
  // save them. False when the user cancels (or saving failed); the kept copy is written either way.
  bool MayEnd();
  // Writes the kept copy now, when the text or its name changed since it was last written.
  void KeepNow();

  // The commands of the tool bar; the file questions go to the desktop (Desktop()).
  // "Nieuw": an empty text without a name, once unsaved changes are saved or given up (MayDiscard).
  void New();
  // "Openen…": once unsaved changes are saved or given up, asks for a file, starting in the folder
  // of the pad's file (the home folder without one), and opens it (OpenFile).
  void Open();
  // "Opslaan": to the pad's file, or as "Opslaan als…" without one; false when nothing was saved.
  bool Save();
  // "Opslaan als…": asks for a name, suggesting the pad's file (naamloos.txt in the home folder
  // without one), and saves there (SaveTo); false when cancelled or saving failed.
  bool SaveAs();
  // Opens `path` into the pad; false (with a message) when it cannot be read.
  bool OpenFile(const QString& path);
  // Saves the text to `path`, which becomes the pad's file; false (with a message naming the
  // file, the text unchanged) when that fails.
  bool SaveTo(const QString& path);

  QString fileName() const { return fileName_; }
  // The caption: ":: Werkblad — " and the file's name, or "naamloos".
  static QString Caption(const QString& fileName);

  // Where the text and its file's name are kept: $XDG_STATE_HOME/zizuzazaduravid/werkblad.txt
  // (~/.local/state/… when XDG_STATE_HOME is not set to an absolute path) and werkblad.naam.
  static QString KeptCopyPath();
  static QString KeptNamePath();
  static constexpr int KeepDelayMs = 1500;
  // While the user types, the rhyme panel follows once typing pauses this long; a cursor moved
  // without typing it follows at once.
  static constexpr int TypingPauseMs = 150;

  PadEdit* text = nullptr;
  RhymePanel* rhymes = nullptr;
  QComboBox* language = nullptr;  // "Brimmels Dialect", "Nederlands"
  QSplitter* splitter = nullptr;
  QAction* newAction = nullptr;
  QAction* openAction = nullptr;
  QAction* saveAction = nullptr;
  QAction* saveAsAction = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildToolBar();
  void BuildActions();
  void Describe();
  // The kept text and its file's name, as the last run left them.
  void RestoreText();
  // The remembered size, splitter and language.
  void RestoreLook();
  void Remember() const;
  void OnTextChanged();
  void FollowCursor();
  void CursorMoved();
  // Ctrl+R: the panel brought up to date, then its first word.
  void ToRhymes();
  void ChangeLanguage();
  // Asks whether to save unsaved changes before they would be lost; false on "Annuleren".
  bool MayDiscard();
  // Asks "Wijzigingen in NAME opslaan?" and saves on "Opslaan"; false on "Annuleren" or when
  // saving failed.
  bool AskAndSave(const QString& name);
  void SetFileName(const QString& path);
  void ShowText(const QString& text, bool modified);

  QTimer* keepTimer_ = nullptr;
  QTimer* followTimer_ = nullptr;
  QString fileName_;
  QString keptName_;  // the name the kept copy was last written with
  bool crlf_ = false;
  bool keptDirty_ = false;
  bool typing_ = false;      // the text changed since the panel last followed
  bool keepFailed_ = false;  // reported once, until a write succeeds again
};

}  // namespace zizu::ui
