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

#include "ui/focus_frame.h"
#include "ui/fonts.h"
#include "ui/line_edit.h"
#include "ui/list_model.h"
#include "ui/list_view.h"
#include "ui/unit1.h"

using zizu::ui::GreyText;
using zizu::ui::PixelFont;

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
  zizu::ui::ShowFocusFrame(combo);
  combo->setGeometry(x, y, width, combo->sizeHint().height());
  return combo;
}

zizu::ui::LineEdit* MakeEdit(QWidget* parent, int x, int y, int width) {
  auto* edit = new zizu::ui::LineEdit(parent);
  StyleTextControl(edit);
  edit->setGeometry(x, y, width,
                    edit->sizeHint().height());  // as sized for its font
  return edit;
}

// `tabStop`: the distance of the tab stops in dialog units, 0 for the text
// layout's own.
zizu::ui::ListView* MakeList(QWidget* parent, QAbstractItemModel* model, const QRect& place,
                             int tabStop) {
  auto* view = new zizu::ui::ListView(parent);
  StyleTextControl(view);
  view->setModel(model);
  view->setItemDelegate(new zizu::ui::TabStopDelegate(tabStop, view));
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
  zizu::ui::ShowFocusFrame(button);
  button->setGeometry(place);
  return button;
}

}  // namespace

void TForm1::BuildControls() {
  setWindowTitle(QStringLiteral(":: Brimmels woordenboek en rijmwoordenboek — Zizuzazaduravid"));
  setFixedSize(kClientWidth, kClientHeight);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(248, 248, 248));
  setPalette(p);
  setAutoFillBackground(true);
  setFont(PixelFont(QStringLiteral("Tahoma"),
                    11));  // the buttons keep the window's font

  Panel2 = new QFrame(this);
  Panel2->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Panel2->setGeometry(0, 0, kClientWidth, 2);
  Label2 = new QLabel(QStringLiteral("Brimmels Zizuzazaduravid    "), this);
  StyleTextControl(Label2);
  Label2->setFont(PixelFont(QStringLiteral("Segoe UI"), 27));
  Label2->setGeometry(12, 6, 500, 40);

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

void TForm1::BuildSearchPanel() {
  Panel4 = MakePanel(this, QRect(8, 49, 356, 400));
  Label6 = MakeLabel(this, QStringLiteral("Zoekscherm"), QRect(18, 58, 200, 18));
  Edit6 = MakeEdit(this, kCountRight - kCountWidth, 58, kCountWidth);
  Edit6->setFrame(false);
  Edit6->setReadOnly(true);
  Edit6->setFocusPolicy(Qt::NoFocus);
  Edit6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Edit6->resize(kCountWidth, 18);
  ComboBox1 = MakeCombo(this, 18, 84, 336);
  model1_ = new zizu::ui::ResultListModel(this);
  ListBox1 = MakeList(this, model1_, QRect(18, 111, 336, 197), 0);

  Label1 = MakeLabel(this, QStringLiteral(" U zoekt het woord ..."), QRect(18, 315, 255, 18));
  Edit3 = MakeEdit(this, 18, 334, 255);
  Button9 = MakeButton(this, QStringLiteral("Zoek"), QRect(279, 333, 75, 24));
  const int rhymeTop = Edit3->geometry().bottom() + 8;
  Label8 = MakeLabel(this, QStringLiteral(" U zoekt een woord rijmend op ..."),
                     QRect(18, rhymeTop, 255, 18));
  Edit4 = MakeEdit(this, 18, rhymeTop + 19, 255);
  Button2 = MakeButton(this, QStringLiteral("Zoek"), QRect(279, rhymeTop + 18, 75, 24));
  const int kindTop = Edit4->geometry().bottom() + 10;
  ComboBox3 = MakeCombo(this, 130, kindTop, 143);
  Label11 =
      MakeLabel(this, QStringLiteral("Soort rijm"), QRect(18, kindTop, 100, ComboBox3->height()));
}

void TForm1::FitCountDisplay() {
  // A QLineEdit scrolls a text wider than its room, which cut the count's first
  // digits off; so the room grows to the left over the panel's empty top row
  // instead. Beside the text (with its ink where that overhangs) a QLineEdit
  // needs 2 pixels on either side and 1 for the cursor.
  const QFontMetrics metrics = Edit6->fontMetrics();
  const QString text = Edit6->text();
  const int advance = metrics.horizontalAdvance(text);
  const QRect ink = metrics.boundingRect(text);
  const QMargins margins = Edit6->textMargins();
  const int needed = advance + std::max(0, -ink.left()) + std::max(0, ink.right() + 1 - advance) +
                     2 * 2 + 1 + margins.left() + margins.right();
  const int width = std::max(kCountWidth, needed);
  Edit6->setGeometry(kCountRight - width, Edit6->y(), width, Edit6->height());
}

void TForm1::BuildResultPanel() {
  Panel1 = MakePanel(this, QRect(370, 49, 428, 400));
  Label10 = MakeLabel(this, QStringLiteral("Resultaten"), QRect(380, 58, 200, 18));
  ComboBox2 = MakeCombo(this, 380, 84, 407);
  model2_ = new zizu::ui::TranslationListModel(this);
  model2_->SetSpokenLines(zizu::SpeakRightLine);
  ListBox2 = MakeList(this, model2_, QRect(380, 111, 407, 267), kRightListTabStop);
  Edit1 = MakeEdit(this, 380, 386, 200);
  Edit1->setFocusPolicy(Qt::NoFocus);
  Edit1->hide();
}

void TForm1::BuildCommands() {
  Button4 = MakeButton(this, QStringLiteral("Info"), QRect(697, 415, 42, 25));
  Button3 = MakeButton(this, QStringLiteral("Einde"), QRect(745, 415, 42, 25));
  Button11 = MakeButton(this, QStringLiteral("?"), QRect(782, 22, 16, 23));
  Button11->setFocusPolicy(Qt::ClickFocus);  // not in the Tab chain

  // Kept for the layout's sake; never shown, so no user reaches them.
  const struct {
    QPushButton** button;
    const char* text;
    bool enabled;
  } hidden[] = {{&Button5, "Vertaalbureau", false},
                {&Button6, "Spelling Check", false},
                {&Button7, "Spellingregels", true},
                {&Button8, "Uitspraak", false},
                {&Button10, "sort2", true}};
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
void TForm1::BuildCopyCommand() {
  MainMenu1 = new QMenu(this);
  Rechts1 = new QAction(QStringLiteral("CTRLC"), this);
  Rechts1->setObjectName(QStringLiteral("Rechts1"));
  Rechts1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  Rechts1->setShortcutContext(Qt::WindowShortcut);
  MainMenu1->addAction(Rechts1);
  addAction(Rechts1);
  // An application shortcut reaches the info and help windows too while this
  // window is open.
  Help1 = new QAction(this);
  Help1->setShortcut(QKeySequence(Qt::Key_F1));
  Help1->setShortcutContext(Qt::ApplicationShortcut);
  addAction(Help1);
}

// The Tab chain, from the left list round to "Einde"; the start focus is on the
// left list.
void TForm1::BuildTabOrder() {
  setTabOrder(ListBox1, Edit3);
  setTabOrder(Edit3, Button9);
  setTabOrder(Button9, Edit4);
  setTabOrder(Edit4, Button2);
  setTabOrder(Button2, ComboBox3);
  setTabOrder(ComboBox3, ComboBox1);
  setTabOrder(ComboBox1, ComboBox2);
  setTabOrder(ComboBox2, ListBox2);
  setTabOrder(ListBox2, Button4);
  setTabOrder(Button4, Button3);
  ListBox1->setFocus();
}

void TForm1::BuildPopupMenu() {
  PopupMenu1 = new QMenu(this);
  Kopieren1 = PopupMenu1->addAction(QStringLiteral("Kopiëren"));
  Kopieren1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));  // shown beside it, as a reminder
  Rijmwoorden1 = PopupMenu1->addAction(QStringLiteral("Rijmwoorden zoeken"));
}

// "Werkblad" in the result panel's free strip, left of "Info" as high and in
// the same font, last in the Tab chain; "Naar werkblad" last in the lists'
// context menu.
void TForm1::BuildPadCommands() {
  constexpr int kGap = 6;  // as between "Info" and "Einde"
  constexpr int kWidth = 70;
  const QRect info = Button4->geometry();
  Button12 = MakeButton(this, QStringLiteral("&Werkblad"),
                        QRect(info.left() - kGap - kWidth, info.top(), kWidth, info.height()));
  Button12->setFont(Button4->font());
  setTabOrder(Button3, Button12);
  Button12->setAccessibleName(QStringLiteral("Werkblad"));
  Button12->setAccessibleDescription(
      QStringLiteral("Opent het werkblad: uw tekst met lettergrepen, "
                     "rijmschema en rijmwoorden"));
  NaarWerkblad1 = PopupMenu1->addAction(QStringLiteral("Naar werkblad"));
}

// What a screen reader says of each control: its name and what it is for.
void TForm1::DescribeControls() {
  const struct {
    QWidget* control;
    const char* name;
    const char* description;
  } controls[] = {
      {ComboBox1, "Brontaal", "De taal waarin u zoekt: Nederlands of Brimmels Dialect"},
      {ListBox1, "Zoekresultaten",
       "De gevonden woorden. Selecteer een regel om de vertaling te zien; "
       "Ctrl+C kopieert hem"},
      {Edit6, "Aantal resultaten", "Het aantal regels in de zoekresultaten"},
      {Edit3, "U zoekt het woord", "Typ het begin van een woord en druk op Enter"},
      {Button9, "Zoek woord", "Zoekt de woorden die beginnen met de ingetypte tekst"},
      {Edit4, "U zoekt een woord rijmend op", "Typ een uitgang en druk op Enter"},
      {Button2, "Zoek rijmwoorden", "Zoekt de woorden die rijmen op de ingetypte uitgang"},
      {ComboBox3, "Soort rijm", "Exact rijm of klank rijm"},
      {ComboBox2, "Doeltaal", "De taal van de vertaling"},
      {ListBox2, "Vertaling",
       "De vertalingen, vormen en plaatsnamen van het geselecteerde woord; "
       "Ctrl+C kopieert het "
       "woord van de geselecteerde regel"},
      {Edit1, "Gekopieerde tekst", "De tekst die Ctrl+C het laatst kopieerde"},
      {Button4, "Info", "Toont hoeveel woorden en plaatsnamen het woordenboek bevat"},
      {Button3, "Einde", "Sluit het programma"},
      {Button11, "Toelichting", "Toont de toelichting bij het gebruik"},
  };
  for (const auto& c : controls) {
    c.control->setAccessibleName(QString::fromUtf8(c.name));
    c.control->setAccessibleDescription(QString::fromUtf8(c.description));
  }
}
