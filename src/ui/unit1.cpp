/*
 * Runs the main window: it passes each user action from the Qt widgets to the core functions in
 * namespace zizu and brings the results back. A search, a list selection or a language choice goes
 * through RunCore, where SyncIn fills state_ from the widgets, the core works on state_ alone, and
 * WriteBack updates the widgets. The popup menu's commands work on popupList_, the list last
 * right-clicked, and on the rows mirrored in state_. The store is loaded at the first show event;
 * a close asked for during loading waits until the loading has returned.
 */
#include "ui/unit1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "present/copy_text.h"
#include "present/translation_view.h"
#include "search/rhyme_search.h"
#include "search/word_lookup.h"
#include "store/errors.h"
#include "store/store_loader.h"
#include "ui/accessible.h"
#include "ui/desktop_services.h"
#include "ui/line_edit.h"
#include "ui/list_model.h"
#include "ui/list_view.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/suggestion_overlay.h"
#include "ui/unit2.h"
#include "ui/unit4.h"
#include "ui/werkblad.h"
#include "verse/verse.h"

// The destructor clears this pointer, but only if it still points at the form being destroyed.
TForm1* Form1 = nullptr;

namespace {

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Writes only a text that differs: QLineEdit::setText moves the cursor to the end and drops the
// selection and the undo history, even for an equal text.
void SetText(QLineEdit* edit, const std::u16string& text) {
  const QString value = ToQString(text);
  if (edit->text() != value) edit->setText(value);
}

// Goes by the selection, not by the current index, which can remain after clearSelection().
// Returns -1 when nothing is selected.
int SelectedRow(const QListView* view) {
  const QModelIndexList rows = view->selectionModel()->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.front().row();
}

// The development marker: a regular file (or a link to one) in the working directory.
bool DevelopmentMarkerExists() {
  // With an error_code the check does not throw for a file system error; it then returns false, as
  // for a missing file.
  std::error_code error;
  return std::filesystem::is_regular_file(zizu::settings::kDevelopmentMarkerFile, error);
}

}  // namespace

// What the start-up loading needs of the main window: its message boxes and its close request.
class TForm1::Host : public zizu::LoadHost {
 public:
  explicit Host(TForm1& form) : form_(form) {}
  void ShowMessage(const std::string& text) override {
    zizu::ui::ShowMessage(QString::fromStdString(text));
  }
  void RequestClose() override { form_.RequestClose(); }

 private:
  TForm1& form_;
};

// The order matters: the overlay needs ListBox1, Connect dereferences the controls, and FormCreate
// writes into them, so BuildControls comes before all three.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(store_) {
  // Lets the core show a new text in the middle of a handler, before WriteBack. repaint() draws at
  // once, without waiting for the event loop. The edit is looked up when the function is called,
  // so it can be set before the controls exist.
  state_.repaintEdit3 = [this] {
    SetText(Edit3, state_.edit3);
    Edit3->repaint();
  };
  state_.repaintEdit4 = [this] {
    SetText(Edit4, state_.edit4);
    Edit4->repaint();
  };
  zizu::ui::InstallAccessibility();
  BuildControls();
  Suggestions1 = new zizu::ui::SuggestionOverlay(ListBox1);
  Connect();
  FormCreate();
}

TForm1::~TForm1() {
  // The pad has no Qt parent to delete it. It goes here, in the body, while store_, which it was
  // given, still exists: members are destroyed after the body.
  delete pad_;
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::Connect() {
  // activated fires for a choice by the user, not for setCurrentIndex. Code that changes the combo
  // itself must therefore call the handler too, as Rijmwoorden1Click does.
  connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
  connect(ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Change);
  connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  connect(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
  connect(Rechts1, &QAction::triggered, this, &TForm1::Rechts1Click);
  for (zizu::ui::ListView* list : {ListBox1, ListBox2}) {
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, list](const QPoint& pos) { PopupMenu1Popup(list, pos); });
  }
  connect(Kopieren1, &QAction::triggered, this, &TForm1::Kopieren1Click);
  connect(Rijmwoorden1, &QAction::triggered, this, &TForm1::Rijmwoorden1Click);
  connect(Button12, &QPushButton::clicked, this, &TForm1::Button12Click);
  connect(NaarWerkblad1, &QAction::triggered, this, &TForm1::NaarWerkblad1Click);
  connect(Edit6, &QLineEdit::textChanged, this, &TForm1::FitCountDisplay);
  Edit3->keyPress = [this](char16_t& key) { Edit3KeyPress(key); };
  Edit4->keyPress = [this](char16_t& key) { Edit4KeyPress(key); };
  // The keyboard path between the search edits and the results, both ways.
  Edit3->downKey = Edit4->downKey = [this] { ListBox1->TakeFocusFromOutside(); };
  ListBox1->typingTarget = Edit3;
  connect(Help1, &QAction::triggered, this, &TForm1::Button11Click);
  // Every change of the left list's selection, by mouse or keyboard, shows its translation;
  // selections made while writing results back are not the user's.
  connect(ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // Without this test SelectRow, called by WriteBack, would start ListBox1Click and with it a
    // second WriteBack inside the first.
    if (!writingBack_) ListBox1Click();
  });
}

// Handlers are called from Qt's event loop, which exceptions must not pass through. A ZizuError is
// shown with its own text, read as UTF-8; other exceptions get a prefix, and their text is read in
// the local 8-bit encoding.
void TForm1::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const zizu::ZizuError& error) {
    zizu::ui::ShowErrorReport(QString::fromUtf8(error.what()));
  } catch (const std::exception& error) {
    zizu::ui::ShowErrorReport(QStringLiteral("Onverwachte fout: ") +
                              QString::fromLocal8Bit(error.what()));
  } catch (...) {
    zizu::ui::ShowErrorReport(QStringLiteral("Onverwachte fout."));
  }
}

// Copies combo indexes and selected rows, but not the items: those travel only from state_ to the
// widgets.
void TForm1::SyncIn() {
  state_.edit1 = Edit1->text().toStdU16String();
  state_.edit3 = Edit3->text().toStdU16String();
  state_.edit4 = Edit4->text().toStdU16String();
  state_.edit6 = Edit6->text().toStdU16String();
  state_.comboBox1.SetItemIndex(ComboBox1->currentIndex());
  state_.comboBox2.SetItemIndex(ComboBox2->currentIndex());
  state_.comboBox3.SetItemIndex(ComboBox3->currentIndex());
  state_.listBox1.SetItemIndex(SelectedRow(ListBox1));
  state_.listBox2.SetItemIndex(SelectedRow(ListBox2));
  // The window's own focus widget, which stays the same while a menu or another window is active.
  // A command chosen from the popup menu therefore still finds its list here.
  const QWidget* focused = focusWidget();
  state_.focus = focused == ListBox1   ? zizu::FocusedControl::ListBox1
                 : focused == ListBox2 ? zizu::FocusedControl::ListBox2
                                       : zizu::FocusedControl::Other;
}

void TForm1::WriteCombo(QComboBox* combo, const zizu::ComboBox& from) {
  QStringList items;
  for (const std::u16string& item : from.items) items << ToQString(item);
  // Filling the combo changes its current index several times; the blocker keeps those signals
  // from the window until the function returns.
  const QSignalBlocker blocker(combo);
  bool same = combo->count() == items.size();
  for (int i = 0; same && i < items.size(); ++i) same = combo->itemText(i) == items[i];
  if (!same) {
    combo->clear();
    combo->addItems(items);
  }
  // Compared after filling, since addItems on an empty combo makes item 0 current. If the mirror
  // says -1, that choice is undone here.
  if (combo->currentIndex() != from.ItemIndex()) combo->setCurrentIndex(from.ItemIndex());
}

// A row outside the model, such as -1 for no selection, clears the selection. Otherwise the row
// becomes both selected and current, so arrow keys go on from there.
void TForm1::SelectRow(QListView* view, int row) {
  if (row < 0 || row >= view->model()->rowCount()) return view->clearSelection();
  const QModelIndex index = view->model()->index(row, 0);
  view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

// `lists` is a bit set of Lists values. A list left out keeps its items and selection; edits and
// combos are compared and written each time.
void TForm1::WriteBack(int lists) {
  writingBack_ = true;
  SetText(Edit1, state_.edit1);
  SetText(Edit3, state_.edit3);
  SetText(Edit4, state_.edit4);
  SetText(Edit6, state_.edit6);
  WriteCombo(ComboBox1, state_.comboBox1);
  WriteCombo(ComboBox2, state_.comboBox2);
  WriteCombo(ComboBox3, state_.comboBox3);
  if (lists & kLeftList) {
    // Refresh comes first: SelectRow checks the row against the model's row count.
    model1_->Refresh();
    SelectRow(ListBox1, state_.listBox1.ItemIndex());
  }
  if (lists & kRightList) {
    model2_->Refresh();
    SelectRow(ListBox2, state_.listBox2.ItemIndex());
  }
  writingBack_ = false;
}

void TForm1::FormCreate() {
  // Guarded separately, so that the controls are still filled from state_ when the core's
  // FormCreate fails.
  Guarded([this] { zizu::FormCreate(state_); });
  Guarded([this] { WriteBack(kBothLists); });
  // Each "Zoek" reaches from one pixel above its edit down to the edit's lower edge.
  Button9->setGeometry(Button9->x(), Edit3->y() - 1, Button9->width(), Edit3->height() + 1);
  Button2->setGeometry(Button2->x(), Edit4->y() - 1, Button2->width(), Edit4->height() + 1);
}

void TForm1::FormShow() {
  Host host(*this);
  Guarded([&] {
    if (loading_ != nullptr) {
      // loading_ is emptied before Finish runs, so a loading that throws is not finished a second
      // time.
      std::exchange(loading_, nullptr)->Finish(store_, host);
    } else {
      zizu::LoadStore(std::filesystem::current_path(), store_, host);
    }
  });
  // The program ends once the loading has returned, when the event loop takes over.
  if (closeRequested_) QTimer::singleShot(0, this, &QWidget::close);
}

// Does not close the window, because the loading that asks for it is still running. The goodbye
// comes now; FormShow closes the window later, and closeHandled_ keeps closeEvent from repeating
// the message.
void TForm1::RequestClose() {
  closeRequested_ = true;
  FormClose();
}

void TForm1::FormClose() {
  // One goodbye per ending of the program, however many close requests lead to it.
  if (closeHandled_) return;
  closeHandled_ = true;
  Guarded([] {
    if (!DevelopmentMarkerExists()) zizu::ui::ShowMessage(QStringLiteral("Bedankt & Adieë Wa !"));
  });
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  // Show events can come again, for instance after hiding; the flag limits the loading to the
  // first. It is set before FormShow, so a show event during the loading does not start another.
  shown_ = true;
  FormShow();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The pad can refuse the end of the program. It is asked before FormClose, so a refused close
  // gives no goodbye.
  if (pad_ != nullptr && !pad_->MayEnd()) return event->ignore();
  FormClose();
  event->accept();
  emit Closed();
}

// The write-back has its own guard: if the handler throws, the error is reported and the widgets
// still receive whatever the handler had put into state_.
void TForm1::RunCore(const std::function<void(zizu::MainState&)>& handler, int lists) {
  Guarded([&] {
    SyncIn();
    handler(state_);
  });
  Guarded([&] { WriteBack(lists); });
}

// For a key other than Enter only the filter runs, on a state_ not refreshed from the widgets; it
// can change `key` through the reference. Enter is a full search, with synchronisation, write-back
// and suggestions.
void TForm1::RunKeyFilter(void (*filter)(zizu::MainState&, char16_t&), char16_t& key, bool rhyme) {
  if (key != zizu::ui::kEnterKey) return Guarded([&] { filter(state_, key); });
  RunCore([&](zizu::MainState& s) { filter(s, key); });
  OfferSuggestions(rhyme);
}

void TForm1::ComboBox1Change() {
  // The suggestions shown belong to a search made under the former choice.
  Suggestions1->Hide();
  RunCore(zizu::ComboBox1Change);
}

void TForm1::ComboBox2Change() {
  Suggestions1->Hide();
  RunCore(zizu::ComboBox2Change);
}

void TForm1::Button9Click() {
  RunCore(zizu::Button9Click);
  OfferSuggestions(false);
}

void TForm1::Edit3KeyPress(char16_t& key) { RunKeyFilter(zizu::Edit3KeyPress, key, false); }

void TForm1::Button2Click() {
  RunCore(zizu::Button2Click);
  OfferSuggestions(true);
}

void TForm1::Edit4KeyPress(char16_t& key) { RunKeyFilter(zizu::Edit4KeyPress, key, true); }

// Must follow RunCore, since the offer is based on state_ after the search. `rhyme` picks the edit
// and button that belong together: Edit4 with Button2, otherwise Edit3 with Button9.
void TForm1::OfferSuggestions(bool rhyme) {
  Guarded([&] {
    Suggestions1->Offer(state_, rhyme, rhyme ? Edit4 : Edit3, rhyme ? Button2 : Button9);
  });
}

// Leaves the left list out of the write-back: its selection is what started this call.
void TForm1::ListBox1Click() { RunCore(zizu::ListBox1Click, kRightList); }

void TForm1::Rechts1Click() {
  if (CopyEditSelection()) return;
  RunCore(
      [this](zizu::MainState& s) {
        const std::u16string text = zizu::Rechts1Click(s);
        // Edit1 holds the text before the clipboard is tried, also when that fails.
        SetText(Edit1, s.edit1);
        if (!text.empty()) zizu::ui::Desktop().SetClipboardText(ToQString(text));
      },
      kNoList);
}

// Returns true even if the clipboard fails, after the error report, so that Rechts1Click does not
// go on to copy a list line instead.
bool TForm1::CopyEditSelection() {
  for (zizu::ui::LineEdit* edit : {Edit3, Edit4}) {
    if (focusWidget() != edit || !edit->hasSelectedText()) continue;
    Guarded([&] { zizu::ui::Desktop().SetClipboardText(edit->selectedText()); });
    return true;
  }
  return false;
}

// Goes through closeEvent, so the pad's refusal and the goodbye apply here as well.
void TForm1::Button3Click() { close(); }

void TForm1::Button4Click() {
  Guarded([this] {
    // Counted before the window is shown, because Form2 reads the number as it appears.
    store_.aantalwoorden = zizu::CountForms(store_);
    if (!Form2) return;
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
  });
}

void TForm1::Button11Click() {
  Guarded([] {
    if (!Form4) return;
    Form4->show();
    Form4->raise();
    Form4->activateWindow();
  });
}

void TForm1::PopupMenu1Popup(zizu::ui::ListView* list, const QPoint& pos) {
  const QModelIndex line = list->indexAt(pos);
  if (!line.isValid()) return;
  // Focus and selection move to the clicked line first, because the menu's commands read them
  // through SyncIn and SelectedRow. In ListBox1 a newly selected line also shows its translation.
  list->setFocus(Qt::PopupFocusReason);
  if (SelectedRow(list) != line.row()) list->setCurrentIndex(line);
  // Set before RhymeWord and PopupWord, which read it, and kept afterwards: popup() returns at
  // once and the chosen command runs later.
  popupList_ = list;
  Rijmwoorden1->setVisible(!RhymeWord().empty());
  NaarWerkblad1->setVisible(!PopupWord().empty());
  PopupMenu1->popup(list->viewport()->mapToGlobal(pos));
}

void TForm1::Kopieren1Click() { Rechts1Click(); }

void TForm1::Rijmwoorden1Click() {
  // Read before the language changes, since RhymeWord depends on ComboBox1 and on the lists. If
  // RhymePart gives nothing, the whole word is searched.
  const std::u16string whole = RhymeWord();
  const std::u16string part = zizu::RhymePart(whole, zizu::Language::Dialect);
  const QString word = ToQString(part.empty() ? whole : part);
  if (word.isEmpty()) return;
  const QString dialect = ToQString(zizu::kDialectLabel);
  if (!ComboBox1->currentText().contains(dialect)) {
    ComboBox1->setCurrentIndex(ComboBox1->findText(dialect));
    ComboBox1Change();
  }
  Edit4->setText(word);
  Button2Click();
  ListBox1->setFocus(Qt::OtherFocusReason);
}

void TForm1::Button12Click() {
  Guarded([this] { Pad()->ShowPad(); });
}

void TForm1::NaarWerkblad1Click() {
  Guarded([this] {
    const QString word = ToQString(PopupWord());
    if (word.isEmpty()) return;
    Pad()->InsertWord(word);
    Pad()->ShowPad();
  });
}

zizu::ui::Werkblad* TForm1::Pad() {
  // Made at first use, so pad_ can be null elsewhere; closeEvent tests for that.
  if (pad_ == nullptr) pad_ = new zizu::ui::Werkblad(store_);
  return pad_;
}

std::u16string TForm1::PopupWord() const {
  const int row = popupList_ != nullptr ? SelectedRow(popupList_) : -1;
  if (row < 0) return {};
  if (popupList_ == ListBox1)
    return zizu::DialectWordOfLeftLine(state_.listBox1.Get(row), zizu::Language::Dialect);
  // A right-list line in either language: its copy text without the addition after ", ".
  std::u16string word = zizu::StripRightLine(state_.listBox2.Get(row));
  // "huis , het" becomes "huis " here and "huis" on the next line. Without ", " the whole text
  // stays. For a text of spaces only, find_last_not_of gives npos, npos + 1 is 0, and everything
  // is erased.
  word = word.substr(0, word.find(u", "));
  word.erase(word.find_last_not_of(u' ') + 1);
  return word;
}

std::u16string TForm1::RhymeWord() const {
  const int row = popupList_ != nullptr ? SelectedRow(popupList_) : -1;
  if (row < 0) return {};
  if (popupList_ == ListBox2) return zizu::DialectWordOfRightLine(state_.listBox2.Get(row));
  // Left lines are in the language chosen in ComboBox1, so it decides how the dialect word is
  // taken from the line.
  const bool dialect = ComboBox1->currentText().contains(ToQString(zizu::kDialectLabel));
  return zizu::DialectWordOfLeftLine(state_.listBox1.Get(row),
                                     dialect ? zizu::Language::Dialect : zizu::Language::Dutch);
}
