#include "cli/verse_commands.h"

#include <optional>
#include <string_view>

#include "cli/command_support.h"
#include "pad/own_counts.h"
#include "store/code_page.h"
#include "store/errors.h"
#include "verse/metre.h"
#include "verse/song_structure.h"
#include "verse/verse.h"

namespace zizu {
namespace {

// Per text its syllables and the text; with --uitleg the text split into syllables, its rhyme
// part, what decided the stress of its rhyme word and the stress pattern of each word
// ("3<tab>o·li·fant<tab>-ant<tab>…<tab>/x\").
void PrintSyllables(const Request& request, const OwnCounts& own, std::ostream& out,
                    std::ostream& err) {
  const OwnStresses stresses = request.explain ? LoadOwnStresses(err) : OwnStresses();
  for (const std::u16string& text : request.texts) {
    out << LineSyllables(text, request.language, &own) << '\t';
    if (request.explain) {
      const std::u16string part = LineRhymePart(text, request.language);
      out << U16ToUtf8(SyllableSplit(text, request.language, &own)) << '\t';
      if (!part.empty()) out << '-' << U16ToUtf8(part);
      out << '\t' << U16ToUtf8(LineStressReason(text, request.language));
      out << '\t' << U16ToUtf8(LinePattern(text, request.language, &own, &stresses, true)) << '\n';
    } else {
      out << U16ToUtf8(text) << '\n';
    }
  }
}

void PrintScheme(const Request& request, const OwnCounts& own, std::istream& in,
                 std::ostream& out) {
  const std::optional<std::u16string> text = ReadSchemeText(request.file, in);
  if (!text) return;
  const std::vector<std::u16string_view> lines = VerseTextLines(*text);
  const SongStructure song = SongStructureOf(*text);
  const std::vector<Language> languages(lines.size(), request.language);
  const std::vector<VerseLine> scheme = SongRhymeScheme(*text, song, languages, &own);
  const std::vector<InnerGroup> groups =
      request.innerRhymes ? SongInnerGroups(lines, song, languages) : std::vector<InnerGroup>{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    PrintSchemeLine(lines[i], scheme[i], out, IsVerseLine(song, i));
    PrintInnerGroups(i, lines, groups, out);
  }
}

}  // namespace

bool IsVerseCommand(Command command) {
  return command == Command::Lettergrepen || command == Command::Schema;
}

int RunVerseRequest(const Request& request, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  try {
    const OwnCounts own = LoadOwnCounts(err);
    if (request.command == Command::Schema) {
      PrintScheme(request, own, in, out);
    } else {
      PrintSyllables(request, own, out, err);
    }
  } catch (const ZizuError& e) {
    err << e.what() << '\n';
    return kExitFailed;
  }
  return FinishOutput(out, err, kExitOk);
}

std::vector<ResultLine> RhymeLinesToPrint(std::vector<ResultLine> lines, const Request& request,
                                          std::ostream& err) {
  // Zero means no filter was asked for; the own counts are then not loaded, and nothing about
  // their file is said.
  if (request.syllables > 0) {
    const OwnCounts own = LoadOwnCounts(err);
    std::erase_if(lines, [&request, &own](const ResultLine& line) {
      return LineSyllables(line.text, request.language, &own) != request.syllables;
    });
  }
  return lines;
}

}  // namespace zizu
