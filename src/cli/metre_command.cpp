#include "cli/metre_command.h"

#include <optional>
#include <string>
#include <vector>

#include "cli/command_support.h"
#include "pad/own_words.h"
#include "pad/spelling.h"
#include "pad/stanza_language.h"
#include "pad/stanza_metre.h"
#include "store/code_page.h"
#include "store/errors.h"

namespace zizu {
namespace {

std::string Unspaced(std::u16string pattern) {
  std::erase(pattern, u' ');
  return U16ToUtf8(pattern);
}

// The column of --model for line `index` of stanza `stanza`; empty beyond the model's lines.
std::string ModelColumn(const SongMeasure& song, std::size_t stanza, std::size_t index,
                        std::size_t model) {
  const std::vector<std::size_t> places = VersePlaces(song.stanzas[stanza]);
  const std::vector<std::size_t> modelPlaces = VersePlaces(song.stanzas[model]);
  std::size_t place = 0;
  while (place < places.size() && places[place] != index) ++place;
  if (place >= modelPlaces.size()) return {};
  return ModelDifferenceText(
      CompareWithModel(song.stanzas[stanza].lines[index].pattern,
                       song.stanzas[model].lines[modelPlaces[place]].pattern));
}

void PrintStanzaHead(const StanzaMeasure& stanza, std::optional<Language> language,
                     std::ostream& out) {
  if (language) out << "# " << U16ToUtf8(LanguageTag(*language)) << '\n';
  out << "# metrum: " << U16ToUtf8(MetreName(stanza.metre)) << '\n'
      << "# vorm: " << U16ToUtf8(stanza.form) << '\n';
}

void PrintMetre(const Request& request, std::u16string_view text,
                const std::vector<Language>& languages, std::ostream& out, std::ostream& err) {
  const OwnCounts counts = LoadOwnCounts(err);
  const OwnStresses stresses = LoadOwnStresses(err);
  const SongMeasure song = MeasureSong(text, languages, &counts, &stresses);
  const std::size_t model = static_cast<std::size_t>(request.model);
  if (model > song.song.stanzas.size()) {
    const std::string file =
        request.file.empty() ? "de standaardinvoer" : "\"" + request.file.string() + "\"";
    throw ZizuError("--model " + std::to_string(model) + ": " + file + " heeft " +
                    std::to_string(song.song.stanzas.size()) +
                    (song.song.stanzas.size() == 1 ? " couplet." : " coupletten."));
  }
  const std::vector<std::u16string_view> lines = VerseTextLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t s = song.song.stanzaOf[i];
    if (s == kNoStanza) {
      if (IsBlankLine(lines[i])) {
        out << '\n';
      } else {
        out << "\t\t\t\t" << (model > 0 ? "\t" : "") << U16ToUtf8(lines[i]) << '\n';
      }
      continue;
    }
    const SongStanza& stanza = song.song.stanzas[s];
    if (i == stanza.firstLine) {
      PrintStanzaHead(song.stanzas[s],
                      request.eachStanza ? std::optional<Language>(languages[i]) : std::nullopt,
                      out);
    }
    const MetreLine& line = song.stanzas[s].lines[i - stanza.firstLine];
    if (line.kind == SongLineKind::Verse) {
      out << song.scheme[i].syllables << '\t' << Unspaced(line.pattern) << '\t' << line.scan.beats
          << '\t' << U16ToUtf8(song.scheme[i].letter) << '\t';
      if (model > 0) out << ModelColumn(song, s, i - stanza.firstLine, model - 1) << '\t';
    } else {
      out << "\t\t\t\t" << (model > 0 ? "\t" : "");
    }
    out << U16ToUtf8(lines[i]) << '\n';
  }
}

}  // namespace

int RunMetre(const Request& request, std::istream& in, std::ostream& out, std::ostream& err) {
  auto run = [&](const SpellingChecker* checker) {
    const std::optional<std::u16string> text = ReadSchemeText(request.file, in);
    if (!text) return kExitOk;
    std::vector<Language> languages(VerseTextLines(*text).size(), request.language);
    if (checker != nullptr) languages = LineLanguages(*text, *checker);
    PrintMetre(request, *text, languages, out, err);
    return kExitOk;
  };
  if (request.eachStanza) {
    return RunOnStore(request.dataDir, out, err, [&](const WordStore& store) {
      const OwnWords own = LoadOwnWords(OwnWordsPath(), err);
      const SpellingChecker checker(store, own);
      if (!checker.HasDutchDictionary()) err << checker.DictionaryNotice() << '\n';
      return run(&checker);
    });
  }
  try {
    const int code = run(nullptr);
    return FinishOutput(out, err, code);
  } catch (const ZizuError& e) {
    err << e.what() << '\n';
    return kExitFailed;
  }
}

}  // namespace zizu
