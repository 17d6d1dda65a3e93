#include "ui/unit4.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>

#include "ui/accessible.h"
#include "ui/focus_frame.h"
#include "ui/fonts.h"

TForm4* Form4 = nullptr;

using zizu::ui::FittingFont;
using zizu::ui::GreyText;
using zizu::ui::PixelFont;
using zizu::ui::SetUpSideWindow;

namespace {

// The help text, one entry per line: four sections, each headed by a word in capitals and
// separated by an empty line.
const char* const kHelpLines[] = {
    "ALGEMEEN",
    "Het Brimmels Zizuzazaduravid is een werk zonder winstoogmerk. Het wil de",
    "Limburgse taal en cultuur bevorderen en levend houden.",
    "Het is bedoeld voor dichters, liedschrijvers, tekstschrijvers en iedereen",
    "die belangstelling heeft voor het Brimmels dialect.",
    "Het laat zien hoe woorden correct geschreven worden en is tegelijk een bron",
    "van inspiratie bij het schrijven.",
    "Naast de woorden kent het ook de Nederlandse en Brimmelse namen van",
    "Limburgse steden, dorpen en wijken; die doen bij elke zoekopdracht mee.",
    "",
    "GEBRUIK",
    "- selecteer de taal waarin u woorden of rijmwoorden wenst te zoeken",
    "- voer het zoekargument in",
    "",
    "RIJMWOORDENBOEK",
    "Voer een laatste (rijm)lettergreep of een klank in, bijvoorbeeld \"oe\".",
    "Er wordt gezocht op klank: de gevonden woorden \"klinken als ...\".",
    "Bij EXACT rijm krijgt u alleen woorden die eindigen op de ingevoerde letters",
    "(bijvoorbeeld \"oa\"), bij KLANK rijm woorden die ongeveer zo eindigen.",
    "De resultaten zijn gesorteerd op hun rijmklank.",
    "      Tip: weet u niet hoe een woord in het dialect geschreven wordt? Zoek",
    "      het dan eerst op vanuit het Nederlands. Typ daarna het gevonden",
    "      dialectwoord in bij het rijmwoordenboek: u krijgt de rijmwoorden in",
    "      het dialect.",
    "",
    "HANDIGE TIP",
    "Gevonden woorden kunt u in drie stappen overnemen in uw eigen tekst:",
    "Stap 1: selecteer de regel met het betreffende woord, in het zoekscherm (links)",
    "              of het resultaat scherm (rechts)",
    "Stap 2: druk <CTRL - C> en copieer het geselecteerde woord naar het clipboard",
    "Stap 3: ga naar uw tekst en druk <CTRL - V> op de plaats waar het woord ingevoegd",
    "              dient te worden",
    "Rechtsklik op een regel: \"Kopiëren\", en bij een dialectwoord \"Rijmwoorden zoeken\".",
    "Werkblad (Alt+W): schrijf uw tekst met lettergrepen, rijmschema en rijmwoorden.",
};

// Joins the table with line feeds and puts none after the last line. BuildMemo splits at the same
// character to get the single lines back for measuring, so no entry may hold a line feed of its
// own. The conversion from UTF-8 is needed for letters such as the "ë" in "Kopiëren".
QString HelpText() {
  QStringList lines;
  for (const char* line : kHelpLines) lines << QString::fromUtf8(line);
  return lines.join('\n');
}

}  // namespace

TForm4::TForm4(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  zizu::ui::InstallAccessibility();
  SetUpSideWindow(*this, ":: Toelichting", 482, 545);
  BuildMemo();
  Button1 = new QPushButton("Ok", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(399, 512, 75, 25);
  Button1->setAutoDefault(true);  // Enter presses it
  zizu::ui::ShowFocusFrame(Button1);
  Button1->setAccessibleName("Ok");
  Button1->setAccessibleDescription("Sluit de toelichting");
  connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
  // Escape hides the window as "Ok" does.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &TForm4::Button1Click);
}

void TForm4::BuildMemo() {
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setAccessibleName("Toelichting");
  Memo1->setAccessibleDescription("Uitleg bij het gebruik van het woordenboek");
  Memo1->setGeometry(8, 8, 466, 498);
  Memo1->setFrameShape(QFrame::NoFrame);
  // Lines wrap only where they must: the font is condensed where a standing-in font is wider.
  const int margins = 2 * static_cast<int>(Memo1->document()->documentMargin()) + 2;
  Memo1->setFont(
      FittingFont(PixelFont("Segoe UI", 11), HelpText().split('\n'), Memo1->width() - margins));
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setPlainText(HelpText());
  Memo1->setReadOnly(true);
  // Disabled, so the text can be neither selected, copied nor scrolled; the disabled colours
  // are set to the enabled ones so that it stays as readable as an enabled field.
  Memo1->setEnabled(false);
  QPalette pal = Memo1->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, QPalette::Base, Qt::white);
    pal.setColor(group, QPalette::Text, GreyText());
  }
  Memo1->setPalette(pal);
}

void TForm4::Button1Click() { close(); }
