#include "cli/verse_commands.h"

#include <optional>
#include <string_view>

#include "cli/command_support.h"
#include "pad/own_counts.h"
#include "store/code_page.h"
#include "store/errors.h"
#include "verse/verse.h"

namespace zizu {
namespace {

// Per text its syllables and the text; with --uitleg the text split into syllables and its rhyme
// part ("2<tab>ven·ster<tab>-enster").
void PrintSyllables(const Request& request, const OwnCounts& own, std::ostream& out) {
  for (const std::u16string& text : request.texts) {
    out << LineSyllables(text, request.language, &own) << '\t';
    if (request.explain) {
      const std::u16string part = LineRhymePart(text, request.language);
      out << U16ToUtf8(SyllableSplit(text, request.language, &own)) << '\t'
          << (part.empty() ? "" : "-" + U16ToUtf8(part)) << '\n';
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
  const std::vector<VerseLine> scheme = RhymeScheme(*text, request.language, &own);
  const std::vector<InnerGroup> groups =
      request.innerRhymes
          ? TextInnerGroups(lines, std::vector<Language>(lines.size(), request.language))
          : std::vector<InnerGroup>{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    PrintSchemeLine(lines[i], scheme[i], out);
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
      PrintSyllables(request, own, out);
    }
  } catch (const ZizuError& e) {
    err << e.what() << '\n';
    return kExitFailed;
  }
  return FinishOutput(out, err, kExitOk);
}

std::vector<ResultLine> RhymeLinesToPrint(std::vector<ResultLine> lines, const Request& request,
                                          std::ostream& err) {
  if (request.syllables > 0) {
    const OwnCounts own = LoadOwnCounts(err);
    std::erase_if(lines, [&request, &own](const ResultLine& line) {
      return LineSyllables(line.text, request.language, &own) != request.syllables;
    });
  }
  return lines;
}

}  // namespace zizu
