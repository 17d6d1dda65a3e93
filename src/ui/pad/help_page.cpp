#include "ui/pad/help_page.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QVBoxLayout>

#include "search/rhyme_kinds.h"
#include "ui/common/focus_frame.h"
#include "ui/common/fonts.h"

namespace zizu::ui {

namespace {

// What a rhyme kind finds, in the words of this page.
QString KindLine(const RhymeKindRow& row) {
  return QStringLiteral("- %1: %2.")
      .arg(QString::fromUtf16(row.label.data(), static_cast<qsizetype>(row.label.size())),
           QString::fromUtf8(row.padHelp.data(), static_cast<qsizetype>(row.padHelp.size())));
}

const char* const kBefore[] = {
    "HET WERKBLAD",
    "Op het werkblad schrijft u uw eigen tekst, met de lettergrepen, het rijmschema en de",
    "rijmwoorden bij de hand. Rechts staan de rijmwoorden op het woord bij de cursor.",
    "",
    "DE MARGE",
    "Links van elke regel met woorden staan het aantal lettergrepen (grijs) en een rijmletter.",
    "Regels die op elkaar rijmen krijgen dezelfde letter, elke letter in een eigen kleur: zo",
    "ziet u een rijmschema als ABAB in één oogopslag. Een \"-\" betekent dat de regel op geen",
    "andere regel rijmt. Een lege regel begint een nieuwe strofe. Onderaan staat de regel van de",
    "cursor in lettergrepen verdeeld.",
    "",
    "RIJMWOORDEN",
    "Ctrl+R brengt u naar de rijmwoorden; Enter zet het gekozen woord in de tekst. Was er een",
    "woord geselecteerd, dan komt het rijmwoord in de plaats daarvan. Escape brengt u terug",
    "naar de tekst; Ctrl+Z maakt het invoegen ongedaan.",
    "Ctrl+Shift+R, of een klik op een regel in de marge, zet de rijmwoorden vast op het",
    "rijmwoord van die regel: ze blijven staan terwijl u elders schrijft. Nog eens Ctrl+Shift+R",
    "op die regel, een klik op dezelfde plaats of de knop bij de rijmwoorden maakt ze weer los.",
    "Bij een Nederlandse strofe komen de rijmwoorden ook uit de Nederlandse woordenlijst, de",
    "gewone woorden eerst; zeldzame woorden staan onder \"Nog … zeldzame woorden…\": Enter of",
    "een klik toont ze. De eerste keer wordt de lijst geladen (\"Woordenlijst wordt geladen…\");",
    "tot dan staan alleen de woorden van het woordenboek er. Uw eigen woorden staan bij de",
    "rijmwoorden met \"eigen woord\" erachter, namen uit de lijst met \"naam\". Vindt \"Volrijm\"",
    "minder dan vijf woorden, dan volgen de woorden die er op één stap na op rijmen",
    "(\"Bijna-rijm\"), de naaste eerst.",
    "",
    "RIJMSOORTEN",
};

const char* const kAfter[] = {
    "",
    "SPELLING",
    "Staat \"Spelling\" aan, dan worden woorden die het woordenboek niet kent na een korte",
    "typpauze onderstreept. Rechtsklik op zo'n woord voor verbeteringen, \"Toevoegen aan eigen",
    "woorden\" of \"Negeren\".",
    "",
    "BINNENRIJM EN STAFRIJM",
    "Met \"Binnenrijm en stafrijm\" in het menu Beeld worden in elke strofe de woorden",
    "onderstreept die op elkaar rijmen, waarvan er minstens één midden in een regel staat (een",
    "volle lijn), en woorden naast elkaar in een regel die met dezelfde klank beginnen (een",
    "gestreepte lijn); elke groep heeft een eigen kleur. Staat de cursor op zo'n woord, dan",
    "noemt de statusregel de hele groep, bijvoorbeeld \"Binnenrijm: maan, baan\".",
    "",
    "KLEMTOON EN METRUM",
    "\"Klemtoon\" in het menu Beeld zet een streepje boven elke beklemtoonde lettergreep en",
    "toont in de marge het aantal heffingen van elke regel en, bij de eerste regel van een",
    "couplet, het metrum en de vorm (\"jamb. 4A 3b 4A 3b\"). Een breuk in het metrum is oranje",
    "gestippeld onderstreept; staat de cursor erop, dan zegt de statusregel waarom. Met",
    "\"Vergelijk met couplet 1\" of \"Vergelijk met het refrein\" wordt elke regel gelegd naast",
    "de regel op dezelfde plaats in het model: \"+1\" of \"−2\" in de marge, een rood",
    "streepje waar een klemtoon anders valt. Rechtsklik in de marge: \"Dit couplet als model\".",
    "Rechtsklik op een woord: \"Klemtoon van ‘woord’…\" legt uw eigen klemtoon",
    "vast (/ klemtoon, \\ bijklemtoon, x onbeklemtoond). Labels als [Refrein] en",
    "akkoordregels als Am G7 C zijn grijs en tellen niet mee.",
    "",
    "AFDRUKKEN EN PDF",
    "Ctrl+P drukt de tekst af, Ctrl+Shift+E maakt er een PDF-bestand van: met de naam van het",
    "bestand als kop en paginanummers. Met \"Met lettergrepen en rijmletters\" in het menu",
    "Beeld komen de lettergrepen en rijmletters naast elke regel mee.",
    "",
    "ZOEKEN EN VERVANGEN",
    "Ctrl+F opent de zoekbalk onderaan; F3 en Shift+F3 zoeken de volgende en de vorige,",
    "Escape sluit de balk. Ctrl+H vervangt: \"Vervangen\" één keer, \"Alles vervangen\" overal",
    "in één stap die Ctrl+Z weer terugzet. Hoofdletters tellen niet mee; met \"Hele woorden\"",
    "wordt alleen een heel woord gevonden.",
    "",
    "VERGROTEN",
    "Ctrl+plus en Ctrl+min (of Ctrl met het muiswiel) maken tekst, marge en rijmwoorden samen",
    "groter of kleiner, van 80% tot 300%; Ctrl+0 zet ze terug.",
    "",
    "BESTANDEN EN DE BEWAARDE KOPIE",
    "Terwijl u schrijft, wordt de tekst steeds vanzelf bewaard, ook als hij nog geen naam heeft.",
    "Sluit het programma onverwacht af, dan staat de tekst er bij de volgende start weer.",
    "Teksten van andere werkbladen staan onder \"Herstelde teksten\". De pijl naast \"Openen…\"",
    "toont de recente bestanden. Een * in de titel betekent dat er wijzigingen zijn die nog niet",
    "zijn opgeslagen (Ctrl+S).",
};

}  // namespace

QString PadHelp::HelpText() {
  QStringList lines;
  for (const char* line : kBefore) lines << QString::fromUtf8(line);
  for (const RhymeKindRow& row : kRhymeKinds) lines << KindLine(row);
  for (const char* line : kAfter) lines << QString::fromUtf8(line);
  return lines.join(QLatin1Char('\n'));
}

PadHelp::PadHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral(":: Toelichting — Werkblad"));
  setAttribute(Qt::WA_QuitOnClose, false);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);
  setFont(PixelFont(QStringLiteral("Tahoma"), 11));
  helpText = new QPlainTextEdit(this);
  helpText->setObjectName(QStringLiteral("padHelpText"));
  helpText->setAccessibleName(QStringLiteral("Toelichting bij het werkblad"));
  helpText->setAccessibleDescription(QStringLiteral("Uitleg bij het gebruik van het werkblad"));
  helpText->setFrameShape(QFrame::NoFrame);
  helpText->setFont(PixelFont(QStringLiteral("Segoe UI"), 11));
  helpText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  helpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  helpText->setPlainText(HelpText());
  // Read-only but enabled, unlike the help window's text: this page is longer and scrolls.
  helpText->setReadOnly(true);
  helpText->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  QPalette textPal = helpText->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    textPal.setColor(group, QPalette::Base, Qt::white);
    textPal.setColor(group, QPalette::Text, GreyText());
  }
  helpText->setPalette(textPal);
  okButton = new QPushButton(QStringLiteral("Ok"), this);
  okButton->setAutoDefault(true);
  okButton->setAccessibleName(QStringLiteral("Ok"));
  okButton->setAccessibleDescription(QStringLiteral("Sluit de toelichting bij het werkblad"));
  ShowFocusFrame(okButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(helpText, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton);
  layout->addLayout(buttons);
  connect(okButton, &QPushButton::clicked, this, &QWidget::close);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
  resize(560, 520);
}

}  // namespace zizu::ui
