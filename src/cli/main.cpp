// zizu: the command-line companion of the desktop dictionary. Usage, argument parsing, dispatch
// and exit status; the work itself is RunRequest's.

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "store/code_page.h"

namespace {

using zizu::Command;
using zizu::Request;

constexpr char kUsage[] =
    "Gebruik: zizu zoek TEKST [--taal nederlands|brimmels] [--data MAP]\n"
    "         zizu rijm EINDE [--taal nederlands|brimmels] [--klank] [--data MAP]\n"
    "         zizu vertaal WOORD [--taal nederlands|brimmels] [--kopie] [--data MAP]\n"
    "         zizu info [--data MAP]\n"
    "Meer uitleg: zizu --help\n";

constexpr char kHelp[] =
    "zizu - Brimmels-Nederlands woordenboek en rijmwoordenboek op de opdrachtregel\n"
    "\n"
    "Opdrachten:\n"
    "  zoek TEKST      alle woorden en plaatsnamen die met TEKST beginnen\n"
    "  rijm EINDE      alle woorden die op EINDE eindigen, geordend op uitgang\n"
    "  vertaal WOORD   de vertaalregels van WOORD, zoals de rechterlijst ze toont\n"
    "                  (lege regels en tabs inbegrepen)\n"
    "  info            aantallen: woorden, plaatsnamen, klankgroepen en vormen\n"
    "\n"
    "Opties:\n"
    "  --taal TAAL     brontaal: nederlands (standaard) of brimmels; de doeltaal is\n"
    "                  altijd de andere (zoek, rijm, vertaal)\n"
    "  --klank         klankrijm in plaats van exact rijm (alleen bij rijm)\n"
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
    "  zizu rijm oa --taal brimmels --klank   ... en op klank\n"
    "  zizu vertaal huis                  de Brimmelse vertalingen van 'huis'\n"
    "  zizu vertaal huis --kopie          alleen de kale woorden daarvan\n"
    "  zizu info --data ~/mijn-woorden    laadt een eigen woordenlijst goed?\n"
    "  zizu rijm --taal brimmels -- -ke   na -- mag TEKST met '-' beginnen\n"
    "\n"
    "De gegevens (woordenboek, rijmwoorden en plaatsnamen, als .wbx of als bron\n"
    ".csv/.txt) staan in de werkmap of in MAP. Uitvoer in UTF-8, een regel per\n"
    "resultaat. Afsluitstatus: 0 gelukt, 1 mislukt (de melding staat op de\n"
    "standaardfoutuitvoer), 2 verkeerd gebruik.\n";

struct Options {
  Request request;
  std::vector<std::string_view> positional;
  std::optional<std::string_view> taal;
  bool help = false;
  bool version = false;
};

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
    const bool takesValue = arg == "--data" || arg == "--taal";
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
      o.request.rhymeKind = zizu::RhymeKind::Sound;
    } else if (arg == "--kopie") {
      o.request.copyText = true;
    } else if (arg == "--taal") {
      o.taal = *inlineValue;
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
  return std::nullopt;
}

// Checks the command, its argument and which options it allows; returns an error text.
std::string CheckCommand(Options& o) {
  if (o.positional.empty()) return "geen opdracht gegeven";
  const std::optional<Command> command = CommandNamed(o.positional[0]);
  if (!command) return "onbekende opdracht " + std::string(o.positional[0]);
  Request& r = o.request;
  r.command = *command;
  const std::size_t wanted = r.command == Command::Info ? 1 : 2;
  if (o.positional.size() < wanted)
    return "ontbrekend argument bij " + std::string(o.positional[0]);
  if (o.positional.size() > wanted)
    return "te veel argumenten: " + std::string(o.positional[wanted]);
  if (wanted == 2 && !zizu::Utf8ToU16(o.positional[1], r.text)) {
    return "het argument is geen geldige UTF-8-tekst";
  }
  if (o.taal) {
    if (r.command == Command::Info) return "--taal hoort niet bij info";
    if (EqualsAsciiFolded(*o.taal, "brimmels")) {
      r.language = zizu::Language::Dialect;
    } else if (!EqualsAsciiFolded(*o.taal, "nederlands")) {
      return "onbekende taal bij --taal (kies nederlands of brimmels)";
    }
  }
  if (r.rhymeKind != zizu::RhymeKind::Exact && r.command != Command::Rijm)
    return "--klank hoort alleen bij rijm";
  if (r.copyText && r.command != Command::Vertaal) return "--kopie hoort alleen bij vertaal";
  return {};
}

// Reads the command line and runs it; returns the exit status.
int Main(int argc, char** argv) {
  Options options;
  std::string error = ReadOptions({argv + 1, argv + argc}, options);
  if (options.help) {
    std::cout << kHelp << std::flush;
    return std::cout ? zizu::kExitOk : zizu::kExitFailed;
  }
  if (options.version) {
    std::cout << "zizu " << ZIZU_VERSION << '\n' << std::flush;
    return std::cout ? zizu::kExitOk : zizu::kExitFailed;
  }
  if (error.empty()) error = CheckCommand(options);
  if (!error.empty()) {
    std::cerr << "zizu: " << error << '\n' << kUsage;
    return zizu::kExitUsage;
  }
  return zizu::RunRequest(options.request, std::cout, std::cerr);
}

}  // namespace

// Every error ends zizu with a message on standard error and exit status 1, never silently.
int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  try {
    return Main(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "zizu: onverwachte fout: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "zizu: onverwachte fout\n";
  }
  return zizu::kExitFailed;
}
