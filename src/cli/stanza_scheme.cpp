#include "cli/stanza_scheme.h"

#include <string>
#include <vector>

#include "cli/command_support.h"
#include "pad/own_counts.h"
#include "pad/own_words.h"
#include "pad/spelling.h"
#include "pad/stanza_language.h"
#include "store/code_page.h"
#include "verse/song_structure.h"

namespace zizu {
namespace {

void PrintScheme(const Request& request, const WordStore& store, std::istream& in,
                 std::ostream& out, std::ostream& err) {
  const OwnWords own = LoadOwnWords(OwnWordsPath(), err);
  const OwnCounts counts = LoadOwnCounts(err);
  const SpellingChecker checker(store, own);
  if (!checker.HasDutchDictionary()) err << checker.DictionaryNotice() << '\n';
  const std::optional<std::u16string> text = ReadSchemeText(request.file, in);
  if (!text) return;
  const std::vector<std::u16string_view> lines = VerseTextLines(*text);
  const std::vector<Stanza> stanzas = StanzaLanguages(*text, checker);
  std::vector<Language> languages(lines.size(), Language::Dialect);
  std::vector<const Stanza*> startsAt(lines.size(), nullptr);
  for (const Stanza& stanza : stanzas) {
    startsAt[stanza.firstLine] = &stanza;
    for (std::size_t i = 0; i < stanza.lineCount; ++i) {
      languages[stanza.firstLine + i] = stanza.language;
    }
  }
  const SongStructure song = SongStructureOf(*text);
  const std::vector<VerseLine> scheme = SongRhymeScheme(*text, song, languages, &counts);
  const std::vector<InnerGroup> groups =
      request.innerRhymes ? SongInnerGroups(lines, song, languages) : std::vector<InnerGroup>{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (startsAt[i] != nullptr)
      out << "# " << U16ToUtf8(LanguageTag(startsAt[i]->language)) << '\n';
    PrintSchemeLine(lines[i], scheme[i], out, IsVerseLine(song, i));
    PrintInnerGroups(i, lines, groups, out);
  }
}

}  // namespace

int RunStanzaScheme(const Request& request, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  return RunOnStore(request.dataDir, out, err, [&](const WordStore& store) {
    PrintScheme(request, store, in, out, err);
    return kExitOk;
  });
}

}  // namespace zizu
