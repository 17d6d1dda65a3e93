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
#include "search/query.h"
#include "search/rhyme_kinds.h"
#include "search/suggestions.h"
#include "search/text_match.h"
#include "store/errors.h"
#include "store/store_loader.h"
#include "ui/accessible.h"
#include "ui/desktop_services.h"
#include "ui/line_edit.h"
#include "ui/list_model.h"
#include "ui/list_view.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/settings.h"
#include "ui/suggestion_overlay.h"
#include "ui/unit2.h"
#include "ui/unit4.h"
#include "ui/werkblad.h"
#include "verse/verse.h"

TForm1* Form1 = nullptr;

using zizu::ui::ToQString;

namespace {

// Setting an equal text would still move the cursor and drop the selection and undo history.
void SetText(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

// The development marker: a regular file (or a link to one) in the working
// directory.
bool DevelopmentMarkerExists() {
  // With the error code, a missing or unreadable file gives false instead of an exception.
  std::error_code error;
  return std::filesystem::is_regular_file(zizu::settings::kDevelopmentMarkerFile, error);
}

}  // namespace

// What the start-up loading needs of the main window: its message boxes and its
// close request.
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

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
  zizu::ui::InstallAccessibility();
  BuildControls();
  Suggestions1 = new zizu::ui::SuggestionOverlay(ListBox1);
  Connect();
  FormCreate();
}

TForm1::~TForm1() {
  delete pad_;
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::Connect() {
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
  // Every change of the left list's selection, by mouse or keyboard, shows its
  // translation; selections dropped while the lists are filled are not the
  // user's.
  connect(ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!filling_) ListBox1Click();
  });
}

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

int TForm1::SelectedRow(const QListView* view) {
  const QModelIndexList rows = view->selectionModel()->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.front().row();
}

std::optional<zizu::Language> TForm1::SourceLanguage() const {
  return zizu::LanguageLabelled(ComboBox1->currentText().toStdU16String());
}

std::optional<zizu::Language> TForm1::TargetLanguage() const {
  return zizu::LanguageLabelled(ComboBox2->currentText().toStdU16String());
}

void TForm1::FillLanguages(QComboBox* box, zizu::Language first) {
  const QStringList items = {ToQString(zizu::LanguageLabel(first)),
                             ToQString(zizu::LanguageLabel(zizu::OtherLanguage(first)))};
  const QSignalBlocker blocker(box);
  bool same = box->count() == items.size();
  for (int i = 0; same && i < items.size(); ++i) same = box->itemText(i) == items[i];
  if (!same) {
    box->clear();
    box->addItems(items);
  }
  box->setCurrentIndex(0);
}

void TForm1::FormCreate() {
  FillLanguages(ComboBox1, zizu::Language::Dutch);
  FillLanguages(ComboBox2, zizu::Language::Dialect);
  {
    const QSignalBlocker blocker(ComboBox3);
    for (const zizu::RhymeKindRow& row : zizu::kRhymeKinds)
      ComboBox3->addItem(ToQString(row.label));
    ComboBox3->setCurrentIndex(0);
  }
  model1_->SetSorted(true);
  // Each "Zoek" reaches from one pixel above its edit down to the edit's lower
  // edge.
  Button9->setGeometry(Button9->x(), Edit3->y() - 1, Button9->width(), Edit3->height() + 1);
  Button2->setGeometry(Button2->x(), Edit4->y() - 1, Button2->width(), Edit4->height() + 1);
}

void TForm1::FormShow() {
  Host host(*this);
  Guarded([&] {
    if (loading_ != nullptr) {
      std::exchange(loading_, nullptr)->Finish(store_, host);
    } else {
      zizu::LoadStore(std::filesystem::current_path(), store_, host);
    }
  });
  // The program ends once the loading has returned, when the event loop takes
  // over.
  if (closeRequested_) QTimer::singleShot(0, this, &QWidget::close);
}

void TForm1::RequestClose() {
  closeRequested_ = true;
  FormClose();
}

void TForm1::FormClose() {
  // One goodbye per ending of the program, however many close requests lead to
  // it.
  if (closeHandled_) return;
  closeHandled_ = true;
  Guarded([] {
    if (!DevelopmentMarkerExists()) zizu::ui::ShowMessage(QStringLiteral("Bedankt & Adieë Wa !"));
  });
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (pad_ != nullptr && !pad_->MayEnd()) return event->ignore();
  FormClose();
  event->accept();
  emit Closed();
}

void TForm1::PairLanguages(const QComboBox* changed, QComboBox* other) {
  Suggestions1->Hide();
  Guarded([&] {
    filling_ = true;
    model1_->Clear();
    model2_->Clear();
    filling_ = false;
    const std::optional<zizu::Language> language =
        zizu::LanguageLabelled(changed->currentText().toStdU16String());
    if (language) FillLanguages(other, zizu::OtherLanguage(*language));
  });
}

void TForm1::ComboBox1Change() { PairLanguages(ComboBox1, ComboBox2); }

void TForm1::ComboBox2Change() { PairLanguages(ComboBox2, ComboBox1); }

std::u16string TForm1::StartSearch(zizu::ui::LineEdit* own, zizu::ui::LineEdit* other) {
  SetText(other, QString());
  other->repaint();
  const std::u16string text = zizu::LowerAscii(own->text().toStdU16String());
  SetText(own, ToQString(text));
  filling_ = true;
  model1_->Clear();
  model2_->Clear();
  filling_ = false;
  return text;
}

void TForm1::ShowCount() { SetText(Edit6, QStringLiteral("[%1]").arg(model1_->Count())); }

void TForm1::Button9Click() {
  Guarded([this] {
    const std::u16string text = StartSearch(Edit3, Edit4);
    model1_->SetSorted(true);
    if (const std::optional<zizu::Language> language = SourceLanguage()) {
      filling_ = true;
      model1_->Show(zizu::LookUpWords(store_, text, *language));
      filling_ = false;
    }
    ShowCount();
  });
  OfferSuggestions(false);
}

void TForm1::Edit3KeyPress(char16_t& key) {
  if (zizu::ui::TakeSearchKey(key)) Button9Click();
}

void TForm1::Button2Click() {
  Guarded([this] {
    const std::u16string ending = StartSearch(Edit4, Edit3);
    // The list ends unsorted and ordered by ending.
    model1_->SetSorted(false);
    const std::optional<zizu::Language> language = SourceLanguage();
    const std::optional<zizu::RhymeKind> kind =
        zizu::RhymeKindLabelled(ComboBox3->currentText().toStdU16String());
    if (language && kind) {
      filling_ = true;
      model1_->Show(zizu::FindRhymes(store_, ending, *language, *kind));
      filling_ = false;
    }
    ShowCount();
  });
  OfferSuggestions(true);
}

void TForm1::Edit4KeyPress(char16_t& key) {
  if (zizu::ui::TakeSearchKey(key)) Button2Click();
}

void TForm1::OfferSuggestions(bool rhyme) {
  Guarded([&] {
    if (model1_->Count() > 0) return Suggestions1->Hide();
    std::vector<std::u16string> suggestions;
    const std::optional<zizu::Language> language = SourceLanguage();
    const std::optional<zizu::RhymeKind> kind =
        zizu::RhymeKindLabelled(ComboBox3->currentText().toStdU16String());
    if (!language) {
      // No language, no search: nothing to suggest.
    } else if (!rhyme) {
      suggestions = zizu::SuggestWords(store_, Edit3->text().toStdU16String(), *language);
    } else if (kind) {
      suggestions = zizu::SuggestEndings(store_, Edit4->text().toStdU16String(), *language, *kind);
    }
    Suggestions1->Show(suggestions, rhyme ? Edit4 : Edit3, rhyme ? Button2 : Button9);
  });
}

void TForm1::ListBox1Click() {
  Guarded([this] {
    model2_->Clear();
    const int row = SelectedRow(ListBox1);
    const std::optional<zizu::Language> language = SourceLanguage();
    if (row < 0 || !language) return;
    // From Dutch the lines are shown only while the target selector shows the
    // dialect, as it always does once the selectors are paired.
    if (*language == zizu::Language::Dutch && TargetLanguage() != zizu::Language::Dialect) return;
    model2_->Show(zizu::TranslationLines(store_, model1_->At(row).text, *language));
  });
}

void TForm1::Rechts1Click() {
  if (CopyEditSelection()) return;
  Guarded([this] {
    std::u16string text;
    const QWidget* focused = focusWidget();
    if (const int row = SelectedRow(ListBox1); focused == ListBox1 && row >= 0)
      text = zizu::CopyText(model1_->At(row));
    if (const int row = SelectedRow(ListBox2); focused == ListBox2 && row >= 0)
      text = zizu::CopyText(model2_->At(row));
    // Edit1 holds the text before the clipboard is tried, also when that fails.
    SetText(Edit1, ToQString(text));
    if (!text.empty()) zizu::ui::Desktop().SetClipboardText(ToQString(text));
  });
}

bool TForm1::CopyEditSelection() {
  for (zizu::ui::LineEdit* edit : {Edit3, Edit4}) {
    if (focusWidget() != edit || !edit->hasSelectedText()) continue;
    Guarded([&] { zizu::ui::Desktop().SetClipboardText(edit->selectedText()); });
    return true;
  }
  return false;
}

void TForm1::Button3Click() { close(); }

void TForm1::Button4Click() {
  Guarded([this] {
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
  list->setFocus(Qt::PopupFocusReason);
  if (SelectedRow(list) != line.row()) list->setCurrentIndex(line);
  popupList_ = list;
  Rijmwoorden1->setVisible(!RhymeWord().empty());
  NaarWerkblad1->setVisible(!PopupWord().empty());
  PopupMenu1->popup(list->viewport()->mapToGlobal(pos));
}

void TForm1::Kopieren1Click() { Rechts1Click(); }

void TForm1::Rijmwoorden1Click() {
  const std::u16string whole = RhymeWord();
  const std::u16string part = zizu::RhymePart(whole, zizu::Language::Dialect);
  const QString word = ToQString(part.empty() ? whole : part);
  if (word.isEmpty()) return;
  if (SourceLanguage() != zizu::Language::Dialect) {
    ComboBox1->setCurrentIndex(ComboBox1->findText(ToQString(zizu::kDialectLabel)));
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
  if (pad_ == nullptr) pad_ = new zizu::ui::Werkblad(store_);
  return pad_;
}

std::u16string TForm1::PopupWord() const {
  const int row = popupList_ != nullptr ? SelectedRow(popupList_) : -1;
  if (row < 0) return {};
  if (popupList_ == ListBox1) return zizu::WordOf(model1_->At(row));
  const std::optional<zizu::Language> language = SourceLanguage();
  return language ? zizu::WordOf(store_, model2_->At(row), *language) : std::u16string();
}

std::u16string TForm1::RhymeWord() const {
  const int row = popupList_ != nullptr ? SelectedRow(popupList_) : -1;
  if (row < 0) return {};
  if (popupList_ == ListBox2) return zizu::DialectWordOf(store_, model2_->At(row));
  const std::optional<zizu::Language> language = SourceLanguage();
  return language ? zizu::DialectWordOf(model1_->At(row), *language) : std::u16string();
}
