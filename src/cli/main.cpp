// zizu: the command-line companion of the desktop dictionary. Usage, argument parsing, dispatch
// and exit status; the work itself is RunRequest's.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_support.h"
#include "cli/commands.h"
#include "cli/metre_command.h"
#include "cli/spelling_command.h"
#include "cli/stanza_scheme.h"
#include "cli/verse_commands.h"
#include "search/rhyme_kinds.h"
#include "store/code_page.h"

namespace {

using zizu::Command;
using zizu::Request;

constexpr char kUsage[] =
    "Gebruik: zizu zoek TEKST [--taal nederlands|brimmels] [--data MAP]\n"
    "         zizu rijm EINDE [--taal nederlands|brimmels] [--soort SOORT] [--klank]\n"
    "                   [--lettergrepen N] [--woordenlijst] [--volgorde frequentie]\n"
    "                   [--data MAP]\n"
    "         zizu vertaal WOORD [--taal nederlands|brimmels] [--kopie] [--data MAP]\n"
    "         zizu info [--data MAP]\n"
    "         zizu controleer [--data MAP]\n"
    "         zizu lettergrepen TEKST... [--taal nederlands|brimmels] [--uitleg]\n"
    "         zizu schema [BESTAND] [--taal nederlands|brimmels|automatisch]\n"
    "                     [--binnenrijm] [--data MAP]\n"
    "         zizu metrum [BESTAND] [--taal nederlands|brimmels|automatisch] [--model N]\n"
    "                     [--data MAP]\n"
    "         zizu spelling [BESTAND] [--taal nederlands|brimmels|automatisch] [--data MAP]\n"
    "Meer uitleg: zizu --help\n";

// The help text up to the rhyme kinds; RhymeKindHelp follows it, then kHelpAfterKinds.
constexpr char kHelpBeforeKinds[] =
    "zizu - Brimmels-Nederlands woordenboek en rijmwoordenboek op de opdrachtregel\n"
    "\n"
    "Opdrachten:\n"
    "  zoek TEKST      alle woorden en plaatsnamen die met TEKST beginnen\n"
    "  rijm EINDE      alle woorden die op EINDE eindigen, geordend op uitgang\n"
    "  vertaal WOORD   de vertaalregels van WOORD, zoals de rechterlijst ze toont\n"
    "                  (lege regels en tabs inbegrepen)\n"
    "  info            aantallen: woorden, plaatsnamen, klankgroepen en vormen\n"
    "  controleer      wat er mis is in de bronbestanden (woordenboek.csv,\n"
    "                  rijmwoorden.txt, plaatsnamen.csv): een regel per vondst,\n"
    "                  'woordenboek.csv, regel 12: ...'; niets als alles goed is\n"
    "  lettergrepen TEKST...\n"
    "                  per TEKST het aantal lettergrepen, een tab en de tekst; met\n"
    "                  --uitleg in plaats van de tekst de lettergrepen met een\n"
    "                  middenpunt ertussen (ven\xC2\xB7ster), een tab, het rijmdeel\n"
    "                  (-enster), een tab, de regel die de klemtoon besliste, een\n"
    "                  tab en het klemtoonpatroon van elk woord (o\xC2\xB7li\xC2\xB7"
    "fant: /x\\)\n"
    "  schema [BESTAND]\n"
    "                  per regel van BESTAND (zonder BESTAND of met -: de\n"
    "                  standaardinvoer; UTF-8 of Windows-1252) de lettergrepen, een\n"
    "                  tab, de rijmletter over de hele tekst (A, B ...; - zonder\n"
    "                  rijmpartner), een tab en de regel; een lege regel blijft\n"
    "                  leeg; een label ([Refrein]) of akkoordregel (Am G7 C) krijgt\n"
    "                  lege velden; met --taal\n"
    "                  automatisch elk couplet in zijn eigen taal (Nederlands als\n"
    "                  het Nederlandse woordenboek bijna al zijn woorden kent,\n"
    "                  anders Brimmels), met '# br' of '# nl' op een eigen regel\n"
    "                  ervoor; dan worden de gegevens en de eigen woorden gelezen;\n"
    "                  met --binnenrijm na elke regel met binnenrijm of stafrijm\n"
    "                  per soort een regel: '# binnenrijm: maan baan | zee mee' (de\n"
    "                  woorden van een couplet die op het gehoor rijmen, een ervan\n"
    "                  binnen een regel; groepen gescheiden door |) en '# stafrijm:\n"
    "                  wind water' (buurwoorden met dezelfde beginklank); geen\n"
    "                  functiewoorden\n"
    "  metrum [BESTAND]\n"
    "                  per regel van BESTAND (of de standaardinvoer) de\n"
    "                  lettergrepen, het klemtoonpatroon (/ klemtoon,\n"
    "                  \\ bijklemtoon, x onbeklemtoond, . zwak woord), het aantal\n"
    "                  heffingen, de rijmletter en de regel, gescheiden door\n"
    "                  tabs; voor elk couplet '# metrum: jambisch' en\n"
    "                  '# vorm: 4A 3b 4A 3b'; met --model N ervoor nog een kolom:\n"
    "                  het verschil met de regel op dezelfde plaats in couplet N\n"
    "                  (+1, -2 of 0, met * als een klemtoon elders valt); een\n"
    "                  label of akkoordregel heeft lege velden\n"
    "  spelling [BESTAND]\n"
    "                  de woorden van BESTAND (of de standaardinvoer) die niet in\n"
    "                  het woordenboek, het Nederlandse woordenboek of de eigen\n"
    "                  woorden staan: per woord 'regel N: woord', met verbeteringen\n"
    "                  na ' \xE2\x86\x92 '; met --taal automatisch (standaard) elk couplet in\n"
    "                  zijn eigen taal; afsluitstatus 0 als alles bekend is, 1 als\n"
    "                  er iets gevonden is\n"
    "\n"
    "Vinden zoek of rijm niets, dan blijft de uitvoer leeg en staat op de\n"
    "standaardfoutuitvoer hoogstens een regel met wat u waarschijnlijk bedoelde,\n"
    "zonder op accenten en hoofdletters te letten en met een tikfout vergeven:\n"
    "  Bedoelt u: sjèèr, sjék?\n"
    "\n"
    "Opties:\n"
    "  --taal TAAL     brontaal: nederlands (standaard) of brimmels; de doeltaal is\n"
    "                  altijd de andere (zoek, rijm, vertaal); bij lettergrepen,\n"
    "                  schema en metrum de taal waarvan de klinkerregels gelden; bij\n"
    "                  schema, metrum en spelling ook automatisch (elk couplet in\n"
    "                  zijn eigen taal)\n"
    "  --soort SOORT   de soort rijm (alleen bij rijm; standaard de eerste):\n";

constexpr char kHelpAfterKinds[] =
    "  --klank         hetzelfde als --soort klank\n"
    "  --lettergrepen N\n"
    "                  alleen de rijmwoorden met N lettergrepen, N een geheel getal\n"
    "                  van 1 of meer (alleen bij rijm)\n"
    "  --woordenlijst  zoek ook in de Nederlandse woordenlijst\n"
    "                  (/usr/share/dict/dutch, pakket wdutch) en in de eigen woorden\n"
    "                  (alleen bij rijm; bij --taal brimmels alleen de eigen woorden)\n"
    "  --volgorde VOLGORDE\n"
    "                  uitgang (standaard): geordend op uitgang; frequentie: de\n"
    "                  gangbaarste woorden eerst, dan de onbekende (alleen bij rijm)\n"
    "  --binnenrijm    binnenrijm en stafrijm per couplet (alleen bij schema)\n"
    "  --model N       vergelijk elk couplet met couplet N, de coupletten geteld\n"
    "                  zoals de lege regels ze scheiden (alleen bij metrum)\n"
    "  --kopie         per vertaalregel wat Ctrl+C zou kopiëren: het kale woord\n"
    "                  (alleen bij vertaal)\n"
    "  --data MAP      lees de gegevens uit MAP in plaats van uit de werkmap\n"
    "  --help          deze uitleg\n"
    "  --version       het versienummer\n"
    "\n"
    "Voorbeelden:\n"
    "  zizu zoek huis                     Nederlandse woorden die met 'huis' beginnen\n"
    "  zizu zoek hoes --taal brimmels     Brimmelse woorden die met 'hoes' beginnen\n"
    "  zizu rijm oa --taal brimmels       Brimmelse woorden die exact op 'oa' rijmen\n"
    "  zizu rijm oa --taal brimmels --soort klank   ... en op klank\n"
    "  zizu rijm stad --soort volrijm     wat op het gehoor rijmt op 'stad'\n"
    "  zizu vertaal huis                  de Brimmelse vertalingen van 'huis'\n"
    "  zizu vertaal huis --kopie          alleen de kale woorden daarvan\n"
    "  zizu rijm aten --lettergrepen 2    rijmwoorden op 'aten' van twee lettergrepen\n"
    "  zizu rijm tijd --soort volrijm --woordenlijst --volgorde frequentie\n"
    "                                     alles wat op 'tijd' rijmt, gangbaarste eerst\n"
    "  zizu lettergrepen koala zeeën      3 en 2 lettergrepen\n"
    "  zizu schema gedicht.txt            het rijmschema van een gedicht\n"
    "  zizu schema lied.txt --taal automatisch   ... elk couplet in zijn eigen taal\n"
    "  zizu metrum lied.txt --model 1     klemtonen en metrum, elk couplet tegen\n"
    "                                     het eerste gehouden\n"
    "  zizu info --data ~/mijn-woorden    laadt een eigen woordenlijst goed?\n"
    "  zizu controleer --data ~/mijn-woorden   wat is er mis aan die lijsten?\n"
    "  zizu rijm --taal brimmels -- -ke   na -- mag TEKST met '-' beginnen\n"
    "\n"
    "De gegevens (woordenboek, rijmwoorden en plaatsnamen, als .wbx of als bron\n"
    ".csv/.txt) staan in de werkmap of in MAP. Uitvoer in UTF-8, een regel per\n"
    "resultaat. Afsluitstatus: 0 gelukt, 1 mislukt (de melding staat op de\n"
    "standaardfoutuitvoer), 2 verkeerd gebruik; bij controleer: 0 niets gevonden,\n"
    "1 iets gevonden.\n";

// The lines of --help on the rhyme kinds, one per row of kRhymeKinds, their help lines aligned
// in one column; a word too long for the column stands on a line of its own, its help under it.
std::string RhymeKindHelp() {
  constexpr std::size_t kIndent = 18;
  constexpr std::size_t kColumn = 30;
  std::string lines;
  for (const zizu::RhymeKindRow& row : zizu::kRhymeKinds) {
    std::string line(kIndent, ' ');
    line += row.word;
    if (line.size() + 1 > kColumn) line += '\n' + std::string(kColumn, ' ');
    line.resize(std::max(line.size(), kColumn), ' ');
    lines += line + std::string(row.help) + '\n';
  }
  return lines;
}

// The zizu words of the rhyme kinds, "exact of klank".
std::string RhymeKindWords() {
  std::string words;
  for (std::size_t i = 0; i < zizu::kRhymeKinds.size(); ++i) {
    // The last word gets " of " before it and those in between a comma: three words a, b and c
    // give "a, b of c".
    if (i > 0) words += i + 1 == zizu::kRhymeKinds.size() ? " of " : ", ";
    words += zizu::kRhymeKinds[i].word;
  }
  return words;
}

struct Options {
  Request request;
  std::vector<std::string_view> positional;
  std::optional<std::string_view> taal;
  std::optional<std::string_view> lettergrepen;
  std::optional<std::string_view> soort;  // --soort, or "klank" for --klank
  std::optional<std::string_view> volgorde;
  std::optional<std::string_view> model;
  bool help = false;
  bool version = false;
};

// Folds only `a`, so `b` must already be in lower case: "Brimmels" matches "brimmels", but not the
// other way round. Bytes outside A to Z are compared as they are, whatever the locale.
bool EqualsAsciiFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

// Reads the options and collects the other arguments; returns an error text, empty when none.
std::string ReadOptions(const std::vector<std::string_view>& args, Options& o) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      o.positional.push_back(arg);
      continue;
    }
    std::optional<std::string_view> inlineValue;
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    const bool takesValue = arg == "--data" || arg == "--taal" || arg == "--lettergrepen" ||
                            arg == "--soort" || arg == "--volgorde" || arg == "--model";
    if (inlineValue && !takesValue) return "optie " + std::string(arg) + " neemt geen waarde";
    if (takesValue && !inlineValue) {
      if (i + 1 >= args.size()) return "optie " + std::string(arg) + " mist een waarde";
      inlineValue = args[++i];
    }
    if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--klank") {
      o.soort = zizu::RowOf(zizu::RhymeKind::Sound).word;
    } else if (arg == "--soort") {
      o.soort = *inlineValue;
    } else if (arg == "--woordenlijst") {
      o.request.wordList = true;
    } else if (arg == "--volgorde") {
      o.volgorde = *inlineValue;
    } else if (arg == "--kopie") {
      o.request.copyText = true;
    } else if (arg == "--uitleg") {
      o.request.explain = true;
    } else if (arg == "--binnenrijm") {
      o.request.innerRhymes = true;
    } else if (arg == "--taal") {
      o.taal = *inlineValue;
    } else if (arg == "--lettergrepen") {
      o.lettergrepen = *inlineValue;
    } else if (arg == "--model") {
      o.model = *inlineValue;
    } else if (arg == "--data") {
      if (inlineValue->empty()) return "optie --data mist een map";
      o.request.dataDir = std::string(*inlineValue);
    } else {
      return "onbekende optie " + std::string(arg);
    }
  }
  return {};
}

std::optional<Command> CommandNamed(std::string_view name) {
  if (name == "zoek") return Command::Zoek;
  if (name == "rijm") return Command::Rijm;
  if (name == "vertaal") return Command::Vertaal;
  if (name == "info") return Command::Info;
  if (name == "controleer") return Command::Controleer;
  if (name == "lettergrepen") return Command::Lettergrepen;
  if (name == "schema") return Command::Schema;
  if (name == "metrum") return Command::Metrum;
  return std::nullopt;
}

// How many arguments a command takes after its name.
struct ArgumentCount {
  std::size_t least = 1;
  std::size_t most = 1;
};

ArgumentCount ArgumentsOf(Command command) {
  switch (command) {
    case Command::Info:
    case Command::Controleer:
      return {0, 0};
    case Command::Lettergrepen:
      return {1, SIZE_MAX};
    case Command::Schema:
    case Command::Metrum:
      return {0, 1};
    case Command::Zoek:
    case Command::Rijm:
    case Command::Vertaal:
      break;
  }
  return {};
}

// Puts the arguments after the command's name into the request; returns an error text.
std::string ReadArguments(const Options& o, Request& r) {
  const ArgumentCount count = ArgumentsOf(r.command);
  const std::size_t given = o.positional.size() - 1;
  if (given < count.least) return "ontbrekend argument bij " + std::string(o.positional[0]);
  if (given > count.most) return "te veel argumenten: " + std::string(o.positional[count.most + 1]);
  for (std::size_t i = 1; i < o.positional.size(); ++i) {
    if (r.command == Command::Schema || r.command == Command::Metrum) {
      if (o.positional[i] != "-") r.file = std::string(o.positional[i]);
      continue;
    }
    if (!zizu::Utf8ToU16(o.positional[i], r.text))
      return "het argument is geen geldige UTF-8-tekst";
    if (r.command == Command::Lettergrepen) r.texts.push_back(r.text);
  }
  return {};
}

// N of `option` N into `n`: a whole number of 1 or more; returns an error text.
std::string ReadPositive(std::string_view option, std::string_view value, int& n) {
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
  const bool digitsOnly = !value.empty() && value[0] >= '0' && value[0] <= '9';
  if (!digitsOnly || end != value.data() + value.size()) n = 0;
  if (digitsOnly && error == std::errc::result_out_of_range) {
    return std::string(option) + ": het getal is te groot (hoogstens " +
           std::to_string(std::numeric_limits<int>::max()) + ")";
  }
  if (error != std::errc() || n <= 0)
    return std::string(option) + " vraagt een geheel getal van 1 of meer";
  return {};
}

// Checks the command, its arguments and which options it allows; returns an error text.
std::string CheckCommand(Options& o) {
  if (o.positional.empty()) return "geen opdracht gegeven";
  const std::optional<Command> command = CommandNamed(o.positional[0]);
  if (!command) return "onbekende opdracht " + std::string(o.positional[0]);
  Request& r = o.request;
  r.command = *command;
  if (std::string error = ReadArguments(o, r); !error.empty()) return error;
  if (o.taal) {
    if (r.command == Command::Info || r.command == Command::Controleer)
      return "--taal hoort niet bij " + std::string(o.positional[0]);
    if (EqualsAsciiFolded(*o.taal, "brimmels")) {
      r.language = zizu::Language::Dialect;
    } else if ((r.command == Command::Schema || r.command == Command::Metrum) &&
               EqualsAsciiFolded(*o.taal, "automatisch")) {
      r.eachStanza = true;
    } else if (!EqualsAsciiFolded(*o.taal, "nederlands")) {
      return r.command == Command::Schema || r.command == Command::Metrum
                 ? "onbekende taal bij --taal (kies nederlands, brimmels of automatisch)"
                 : "onbekende taal bij --taal (kies nederlands of brimmels)";
    }
  }
  if (o.soort) {
    if (r.command != Command::Rijm) return "--soort en --klank horen alleen bij rijm";
    const std::optional<zizu::RhymeKind> kind = zizu::RhymeKindNamed(*o.soort);
    if (!kind) return "onbekende soort bij --soort (kies " + RhymeKindWords() + ")";
    r.rhymeKind = *kind;
  }
  if (r.wordList && r.command != Command::Rijm) return "--woordenlijst hoort alleen bij rijm";
  if (o.volgorde) {
    if (r.command != Command::Rijm) return "--volgorde hoort alleen bij rijm";
    if (*o.volgorde == "frequentie") {
      r.byFrequency = true;
    } else if (*o.volgorde != "uitgang") {
      return "onbekende volgorde bij --volgorde (kies uitgang of frequentie)";
    }
  }
  if (r.copyText && r.command != Command::Vertaal) return "--kopie hoort alleen bij vertaal";
  if (r.innerRhymes && r.command != Command::Schema) return "--binnenrijm hoort alleen bij schema";
  if (o.model) {
    if (r.command != Command::Metrum) return "--model hoort alleen bij metrum";
    if (std::string error = ReadPositive("--model", *o.model, r.model); !error.empty())
      return error;
  }
  if (o.lettergrepen) {
    if (r.command != Command::Rijm) return "--lettergrepen hoort alleen bij rijm";
    if (std::string error = ReadPositive("--lettergrepen", *o.lettergrepen, r.syllables);
        !error.empty())
      return error;
  }
  return {};
}

// Reads the command line and runs it; returns the exit status.
int Main(int argc, char** argv) {
  Options options;
  std::string error = ReadOptions({argv + 1, argv + argc}, options);
  if (options.help) {
    std::cout << kHelpBeforeKinds << RhymeKindHelp() << kHelpAfterKinds;
    return zizu::FinishOutput(std::cout, std::cerr, zizu::kExitOk);
  }
  if (options.version) {
    std::cout << "zizu " << ZIZU_VERSION << '\n';
    return zizu::FinishOutput(std::cout, std::cerr, zizu::kExitOk);
  }
  if (error.empty() && !options.positional.empty() && options.positional[0] == "spelling") {
    zizu::SpellingRequest spelling;
    error = options.model                 ? "--model hoort alleen bij metrum"
            : options.soort               ? "--soort en --klank horen alleen bij rijm"
            : options.request.wordList    ? "--woordenlijst hoort alleen bij rijm"
            : options.request.innerRhymes ? "--binnenrijm hoort alleen bij schema"
            : options.volgorde.has_value()
                ? "--volgorde hoort alleen bij rijm"
                : zizu::ReadSpellingArguments(options.positional, options.taal, options.request,
                                              options.lettergrepen.has_value(), spelling);
    if (error.empty()) return zizu::RunSpelling(spelling, std::cin, std::cout, std::cerr);
  }
  if (error.empty()) error = CheckCommand(options);
  if (!error.empty()) {
    std::cerr << "zizu: " << error << '\n' << kUsage;
    return zizu::kExitUsage;
  }
  if (options.request.command == zizu::Command::Metrum)
    return zizu::RunMetre(options.request, std::cin, std::cout, std::cerr);
  if (options.request.eachStanza)
    return zizu::RunStanzaScheme(options.request, std::cin, std::cout, std::cerr);
  if (zizu::IsVerseCommand(options.request.command))
    return zizu::RunVerseRequest(options.request, std::cin, std::cout, std::cerr);
  return zizu::RunRequest(options.request, std::cout, std::cerr);
}

}  // namespace

// Every error ends zizu with a message on standard error and exit status 1, never silently.
int main(int argc, char** argv) {
  // Has to run before the first input or output. From then on, output through the C functions
  // would no longer keep its order with std::cout.
  std::ios::sync_with_stdio(false);
  try {
    return Main(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "zizu: onverwachte fout: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "zizu: onverwachte fout\n";
  }
  // Reached only after one of the handlers above, since Main's own status is returned inside the
  // try block.
  return zizu::kExitFailed;
}
