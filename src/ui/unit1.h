#pragma once

#include <QWidget>
#include <functional>

#include "search/main_state.h"
#include "store/word_store.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QListView;
class QMenu;
class QPushButton;

namespace zizu::ui {
class LineEdit;
class ListModel;
}  // namespace zizu::ui

// The main window: the search panel (source language, results, lookup and rhyme edits, kind of
// rhyme), the result panel (target language, translation lines) and the commands "Info", "?" and
// "Einde". It owns the word store and the core's mirror of its controls (zizu::MainState). Each
// handler copies the widgets' state into the mirror, runs the core handler and writes the results
// back; an error that ends a handler is shown in the error report and never leaves the handler.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  zizu::WordStore& store() { return store_; }
  zizu::MainState& state() { return state_; }

  // Puts the copied text on the system clipboard (the one Ctrl+V pastes from). Replaceable for
  // tests; an exception it throws goes to the error report.
  std::function<void(const QString&)> setClipboardText;

  // The handlers, named after their control and event.
  void FormCreate();
  void FormShow();
  void FormClose();
  void ComboBox1Change();
  void ComboBox2Change();
  void Button9Click();
  void Edit3KeyPress(char16_t& key);
  void Button2Click();
  void Edit4KeyPress(char16_t& key);
  void ListBox1Click();
  void Rechts1Click();
  void Button3Click();
  void Button4Click();
  void Button11Click();

  // The controls, under the names the handlers use.
  QFrame* Panel2 = nullptr;
  QLabel* Label2 = nullptr;
  QFrame* Panel4 = nullptr;
  QLabel* Label6 = nullptr;
  zizu::ui::LineEdit* Edit6 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QListView* ListBox1 = nullptr;
  QLabel* Label1 = nullptr;
  zizu::ui::LineEdit* Edit3 = nullptr;
  QPushButton* Button9 = nullptr;
  QLabel* Label8 = nullptr;
  zizu::ui::LineEdit* Edit4 = nullptr;
  QPushButton* Button2 = nullptr;
  QLabel* Label11 = nullptr;
  QComboBox* ComboBox3 = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Label10 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QListView* ListBox2 = nullptr;
  zizu::ui::LineEdit* Edit1 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button11 = nullptr;
  QPushButton* Button5 = nullptr;
  QPushButton* Button6 = nullptr;
  QPushButton* Button7 = nullptr;
  QPushButton* Button8 = nullptr;
  QPushButton* Button10 = nullptr;
  QMenu* MainMenu1 = nullptr;  // never shown; holds Rechts1
  QAction* Rechts1 = nullptr;  // Ctrl+C, whichever control has the focus

 signals:
  // The window has closed; the program ends.
  void Closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  enum Lists { kNoList = 0, kLeftList = 1, kRightList = 2, kBothLists = 3 };
  class Host;

  void BuildControls();
  void BuildSearchPanel();
  void BuildResultPanel();
  void BuildCommands();
  void ApplyFonts();
  void Connect();

  // Copies the widgets' state (edit texts, selections, focus) into state_.
  void SyncIn();
  // Writes state_ back into the widgets; `lists` names the lists whose items may have changed.
  void WriteBack(int lists);
  void WriteCombo(QComboBox* combo, const zizu::ComboBox& from);
  void SelectRow(QListView* view, int row);
  // Runs `handler` and shows any error it raises in the error report.
  void Guarded(const std::function<void()>& handler);
  // A close request made while loading: runs the close handling now, ends the program later.
  void RequestClose();

  zizu::WordStore store_;
  zizu::MainState state_;
  zizu::ui::ListModel* model1_ = nullptr;
  zizu::ui::ListModel* model2_ = nullptr;
  bool shown_ = false;
  bool closeHandled_ = false;
  bool closeRequested_ = false;
  bool writingBack_ = false;
};

extern TForm1* Form1;
