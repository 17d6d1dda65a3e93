// The main window's controls: their places, sizes, fonts and colours.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "search/rhyme_kinds.h"
#include "ui/common/focus_frame.h"
#include "ui/common/fonts.h"
#include "ui/common/line_edit.h"
#include "ui/common/list_view.h"
#include "ui/common/qt_text.h"
#include "ui/common/zoom.h"
#include "ui/main_window/list_model.h"
#include "ui/main_window/main_window.h"

namespace zizu::ui {

namespace {

constexpr int kClientWidth = 807;
constexpr int kClientHeight = 458;
constexpr int kRightListTabStop = 200;  // dialog units
// The count display: its right edge, and its width as long as the count fits in
// it.
constexpr int kCountRight = 354;
constexpr int kCountWidth = 42;

// Grey text in the lists', edits' and selectors' font; white background.
void StyleTextControl(QWidget* w) {
  QPalette p = w->palette();
  const QColor grey = GreyText();
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    p.setColor(QPalette::Active, role, grey);
    p.setColor(QPalette::Inactive, role, grey);
  }
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Button, Qt::white);
  w->setPalette(p);
  w->setFont(PixelFont(QStringLiteral("Segoe UI"), 12));
}

QFrame* MakePanel(QWidget* parent, const QRect& place) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel->setLineWidth(1);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window,
             p.color(QPalette::Base));                      // the window colour of the system
  p.setColor(QPalette::WindowText, QColor(180, 180, 180));  // the border
  panel->setPalette(p);
  panel->setAutoFillBackground(true);
  panel->setGeometry(place);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  StyleTextControl(label);
  label->setGeometry(place);
  return label;
}

QComboBox* MakeCombo(QWidget* parent, int x, int y, int width) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(false);
  StyleTextControl(combo);
  ShowFocusFrame(combo);
  combo->setGeometry(x, y, width, combo->sizeHint().height());
  return combo;
}

LineEdit* MakeEdit(QWidget* parent, int x, int y, int width) {
  auto* edit = new LineEdit(parent);
  StyleTextControl(edit);
  edit->setGeometry(x, y, width,
                    edit->sizeHint().height());  // as sized for its font
  return edit;
}

// `tabStop`: the distance of the tab stops in dialog units, 0 for the text
// layout's own.
ListView* MakeList(QWidget* parent, QAbstractItemModel* model, const QRect& place, int tabStop) {
  auto* view = new ListView(parent);
  StyleTextControl(view);
  view->setModel(model);
  view->setItemDelegate(new TabStopDelegate(tabStop, view));
  view->setUniformItemSizes(true);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  view->setGeometry(place);
  return view;
}

// Enter presses a focused button as Space does.
QPushButton* MakeButton(QWidget* parent, const QString& text, const QRect& place) {
  auto* button = new QPushButton(text, parent);
  button->setAutoDefault(true);
  ShowFocusFrame(button);
  button->setGeometry(place);
  return button;
}

}  // namespace

void MainWindow::BuildControls() {
  setWindowTitle(QStringLiteral(":: Brimmels woordenboek en rijmwoordenboek — Zizuzazaduravid"));
  setFixedSize(kClientWidth, kClientHeight);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(248, 248, 248));
  setPalette(p);
  setAutoFillBackground(true);
  setFont(PixelFont(QStringLiteral("Tahoma"),
                    11));  // the buttons keep the window's font

  topRule = new QFrame(this);
  topRule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  topRule->setGeometry(0, 0, kClientWidth, 2);
  titleLabel = new QLabel(QStringLiteral("Brimmels Zizuzazaduravid    "), this);
  StyleTextControl(titleLabel);
  titleLabel->setFont(PixelFont(QStringLiteral("Segoe UI"), 27));
  titleLabel->setGeometry(12, 6, 500, 40);

  BuildSearchPanel();
  BuildResultPanel();
  BuildCommands();
  BuildCopyCommand();
  BuildPopupMenu();
  BuildTabOrder();
  DescribeControls();
  BuildPadCommands();

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void MainWindow::BuildSearchPanel() {
  searchPanel = MakePanel(this, QRect(8, 49, 356, 400));
  searchHeading = MakeLabel(this, QStringLiteral("Zoekscherm"), QRect(18, 58, 200, 18));
  countDisplay = MakeEdit(this, kCountRight - kCountWidth, 58, kCountWidth);
  countDisplay->setFrame(false);
  countDisplay->setReadOnly(true);
  countDisplay->setFocusPolicy(Qt::NoFocus);
  countDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  countDisplay->resize(kCountWidth, 18);
  sourceLanguageBox = MakeCombo(this, 18, 84, 336);
  resultModel_ = new ResultListModel(this);
  resultList = MakeList(this, resultModel_, QRect(18, 111, 336, 197), 0);

  lookupLabel = MakeLabel(this, QStringLiteral(" U zoekt het woord ..."), QRect(18, 315, 255, 18));
  lookupEdit = MakeEdit(this, 18, 334, 255);
  lookupButton = MakeButton(this, QStringLiteral("Zoek"), QRect(279, 333, 75, 24));
  const int rhymeTop = lookupEdit->geometry().bottom() + 8;
  rhymeLabel = MakeLabel(this, QStringLiteral(" U zoekt een woord rijmend op ..."),
                         QRect(18, rhymeTop, 255, 18));
  rhymeEdit = MakeEdit(this, 18, rhymeTop + 19, 255);
  rhymeButton = MakeButton(this, QStringLiteral("Zoek"), QRect(279, rhymeTop + 18, 75, 24));
  const int kindTop = rhymeEdit->geometry().bottom() + 10;
  rhymeKindBox = MakeCombo(this, 130, kindTop, 143);
  rhymeKindLabel = MakeLabel(this, QStringLiteral("Soort rijm"),
                             QRect(18, kindTop, 100, rhymeKindBox->height()));
}

void MainWindow::FitCountDisplay() {
  // A QLineEdit scrolls a text wider than its room, which cut the count's first
  // digits off; so the room grows to the left over the panel's empty top row
  // instead. Beside the text (with its ink where that overhangs) a QLineEdit
  // needs 2 pixels on either side and 1 for the cursor.
  const QFontMetrics metrics = countDisplay->fontMetrics();
  const QString text = countDisplay->text();
  const int advance = metrics.horizontalAdvance(text);
  const QRect ink = metrics.boundingRect(text);
  const QMargins margins = countDisplay->textMargins();
  const int needed = advance + std::max(0, -ink.left()) + std::max(0, ink.right() + 1 - advance) +
                     2 * 2 + 1 + margins.left() + margins.right();
  // Its right edge and least width grow with the window's zoom.
  const int zoom = WindowZoom();
  const int width = std::max(kCountWidth * zoom / 100, needed);
  countDisplay->setGeometry(kCountRight * zoom / 100 - width, countDisplay->y(), width,
                            countDisplay->height());
}

void MainWindow::BuildResultPanel() {
  resultPanel = MakePanel(this, QRect(370, 49, 428, 400));
  resultHeading = MakeLabel(this, QStringLiteral("Resultaten"), QRect(380, 58, 200, 18));
  targetLanguageBox = MakeCombo(this, 380, 84, 407);
  translationModel_ = new TranslationListModel(this);
  translationModel_->SetSpokenLines(zizu::SpeakRightLine);
  translationList = MakeList(this, translationModel_, QRect(380, 111, 407, 267), kRightListTabStop);
  copyBuffer = MakeEdit(this, 380, 386, 200);
  copyBuffer->setFocusPolicy(Qt::NoFocus);
  copyBuffer->hide();
}

void MainWindow::BuildCommands() {
  infoButton = MakeButton(this, QStringLiteral("Info"), QRect(697, 415, 42, 25));
  endButton = MakeButton(this, QStringLiteral("Einde"), QRect(745, 415, 42, 25));
  helpButton = MakeButton(this, QStringLiteral("?"), QRect(782, 22, 16, 23));
  helpButton->setFocusPolicy(Qt::ClickFocus);  // not in the Tab chain

  // Kept for the layout's sake; never shown, so no user reaches them.
  const struct {
    QPushButton** button;
    const char* text;
    bool enabled;
  } hidden[] = {{&translationBureauButton, "Vertaalbureau", false},
                {&spellingCheckButton, "Spelling Check", false},
                {&spellingRulesButton, "Spellingregels", true},
                {&pronunciationButton, "Uitspraak", false},
                {&sortButton, "sort2", true}};
  int x = 380;
  for (const auto& h : hidden) {
    *h.button = MakeButton(this, QString::fromUtf8(h.text), QRect(x, 415, 60, 25));
    (*h.button)->setEnabled(h.enabled);
    (*h.button)->setFocusPolicy(Qt::NoFocus);
    (*h.button)->hide();
    x += 62;
  }
}

// The copy command: a window shortcut, so that it runs whichever control has
// the focus.
void MainWindow::BuildCopyCommand() {
  hiddenMenu = new QMenu(this);
  copyAction = new QAction(QStringLiteral("CTRLC"), this);
  copyAction->setObjectName(QStringLiteral("copyAction"));
  copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  copyAction->setShortcutContext(Qt::WindowShortcut);
  hiddenMenu->addAction(copyAction);
  addAction(copyAction);
  // An application shortcut reaches the info and help windows too while this
  // window is open.
  helpAction = new QAction(this);
  helpAction->setShortcut(QKeySequence(Qt::Key_F1));
  helpAction->setShortcutContext(Qt::ApplicationShortcut);
  addAction(helpAction);
}

// The Tab chain, from the left list round to "Einde"; the start focus is on the
// left list.
void MainWindow::BuildTabOrder() {
  setTabOrder(resultList, lookupEdit);
  setTabOrder(lookupEdit, lookupButton);
  setTabOrder(lookupButton, rhymeEdit);
  setTabOrder(rhymeEdit, rhymeButton);
  setTabOrder(rhymeButton, rhymeKindBox);
  setTabOrder(rhymeKindBox, sourceLanguageBox);
  setTabOrder(sourceLanguageBox, targetLanguageBox);
  setTabOrder(targetLanguageBox, translationList);
  setTabOrder(translationList, infoButton);
  setTabOrder(infoButton, endButton);
  resultList->setFocus();
}

void MainWindow::BuildPopupMenu() {
  listMenu = new QMenu(this);
  copyMenuAction = listMenu->addAction(QStringLiteral("Kopiëren"));
  copyMenuAction->setShortcut(
      QKeySequence(Qt::CTRL | Qt::Key_C));  // shown beside it, as a reminder
  rhymesMenuAction = listMenu->addAction(QStringLiteral("Rijmwoorden zoeken"));
}

// "Werkblad" in the result panel's free strip, left of "Info" as high and in
// the same font, last in the Tab chain; "Naar werkblad" last in the lists'
// context menu.
void MainWindow::BuildPadCommands() {
  constexpr int kGap = 6;  // as between "Info" and "Einde"
  constexpr int kWidth = 70;
  const QRect info = infoButton->geometry();
  padButton = MakeButton(this, QStringLiteral("&Werkblad"),
                         QRect(info.left() - kGap - kWidth, info.top(), kWidth, info.height()));
  padButton->setFont(infoButton->font());
  setTabOrder(endButton, padButton);
  padButton->setAccessibleName(QStringLiteral("Werkblad"));
  padButton->setAccessibleDescription(
      QStringLiteral("Opent het werkblad: uw tekst met lettergrepen, "
                     "rijmschema en rijmwoorden"));
  toPadMenuAction = listMenu->addAction(QStringLiteral("Naar werkblad"));
}

// What a screen reader says of each control: its name and what it is for.
void MainWindow::DescribeControls() {
  const struct {
    QWidget* control;
    const char* name;
    const char* description;
  } controls[] = {
      {sourceLanguageBox, "Brontaal", "De taal waarin u zoekt: Nederlands of Brimmels Dialect"},
      {resultList, "Zoekresultaten",
       "De gevonden woorden. Selecteer een regel om de vertaling te zien; "
       "Ctrl+C kopieert hem"},
      {countDisplay, "Aantal resultaten", "Het aantal regels in de zoekresultaten"},
      {lookupEdit, "U zoekt het woord", "Typ het begin van een woord en druk op Enter"},
      {lookupButton, "Zoek woord", "Zoekt de woorden die beginnen met de ingetypte tekst"},
      {rhymeEdit, "U zoekt een woord rijmend op", "Typ een uitgang en druk op Enter"},
      {rhymeButton, "Zoek rijmwoorden", "Zoekt de woorden die rijmen op de ingetypte uitgang"},
      {rhymeKindBox, "Soort rijm", ""},
      {targetLanguageBox, "Doeltaal", "De taal van de vertaling"},
      {translationList, "Vertaling",
       "De vertalingen, vormen en plaatsnamen van het geselecteerde woord; "
       "Ctrl+C kopieert het "
       "woord van de geselecteerde regel"},
      {copyBuffer, "Gekopieerde tekst", "De tekst die Ctrl+C het laatst kopieerde"},
      {infoButton, "Info", "Toont hoeveel woorden en plaatsnamen het woordenboek bevat"},
      {endButton, "Einde", "Sluit het programma"},
      {helpButton, "Toelichting", "Toont de toelichting bij het gebruik"},
  };
  for (const auto& c : controls) {
    c.control->setAccessibleName(QString::fromUtf8(c.name));
    c.control->setAccessibleDescription(QString::fromUtf8(c.description));
  }
  // The kinds as the table of rhyme kinds lists them, so that a new kind is named here too.
  rhymeKindBox->setAccessibleDescription(ToQString(zizu::KindLabelsText()));
}

}  // namespace zizu::ui
