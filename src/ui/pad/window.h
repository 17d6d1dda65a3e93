#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTextCursor>
#include <vector>

#include "pad/kept_copy.h"
#include "pad/text_codec.h"
#include "store/language.h"
#include "store/word_store.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTimer;

namespace zizu::ui {

class OwnCountsMenu;
class FindBar;
class PadEdit;
class PadHelp;
class RhymePanel;
class SoundRhymeWarmUp;
class SpellingHighlighter;

// The writing pad ("Werkblad"): a window of its own beside the main window, with the text on the
// left (PadEdit, its margin showing syllables and rhyme letters), the rhyme panel on the right
// (RhymePanel, for the word at the cursor), a splitter between them, and a tool bar: "Nieuw",
// "Openen…" (its menu: "Recente bestanden"), "Opslaan", "Opslaan als…", "Afdrukken…" (its menu:
// "Exporteren als PDF…"), the language of the syllable tables and rhyme search, and "Beeld".
// Ctrl+F and Ctrl+H open a find bar below the text (FindBar); F1 shows the pad's help page; the
// title carries the unsaved mark while the text differs from its saved state.
//
// Nothing typed is lost: while the text changes it is kept, within KeepDelay() of a change and
// when the pad is destroyed, in the window's own kept copy (KeptCopyPath(): text, file name and
// what was known of the file in one file, locked for this window), written by SafeWrite; a new
// pad brings back the newest kept copy no other window holds and lists the others as "Herstelde
// teksten". A kept text whose file changed since is never taken for changes of that file: it
// comes back unnamed ("Hersteld — naamloos"). Files are opened and saved byte for byte as they
// were (their encoding and line ends; what cannot come back as it was is said in the status line
// when the file is opened), through SafeWrite; a failure is reported naming the file and the
// reason, and the text stays, marked unsaved. The window's size, the splitter and the language
// are remembered with QSettings (zizuzazaduravid/werkblad). The language is "Brimmels Dialect",
// "Nederlands" or "Automatisch" (the default): each stanza in its own language, as the spelling
// check decides it, for the margin, the rhyme panel and the check itself.
//
// The rhyme panel follows the cursor, or stays pinned to one line's rhyme word (LineRhymeWord):
// Ctrl+Shift+R on a line or a click on its place in the margin pins it, the same again (or the
// panel's release mark) releases it. A chosen rhyme replaces the text's selection when that is
// the panel's word or was made before Ctrl+R, and is inserted at the cursor otherwise; one undo
// takes it back. Words the dictionary does not know are underlined (SpellingHighlighter) while
// the tool bar's "Spelling" is checked (remembered).
//
// The tool bar's "Beeld" menu holds "Hoog contrast" and the zoom of text, margin and panel
// together (also Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel; remembered). The pad opens beside
// the main window, or where it was left, always whole on the screen; when the program ended (or
// was killed) with the pad open, the next start brings it back without taking the focus.
class Werkblad : public QMainWindow {
  Q_OBJECT

 public:
  // `store` must outlive the pad. Restores the kept text and the remembered size.
  // `warmUp` is the program's warm-up of the index by ear (the main window's), which must outlive
  // the pad; without one the pad makes its own.
  explicit Werkblad(const WordStore& store, SoundRhymeWarmUp* warmUp = nullptr,
                    QWidget* parent = nullptr);
  ~Werkblad() override;

  // Shows the pad (raised and active) with the keyboard focus in the text, where its cursor stood.
  void ShowPad();
  // Inserts `word` at the text's cursor (InsertionText: a space before it where needed) and gives
  // the text the focus.
  void InsertWord(const QString& word);
  // A rhyme chosen in the panel: replaces the selection (ReplacementText) when it is the panel's
  // word or the one Ctrl+R was pressed on, else InsertWord; one undo step either way.
  void ChooseRhyme(const QString& word);
  // Pins the panel to the rhyme word of line `block` (0-based), or releases the pin when that
  // line is the pinned one. A line without a rhyme word pins nothing (the status line says so).
  void TogglePin(int block);
  void Unpin();
  // The pinned line (0-based), -1 when the panel follows the cursor.
  int PinnedLine() const;
  // The question before the program ends: with unsaved changes to a named file, asks whether to
  // save them ("Niet opslaan" throws them away for good: the next start shows the file as saved);
  // a text without a file is asked about only when the kept copy cannot be written. False when
  // the user cancels (or saving failed).
  bool MayEnd();
  // Writes the kept copy now, when the text or its name changed since it was last written.
  void KeepNow();
  // The program ends (the main window closes): the pad's own close that follows is the program's,
  // not the writer's, so that an open pad comes back at the next start as after a kill.
  void ProgramEnds();

  // The commands of the tool bar; the file questions go to the desktop (Desktop()).
  // "Nieuw": an empty text without a name, once unsaved changes are saved or given up (MayDiscard).
  void New();
  // "Openen…": once unsaved changes are saved or given up, asks for a file, starting in the folder
  // last used (RecentFiles::LastFolder), and opens it (OpenFile).
  void Open();
  // "Opslaan": to the pad's file, or as "Opslaan als…" without one; false when nothing was saved.
  // When the file changed since the pad last opened or saved it, or is gone, the pad asks first
  // (Desktop().AskChangedFileQuestion): write it all the same, "Opslaan als…", or nothing.
  bool Save();
  // "Opslaan als…": asks for a name, suggesting the pad's file (without one, the text's first line
  // as SuggestedName makes it, with ".txt", in the folder last used), and saves there (SaveTo);
  // false when cancelled or saving failed.
  bool SaveAs();
  // Opens `path` into the pad; false (with a message) when it cannot be read, or when it is over
  // LargeFileBytes and the writer answers "Annuleren" to "‘x.txt’ is 104 MB groot. Toch openen?".
  bool OpenFile(const QString& path);
  static constexpr qint64 LargeFileBytes = 10'000'000;
  // Saves the text to `path`, which becomes the pad's file; false (with a message naming the
  // file, the text unchanged) when that fails.
  bool SaveTo(const QString& path);
  // Looks whether the pad's file changed on disk since its last open or save (done whenever the
  // pad gets the focus): the status line says so once per change and offers "Opnieuw laden".
  void NoticeFileChange();
  // "Opnieuw laden": the pad's file as it is now; a text with changes is first kept as a
  // recovered text ("Herstelde teksten"). False (the text unchanged) when either fails.
  bool Reload();

  QString fileName() const { return fileName_; }
  // True while the text is one brought back without its file ("Hersteld — naamloos").
  bool recovered() const { return recovered_; }
  // The caption: ":: Werkblad — " and the file's name, or "naamloos" ("Hersteld — naamloos" for
  // a recovered text).
  static QString Caption(const QString& fileName, bool recovered = false);
  // The text as the file will hold it: every character as typed (no-break spaces, U+2028 …),
  // lines joined by "\n".
  QString PadText() const;
  // What the status line says: a message of the pad, shown for MessageMs (the cursor's line
  // split gives way to it meanwhile), else nothing.
  QString StatusText() const;

  // The folder of the kept copies: $XDG_STATE_HOME/zizuzazaduravid (~/.local/state/… when
  // XDG_STATE_HOME is not set to an absolute path).
  static QString StateFolder();
  // This window's kept copy (werkblad-N.bewaard in StateFolder()); empty when none could be made.
  QString KeptCopyPath() const;
  // The recovered texts this start found besides its own, as the menu lists them; opening one
  // (after the question for unsaved changes) makes it the pad's text and removes its kept copy.
  QStringList RecoveredTexts() const;
  bool OpenRecovered(int index);

  // The look (werkblad_look.cpp). The "Beeld" menu of the tool bar, made on first use with its
  // tool-bar button: "Hoog contrast", the zoom and, from printing, "Met lettergrepen en
  // rijmletters".
  QMenu* ViewMenu();
  // The zoom of the text, margin and rhyme panel in percent (kPadZooms; Ctrl+plus, Ctrl+minus,
  // Ctrl+0, Ctrl+wheel), remembered.
  int Zoom() const { return zoom_; }
  void SetZoom(int percent);
  // The window the pad opens beside when it has no remembered place (PadPlaceBeside).
  void SetBeside(QWidget* window) { beside_ = window; }
  // True when the program last ended, or was killed, with the pad open.
  static bool WasOpen();
  // Shows the pad again as the last run left it, beside the main window, without taking the
  // focus from it; the status line says that the text is the kept one.
  void Reopen();

  static constexpr int KeepDelayMs = 1500;
  // A text above this many characters is kept at most every KeepDelayLargeMs.
  static constexpr int LargeText = 1'000'000;
  static constexpr int KeepDelayLargeMs = 5000;
  // While the user types, the rhyme panel follows once typing pauses this long; a cursor moved
  // without typing it follows at once.
  static constexpr int TypingPauseMs = 150;
  // True while the panel has yet to follow the text: typing has not paused, or the index by ear
  // is still being worked out.
  bool FollowPending() const;
  // How long a message keeps the status line before the line split comes back.
  static constexpr int MessageMs = 6000;
  static constexpr int kSideBySideWidth = 640;

  PadEdit* text = nullptr;
  RhymePanel* rhymes = nullptr;
  QComboBox* language = nullptr;     // "Brimmels Dialect", "Nederlands", "Automatisch"
  QCheckBox* spellingBox = nullptr;  // "Spelling"
  SpellingHighlighter* spelling = nullptr;
  OwnCountsMenu* ownCounts = nullptr;  // the writer's own syllable counts and their menu entries
  QSplitter* splitter = nullptr;
  QAction* newAction = nullptr;
  QAction* openAction = nullptr;
  QAction* saveAction = nullptr;
  QAction* saveAsAction = nullptr;
  QMenu* recoveredMenu = nullptr;  // "Herstelde teksten", shown when there are any
  QAction* recoveredAction = nullptr;
  QLabel* status = nullptr;             // what happened to the text's file or kept copy
  QLabel* lineSplit = nullptr;          // the cursor's line in syllables, with its rhyme part
  QPushButton* reloadButton = nullptr;  // "Opnieuw laden", while the file changed elsewhere

  // Printing (werkblad_print.cpp). "Afdrukken…" (Ctrl+P): the print dialog, then the pages
  // (PaintPad): the file's name without its extension, or "naamloos", as heading, the text in the
  // pad's font, page numbers, the margin beside each line while "Met lettergrepen en rijmletters"
  // is checked. False when cancelled or printing failed (said in a message).
  bool Print();
  // "Exporteren als PDF…" (Ctrl+Shift+E): asks for a file (".pdf" added when left out) in the
  // folder last used and writes the same pages there (ExportPdfTo).
  bool ExportPdf();
  // Writes the pages as PDF to `path` through SafeWrite; false (with a message naming the file)
  // when that fails.
  bool ExportPdfTo(const QString& path);

  // The editor's tools (werkblad_tools.cpp): find and replace, recent files, help.
  // "Recente bestanden" in the Openen button's menu: opens `path` once unsaved changes are saved
  // or given up; a file that is gone is taken off the list with a message. False when not opened.
  bool OpenRecent(const QString& path);
  // F1: the pad's own help page, made on first use.
  void ShowHelp();

  QAction* printAction = nullptr;         // "Afdrukken…"
  QAction* pdfAction = nullptr;           // "Exporteren als PDF…"
  QAction* marginPrintAction = nullptr;   // "Met lettergrepen en rijmletters", remembered
  QAction* findAction = nullptr;          // Ctrl+F
  QAction* replaceAction = nullptr;       // Ctrl+H
  QAction* findNextAction = nullptr;      // F3
  QAction* findPreviousAction = nullptr;  // Shift+F3
  QAction* helpAction = nullptr;          // F1
  FindBar* findBar = nullptr;
  QMenu* recentMenu = nullptr;  // "Recente bestanden", the Openen button's menu
  PadHelp* help = nullptr;      // null until first shown

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // A pad narrower than kSideBySideWidth stacks the rhymes below the text, so that the text keeps
  // the whole width; a wider one has them side by side.
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildToolBar();
  void BuildActions();
  // The zoom's shortcuts and wheel, the remembered zoom, the look (werkblad_look.cpp).
  void BuildLook();
  // The text as the window's focus, given back to it after the tool bar's commands; the focus
  // frames of the controls.
  void KeepFocusInText();
  // Remembers whether the pad is open, for the next start.
  static void RememberOpen(bool open);
  void Describe();
  // The kept text and its file's name, as the last run left them.
  void RestoreText();
  // A kept copy of the earlier form (werkblad.txt and werkblad.naam), taken over once.
  bool TakeOverEarlierCopy(KeptCopy& kept);
  // Shows a kept copy as its plan says; false when the file it names cannot be read.
  void ShowKept(const KeptCopy& kept);
  void ListRecovered();
  // Reads `path` for opening; false (with a message) when it cannot be read or is no text.
  bool ReadFile(const QString& path, DecodedText& decoded, std::string& bytes);
  // Says in the status line what of an opened file cannot come back as it was.
  void SayNotices(const DecodedText& file);
  // Writes this window's kept copy as `kept`; false with the reason when that fails.
  bool WriteKept(const KeptCopy& kept, QString& failedFile, QString& reason);
  void ReportKeepFailure(const QString& failedFile, const QString& reason);
  // "Niet opslaan" at the end: the kept copy keeps the file as saved, without the changes.
  void DiscardKept();
  void SetStatus(const QString& text);
  void ShowCaption();
  // The remembered size, splitter and language.
  void RestoreLook();
  void Remember() const;
  void OnTextChanged();
  void FollowCursor();
  // FollowCursor once the panel can search without waiting (RhymePanel::ReadyFor); until then
  // waits for the warm-up's built().
  void FollowWhenReady();
  void CursorMoved();
  // Ctrl+R: the panel brought up to date, then its first word.
  void ToRhymes();
  // Ctrl+Shift+R: TogglePin on the cursor's line.
  void PinCursorLine();
  // The rhyme word of the pinned line now; the word it was pinned to when the line lost it.
  QString PinnedWord();
  // The line of the margin at height `y` of the margin; -1 below the last line.
  int MarginLineAt(int y) const;
  void ChangeLanguage();
  // Asks whether to save unsaved changes before they would be lost; false on "Annuleren".
  bool MayDiscard();
  // Asks "Wijzigingen in NAME opslaan?" and saves on "Opslaan"; false on "Annuleren" or when
  // saving failed.
  bool AskAndSave(const QString& name);
  void SetFileName(const QString& path);
  // The file was opened, saved or left: no change of it is to be offered for reloading.
  void ForgetFileChange();
  // The pad's text as a recovered text of its own (a new kept copy, listed in "Herstelde
  // teksten"); false with the reason when it cannot be kept.
  bool KeepAsRecovered(QString& reason);
  void ShowText(const QString& text, bool modified);
  // The print and PDF actions, the find bar, the recent files, help and the unsaved mark.
  void BuildEditorTools();
  void BuildPrintActions();
  void FillRecentMenu();
  // A file opened or saved: first among the recent files, its folder the one the dialogs start in.
  void NoteFileUsed(const QString& path);

  QTimer* keepTimer_ = nullptr;
  QTimer* followTimer_ = nullptr;
  QTimer* messageTimer_ = nullptr;  // ends a message in the status line
  QString fileName_;
  KeptCopySlot keptSlot_;
  int keptError_ = 0;  // why no kept copy could be claimed (an error number)
  std::vector<KeptCopies::Other> recoveredCopies_;
  FileStamp fileStamp_;     // the pad's file at its last open or save
  FileStamp noticedStamp_;  // the changed file NoticeFileChange last said something about
  TextFormat format_;       // how the pad's file is written
  bool recovered_ = false;
  bool keptDirty_ = false;
  bool waitingForIndex_ = false;  // FollowWhenReady waits for the index by ear
  bool typing_ = false;           // the text changed since the panel last followed
  bool keepFailed_ = false;       // reported once, until a write succeeds again
  QTextCursor pin_;               // at the pinned line (null while the panel follows the cursor)
  QString pinnedWord_;
  // The selection the text held at Ctrl+R; a chosen rhyme replaces it. Empty when there was none.
  int rhymeSelectionStart_ = -1;
  int rhymeSelectionEnd_ = -1;
  QMenu* viewMenu_ = nullptr;
  int zoom_ = 100;
  QFont textFont_;   // the text's font at 100 %
  QFont panelFont_;  // the rhyme panel's font at 100 %
  QPointer<QWidget> beside_;
  bool placed_ = false;  // given its place on the screen at its first show
  bool ending_ = false;  // ProgramEnds was called
};

}  // namespace zizu::ui
