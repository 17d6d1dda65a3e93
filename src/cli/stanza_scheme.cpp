#include "cli/stanza_scheme.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/text_input.h"
#include "pad/own_counts.h"
#include "pad/own_words.h"
#include "pad/spelling.h"
#include "pad/stanza_language.h"
#include "store/code_page.h"
#include "store/errors.h"

namespace zizu {
namespace {

bool IsBlank(std::u16string_view line) {
  for (char16_t c : line) {
    if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\f' && c != u'\v' && c != u'\u00A0')
      return false;
  }
  return true;
}

void PrintScheme(const Request& request, const WordStore& store, std::istream& in,
                 std::ostream& out, std::ostream& err) {
  OwnWords own;
  own.Load(OwnWordsPath());
  if (!own.problem().empty()) err << own.problem() << '\n';
  OwnCounts counts;
  counts.Load(OwnCountsPath());
  if (!counts.problem().empty()) err << counts.problem() << '\n';
  const SpellingChecker checker(store, own);
  if (!checker.HasDutchDictionary()) err << checker.DictionaryNotice() << '\n';
  std::u16string text = ReadTextInput(request.file, in);
  if (text.empty()) return;
  // A final line break ends the last line; it starts no empty one.
  if (text.ends_with(u'\n')) text.pop_back();
  const std::vector<std::u16string_view> lines = VerseTextLines(text);
  const std::vector<Stanza> stanzas = StanzaLanguages(text, checker);
  std::vector<Language> languages(lines.size(), Language::Dialect);
  std::vector<const Stanza*> startsAt(lines.size(), nullptr);
  for (const Stanza& stanza : stanzas) {
    startsAt[stanza.firstLine] = &stanza;
    for (std::size_t i = 0; i < stanza.lineCount; ++i) {
      languages[stanza.firstLine + i] = stanza.language;
    }
  }
  const std::vector<VerseLine> scheme = MixedRhymeScheme(text, languages, &counts);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (startsAt[i] != nullptr)
      out << "# " << U16ToUtf8(LanguageTag(startsAt[i]->language)) << '\n';
    if (!scheme[i].hasWords && IsBlank(lines[i])) {
      out << '\n';
      continue;
    }
    out << scheme[i].syllables << '\t' << U16ToUtf8(scheme[i].letter) << '\t' << U16ToUtf8(lines[i])
        << '\n';
  }
}

}  // namespace

int RunStanzaScheme(const Request& request, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  std::error_code error;
  if (!std::filesystem::is_directory(request.dataDir, error)) {
    err << "De map \"" << request.dataDir.string() << "\" bestaat niet of is geen map.\n";
    return kExitFailed;
  }
  try {
    WordStore store;
    if (!LoadForCommand(request.dataDir, store, err)) return kExitFailed;
    PrintScheme(request, store, in, out, err);
  } catch (const ZizuError& e) {
    err << e.what() << '\n';
    return kExitFailed;
  } catch (const std::exception& e) {
    err << "Onverwachte fout: " << e.what() << '\n';
    return kExitFailed;
  }
  out.flush();
  if (!out) {
    err << "De uitvoer kon niet geschreven worden.\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace zizu
