#include "cli/verse_commands.h"

#include <exception>
#include <string_view>

#include "cli/text_input.h"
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

bool IsBlank(std::u16string_view line) {
  for (char16_t c : line) {
    if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\f' && c != u'\v' && c != u'\u00A0')
      return false;
  }
  return true;
}

void PrintScheme(const Request& request, const OwnCounts& own, std::istream& in,
                 std::ostream& out) {
  std::u16string text = ReadTextInput(request.file, in);
  if (text.empty()) return;
  // A final line break ends the last line; it starts no empty one.
  if (text.ends_with(u'\n')) text.pop_back();
  const std::vector<std::u16string_view> lines = VerseTextLines(text);
  const std::vector<VerseLine> scheme = RhymeScheme(text, request.language, &own);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!scheme[i].hasWords && IsBlank(lines[i])) {
      out << '\n';
      continue;
    }
    out << scheme[i].syllables << '\t' << U16ToUtf8(scheme[i].letter) << '\t' << U16ToUtf8(lines[i])
        << '\n';
  }
}

// The writer's own counts; what is wrong with their file goes to `err`.
OwnCounts LoadOwnCounts(std::ostream& err) {
  OwnCounts own;
  own.Load(OwnCountsPath());
  if (!own.problem().empty()) err << own.problem() << '\n';
  return own;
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
  out.flush();
  if (!out) {
    err << "De uitvoer kon niet geschreven worden.\n";
    return kExitFailed;
  }
  return kExitOk;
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
