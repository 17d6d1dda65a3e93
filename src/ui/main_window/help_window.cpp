#include "ui/main_window/help_window.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>

#include "ui/common/accessible.h"
#include "ui/common/contrast.h"
#include "ui/common/focus_frame.h"
#include "ui/common/fonts.h"
#include "ui/common/zoom.h"

namespace zizu::ui {

HelpWindow* helpWindow = nullptr;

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

QString HelpText() {
  QStringList lines;
  for (const char* line : kHelpLines) lines << QString::fromUtf8(line);
  return lines.join('\n');
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  InstallAccessibility();
  SetUpSideWindow(*this, ":: Toelichting", 482, 545);
  BuildMemo();
  okButton = new QPushButton("Ok", this);
  okButton->setObjectName("okButton");
  okButton->setGeometry(399, 512, 75, 25);
  okButton->setAutoDefault(true);  // Enter presses it
  ShowFocusFrame(okButton);
  okButton->setAccessibleName("Ok");
  okButton->setAccessibleDescription("Sluit de toelichting");
  connect(okButton, &QPushButton::clicked, this, &HelpWindow::HideWindow);
  // Escape hides the window as "Ok" does.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &HelpWindow::HideWindow);
  // The main window's zoom and contrast.
  FollowWindowZoom(*this);
  if (HighContrast()) ApplyContrast(*this);
}

void HelpWindow::BuildMemo() {
  helpText = new QPlainTextEdit(this);
  helpText->setObjectName("helpText");
  helpText->setAccessibleName("Toelichting");
  helpText->setAccessibleDescription("Uitleg bij het gebruik van het woordenboek");
  helpText->setGeometry(8, 8, 466, 498);
  helpText->setFrameShape(QFrame::NoFrame);
  // Lines wrap only where they must: the font is condensed where a standing-in font is wider.
  const int margins = 2 * static_cast<int>(helpText->document()->documentMargin()) + 2;
  helpText->setFont(
      FittingFont(PixelFont("Segoe UI", 11), HelpText().split('\n'), helpText->width() - margins));
  helpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  helpText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  helpText->setPlainText(HelpText());
  helpText->setReadOnly(true);
  // Disabled, so the text can be neither selected, copied nor scrolled; the disabled colours
  // are set to the enabled ones so that it stays as readable as an enabled field.
  helpText->setEnabled(false);
  QPalette pal = helpText->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, QPalette::Base, Qt::white);
    pal.setColor(group, QPalette::Text, GreyText());
  }
  helpText->setPalette(pal);
}

void HelpWindow::HideWindow() { close(); }

}  // namespace zizu::ui
