#include "ui/main_window/main_window.h"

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
#include "ui/common/accessible.h"
#include "ui/common/contrast.h"
#include "ui/common/desktop_services.h"
#include "ui/common/guarded.h"
#include "ui/common/line_edit.h"
#include "ui/common/list_view.h"
#include "ui/common/message_box.h"
#include "ui/common/qt_text.h"
#include "ui/common/session_end.h"
#include "ui/common/settings.h"
#include "ui/common/zoom.h"
#include "ui/main_window/help_window.h"
#include "ui/main_window/info_window.h"
#include "ui/main_window/list_model.h"
#include "ui/main_window/suggestion_overlay.h"
#include "ui/pad/kept_text.h"
#include "ui/pad/look.h"
#include "ui/pad/window.h"
#include "verse/verse.h"

namespace zizu::ui {

MainWindow* mainWindow = nullptr;

namespace {

void SetText(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

// The development marker: a regular file (or a link to one) in the working
// directory.
bool DevelopmentMarkerExists() {
  std::error_code error;
  return std::filesystem::is_regular_file(zizu::settings::kDevelopmentMarkerFile, error);
}

}  // namespace

// What the start-up loading needs of the main window: its message boxes and its
// close request.
class MainWindow::Host : public zizu::LoadHost {
 public:
  explicit Host(MainWindow& form) : form_(form) {}
  void ShowMessage(const std::string& text) override {
    ui::ShowMessage(QString::fromStdString(text));
  }
  void RequestClose() override { form_.RequestClose(); }

 private:
  MainWindow& form_;
};

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
  InstallAccessibility();
  BuildControls();
  suggestionOverlay = new SuggestionOverlay(resultList);
  Connect();
  FillSelectors();
  BuildLook();
}

// The look chosen for tired eyes: "Hoog contrast" in the lists' context menu, the zoom's
// shortcuts, both as remembered.
void MainWindow::BuildLook() {
  listMenu->addSeparator();
  contrastMenuAction = NewContrastAction(listMenu);
  listMenu->addAction(contrastMenuAction);
  InstallWindowZoom(*this, [this] { FitCountDisplay(); });
  if (HighContrast()) ApplyContrast(*this);
}

MainWindow::~MainWindow() {
  delete pad_;
  if (mainWindow == this) mainWindow = nullptr;
}

void MainWindow::Connect() {
  connect(sourceLanguageBox, &QComboBox::activated, this, &MainWindow::SourceLanguageChosen);
  connect(targetLanguageBox, &QComboBox::activated, this, &MainWindow::TargetLanguageChosen);
  connect(lookupButton, &QPushButton::clicked, this, &MainWindow::LookUp);
  connect(rhymeButton, &QPushButton::clicked, this, &MainWindow::SearchRhymes);
  connect(rhymeKindBox, &QComboBox::currentIndexChanged, this, [this] {
    const std::optional<zizu::RhymeKind> kind =
        zizu::RhymeKindLabelled(rhymeKindBox->currentText().toStdU16String());
    if (kind && zizu::ByEar(*kind)) WarmUpSoundRhymes();
  });
  connect(endButton, &QPushButton::clicked, this, &MainWindow::End);
  connect(infoButton, &QPushButton::clicked, this, &MainWindow::ShowInfo);
  connect(helpButton, &QPushButton::clicked, this, &MainWindow::ShowHelp);
  connect(copyAction, &QAction::triggered, this, &MainWindow::CopySelectedWord);
  for (ListView* list : {resultList, translationList}) {
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, list](const QPoint& pos) { ShowListMenu(list, pos); });
  }
  connect(copyMenuAction, &QAction::triggered, this, &MainWindow::CopyFromMenu);
  connect(rhymesMenuAction, &QAction::triggered, this, &MainWindow::SearchRhymesOfLine);
  connect(padButton, &QPushButton::clicked, this, &MainWindow::OpenPad);
  connect(toPadMenuAction, &QAction::triggered, this, &MainWindow::LineToPad);
  connect(countDisplay, &QLineEdit::textChanged, this, &MainWindow::FitCountDisplay);
  lookupEdit->keyPress = [this](char16_t& key) { LookupKeyPress(key); };
  rhymeEdit->keyPress = [this](char16_t& key) { RhymeKeyPress(key); };
  // The keyboard path between the search edits and the results, both ways.
  lookupEdit->downKey = rhymeEdit->downKey = [this] { resultList->TakeFocusFromOutside(); };
  resultList->typingTarget = lookupEdit;
  connect(helpAction, &QAction::triggered, this, &MainWindow::ShowHelp);
  // Every change of the left list's selection, by mouse or keyboard, shows its
  // translation; selections dropped while the lists are filled are not the
  // user's.
  connect(resultList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!filling_) ShowTranslation();
  });
}

void MainWindow::Guarded(const std::function<void()>& handler) { ui::Guarded(handler); }

int MainWindow::SelectedRow(const QListView* view) {
  const QModelIndexList rows = view->selectionModel()->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.front().row();
}

std::optional<zizu::Language> MainWindow::SourceLanguage() const {
  return zizu::LanguageLabelled(sourceLanguageBox->currentText().toStdU16String());
}

std::optional<zizu::Language> MainWindow::TargetLanguage() const {
  return zizu::LanguageLabelled(targetLanguageBox->currentText().toStdU16String());
}

void MainWindow::FillLanguages(QComboBox* box, zizu::Language first) {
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

void MainWindow::FillSelectors() {
  FillLanguages(sourceLanguageBox, zizu::Language::Dutch);
  FillLanguages(targetLanguageBox, zizu::Language::Dialect);
  {
    const QSignalBlocker blocker(rhymeKindBox);
    for (const zizu::RhymeKindRow& row : zizu::kRhymeKinds)
      rhymeKindBox->addItem(ToQString(row.label));
    rhymeKindBox->setCurrentIndex(0);
  }
  resultModel_->SetSorted(true);
  // Each "Zoek" reaches from one pixel above its edit down to the edit's lower
  // edge.
  lookupButton->setGeometry(lookupButton->x(), lookupEdit->y() - 1, lookupButton->width(),
                            lookupEdit->height() + 1);
  rhymeButton->setGeometry(rhymeButton->x(), rhymeEdit->y() - 1, rhymeButton->width(),
                           rhymeEdit->height() + 1);
}

void MainWindow::FinishLoading() {
  Host host(*this);
  Guarded([&] {
    if (loading_ != nullptr) {
      std::exchange(loading_, nullptr)->Finish(store_, host);
    } else {
      zizu::LoadStore(std::filesystem::current_path(), store_, host);
    }
  });
  loaded_ = true;
  // The program ends once the loading has returned, when the event loop takes
  // over.
  if (closeRequested_) QTimer::singleShot(0, this, &QWidget::close);
}

void MainWindow::RequestClose() {
  closeRequested_ = true;
  SayGoodbye();
}

void MainWindow::SayGoodbye() {
  // One goodbye per ending of the program, however many close requests lead to
  // it.
  if (closeHandled_) return;
  closeHandled_ = true;
  Guarded([] {
    if (!DevelopmentMarkerExists()) ShowMessage(QStringLiteral("Bedankt & Adieë Wa !"));
  });
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FinishLoading();
}

void MainWindow::KeepPad() {
  if (pad_ != nullptr) pad_->kept().KeepNow();
}

void MainWindow::ReopenPad() {
  if (PadLook::WasOpen()) Pad()->Reopen();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The session ends: the pad's text is kept, and nothing asked or said would hold up the logout.
  if (SessionEnd::Ending()) {
    KeepPad();
    event->accept();
    emit Closed();
    return;
  }
  if (pad_ != nullptr && !pad_->document().MayEnd()) return event->ignore();
  if (pad_ != nullptr) pad_->ProgramEnds();
  SayGoodbye();
  event->accept();
  emit Closed();
}

void MainWindow::PairLanguages(const QComboBox* changed, QComboBox* other) {
  suggestionOverlay->Hide();
  Guarded([&] {
    filling_ = true;
    resultModel_->Clear();
    translationModel_->Clear();
    filling_ = false;
    const std::optional<zizu::Language> language =
        zizu::LanguageLabelled(changed->currentText().toStdU16String());
    if (language) FillLanguages(other, zizu::OtherLanguage(*language));
  });
}

void MainWindow::SourceLanguageChosen() { PairLanguages(sourceLanguageBox, targetLanguageBox); }

void MainWindow::TargetLanguageChosen() { PairLanguages(targetLanguageBox, sourceLanguageBox); }

std::u16string MainWindow::StartSearch(LineEdit* own, LineEdit* other) {
  SetText(other, QString());
  other->repaint();
  std::u16string text = zizu::LowerAscii(own->text().toStdU16String());
  SetText(own, ToQString(text));
  filling_ = true;
  resultModel_->Clear();
  translationModel_->Clear();
  filling_ = false;
  return text;
}

void MainWindow::ShowCount() {
  SetText(countDisplay, QStringLiteral("[%1]").arg(resultModel_->Count()));
}

void MainWindow::LookUp() {
  Guarded([this] {
    const std::u16string text = StartSearch(lookupEdit, rhymeEdit);
    resultModel_->SetSorted(true);
    if (const std::optional<zizu::Language> language = SourceLanguage()) {
      filling_ = true;
      resultModel_->Show(zizu::LookUpWords(store_, text, *language));
      filling_ = false;
    }
    ShowCount();
  });
  OfferSuggestions(false);
}

void MainWindow::LookupKeyPress(char16_t& key) {
  if (TakeSearchKey(key)) LookUp();
}

void MainWindow::SearchRhymes() {
  Guarded([this] {
    const std::u16string ending = StartSearch(rhymeEdit, lookupEdit);
    // The list ends unsorted and ordered by ending.
    resultModel_->SetSorted(false);
    const std::optional<zizu::Language> language = SourceLanguage();
    const std::optional<zizu::RhymeKind> kind =
        zizu::RhymeKindLabelled(rhymeKindBox->currentText().toStdU16String());
    if (language && kind) {
      filling_ = true;
      resultModel_->Show(zizu::FindRhymes(store_, ending, *language, *kind));
      filling_ = false;
    }
    ShowCount();
  });
  OfferSuggestions(true);
}

void MainWindow::RhymeKeyPress(char16_t& key) {
  if (TakeSearchKey(key)) SearchRhymes();
}

void MainWindow::OfferSuggestions(bool rhyme) {
  Guarded([&] {
    if (resultModel_->Count() > 0) return suggestionOverlay->Hide();
    std::vector<std::u16string> suggestions;
    const std::optional<zizu::Language> language = SourceLanguage();
    const std::optional<zizu::RhymeKind> kind =
        zizu::RhymeKindLabelled(rhymeKindBox->currentText().toStdU16String());
    if (!language) {
      // No language, no search: nothing to suggest.
    } else if (!rhyme) {
      suggestions = zizu::SuggestWords(store_, lookupEdit->text().toStdU16String(), *language);
    } else if (kind) {
      suggestions =
          zizu::SuggestEndings(store_, rhymeEdit->text().toStdU16String(), *language, *kind);
    }
    suggestionOverlay->Show(suggestions, rhyme ? rhymeEdit : lookupEdit,
                            rhyme ? rhymeButton : lookupButton);
  });
}

void MainWindow::ShowTranslation() {
  Guarded([this] {
    translationModel_->Clear();
    const int row = SelectedRow(resultList);
    const std::optional<zizu::Language> language = SourceLanguage();
    if (row < 0 || !language) return;
    // From Dutch the lines are shown only while the target selector shows the
    // dialect, as it always does once the selectors are paired.
    if (*language == zizu::Language::Dutch && TargetLanguage() != zizu::Language::Dialect) return;
    translationModel_->Show(zizu::TranslationLines(store_, resultModel_->At(row).text, *language));
  });
}

void MainWindow::CopySelectedWord() {
  if (CopyEditSelection()) return;
  Guarded([this] {
    std::u16string text;
    const QWidget* focused = focusWidget();
    if (const int row = SelectedRow(resultList); focused == resultList && row >= 0)
      text = zizu::CopyText(resultModel_->At(row));
    if (const int row = SelectedRow(translationList); focused == translationList && row >= 0)
      text = zizu::CopyText(translationModel_->At(row));
    // copyBuffer holds the text before the clipboard is tried, also when that fails.
    SetText(copyBuffer, ToQString(text));
    if (!text.empty()) Desktop().SetClipboardText(ToQString(text));
  });
}

bool MainWindow::CopyEditSelection() {
  for (LineEdit* edit : {lookupEdit, rhymeEdit}) {
    if (focusWidget() != edit || !edit->hasSelectedText()) continue;
    Guarded([&] { Desktop().SetClipboardText(edit->selectedText()); });
    return true;
  }
  return false;
}

void MainWindow::End() { close(); }

void MainWindow::ShowInfo() {
  Guarded([this] {
    store_.formCount = zizu::CountForms(store_);
    if (!infoWindow) return;
    infoWindow->show();
    infoWindow->raise();
    infoWindow->activateWindow();
  });
}

void MainWindow::ShowHelp() {
  Guarded([] {
    if (!helpWindow) return;
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
  });
}

void MainWindow::ShowListMenu(ListView* list, const QPoint& pos) {
  const QModelIndex line = list->indexAt(pos);
  if (!line.isValid()) return;
  list->setFocus(Qt::PopupFocusReason);
  if (SelectedRow(list) != line.row()) list->setCurrentIndex(line);
  popupList_ = list;
  rhymesMenuAction->setVisible(!RhymeWord().empty());
  toPadMenuAction->setVisible(!PopupWord().empty());
  listMenu->popup(list->viewport()->mapToGlobal(pos));
}

void MainWindow::CopyFromMenu() { CopySelectedWord(); }

void MainWindow::SearchRhymesOfLine() {
  const std::u16string whole = RhymeWord();
  const std::u16string part = zizu::RhymePart(whole, zizu::Language::Dialect);
  const QString word = ToQString(part.empty() ? whole : part);
  if (word.isEmpty()) return;
  if (SourceLanguage() != zizu::Language::Dialect) {
    sourceLanguageBox->setCurrentIndex(sourceLanguageBox->findText(ToQString(zizu::kDialectLabel)));
    SourceLanguageChosen();
  }
  rhymeEdit->setText(word);
  SearchRhymes();
  resultList->setFocus(Qt::OtherFocusReason);
}

void MainWindow::OpenPad() {
  Guarded([this] { Pad()->ShowPad(); });
}

void MainWindow::LineToPad() {
  Guarded([this] {
    const QString word = ToQString(PopupWord());
    if (word.isEmpty()) return;
    Pad()->follower().InsertWord(word);
    Pad()->ShowPad();
  });
}

Werkblad* MainWindow::Pad() {
  if (pad_ == nullptr) {
    pad_ = new Werkblad(store_, &soundRhymeWarmUp_);
    pad_->look().SetBeside(this);
    WarmUpSoundRhymes();
  }
  return pad_;
}

void MainWindow::WarmUpSoundRhymes() {
  if (loaded_) soundRhymeWarmUp_.Start();
}

std::u16string MainWindow::PopupWord() const {
  const int row = popupList_ != nullptr ? SelectedRow(popupList_) : -1;
  if (row < 0) return {};
  if (popupList_ == resultList) return zizu::WordOf(resultModel_->At(row));
  const std::optional<zizu::Language> language = SourceLanguage();
  return language ? zizu::WordOf(store_, translationModel_->At(row), *language) : std::u16string();
}

std::u16string MainWindow::RhymeWord() const {
  const int row = popupList_ != nullptr ? SelectedRow(popupList_) : -1;
  if (row < 0) return {};
  if (popupList_ == translationList) return zizu::DialectWordOf(store_, translationModel_->At(row));
  const std::optional<zizu::Language> language = SourceLanguage();
  return language ? zizu::DialectWordOf(resultModel_->At(row), *language) : std::u16string();
}

}  // namespace zizu::ui
