#include "cli/command_support.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "cli/commands.h"
#include "cli/text_input.h"
#include "store/code_page.h"
#include "store/errors.h"
#include "store/store_loader.h"

namespace zizu {

bool IsBlankLine(std::u16string_view line) {
  for (char16_t c : line) {
    if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\f' && c != u'\v' && c != u'\u00A0')
      return false;
  }
  return true;
}

int RunOnStore(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err,
               const std::function<int(const WordStore&)>& body) {
  std::error_code error;
  if (!std::filesystem::is_directory(dataDir, error)) {
    err << "De map \"" << dataDir.string() << "\" bestaat niet of is geen map.\n";
    return kExitFailed;
  }
  int code = kExitOk;
  try {
    WordStore store;
    if (!LoadForCommand(dataDir, store, err)) return kExitFailed;
    code = body(store);
  } catch (const ZizuError& e) {
    err << e.what() << '\n';
    return kExitFailed;
  } catch (const std::exception& e) {
    err << "Onverwachte fout: " << e.what() << '\n';
    return kExitFailed;
  }
  return FinishOutput(out, err, code);
}

int FinishOutput(std::ostream& out, std::ostream& err, int code) {
  out.flush();
  if (!out) {
    err << "De uitvoer kon niet geschreven worden.\n";
    return kExitFailed;
  }
  return code;
}

OwnWords LoadOwnWords(const std::filesystem::path& path, std::ostream& err) {
  OwnWords own;
  own.Load(path);
  if (!own.problem().empty()) err << own.problem() << '\n';
  return own;
}

OwnCounts LoadOwnCounts(std::ostream& err) {
  OwnCounts own;
  own.Load(OwnCountsPath());
  if (!own.problem().empty()) err << own.problem() << '\n';
  return own;
}

OwnStresses LoadOwnStresses(std::ostream& err) {
  OwnStresses own;
  own.Load(OwnStressesPath());
  if (!own.problem().empty()) err << own.problem() << '\n';
  return own;
}

std::optional<std::u16string> ReadSchemeText(const std::filesystem::path& path, std::istream& in) {
  std::u16string text = ReadTextInput(path, in);
  if (text.empty()) return std::nullopt;
  // Only one line break goes: "a\n\n" keeps its empty second line, and a lone "\n" gives an empty
  // string, one blank line, not nothing.
  if (text.ends_with(u'\n')) text.pop_back();
  return text;
}

void PrintSchemeLine(std::u16string_view line, const VerseLine& scheme, std::ostream& out,
                     bool verse) {
  if (!scheme.hasWords && IsBlankLine(line)) {
    out << '\n';
    return;
  }
  if (!verse) {
    out << "\t\t" << U16ToUtf8(line) << '\n';
    return;
  }
  out << scheme.syllables << '\t' << U16ToUtf8(scheme.letter) << '\t' << U16ToUtf8(line) << '\n';
}

}  // namespace zizu

namespace zizu {

bool IsVerseLine(const SongStructure& song, std::size_t i) {
  return song.kinds[i] != SongLineKind::Label && song.kinds[i] != SongLineKind::Chords;
}

std::vector<InnerGroup> SongInnerGroups(std::span<const std::u16string_view> lines,
                                        const SongStructure& song,
                                        const std::vector<Language>& languages) {
  std::vector<std::u16string_view> verse;
  std::vector<Language> verseLanguages;
  std::vector<std::size_t> lineOf;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!IsVerseLine(song, i)) continue;
    verse.push_back(lines[i]);
    verseLanguages.push_back(languages[i]);
    lineOf.push_back(i);
  }
  std::vector<InnerGroup> groups = TextInnerGroups(verse, verseLanguages);
  for (InnerGroup& group : groups)
    for (InnerWord& word : group.words) word.line = lineOf[word.line];
  return groups;
}

void PrintInnerGroups(std::size_t line, std::span<const std::u16string_view> lines,
                      const std::vector<InnerGroup>& groups, std::ostream& out) {
  for (const auto& [kind, name] : {std::pair{InnerKind::Rhyme, "binnenrijm"},
                                   std::pair{InnerKind::Alliteration, "stafrijm"}}) {
    std::string printed;
    for (const InnerGroup& group : groups) {
      if (group.kind != kind ||
          std::none_of(group.words.begin(), group.words.end(),
                       [line](const InnerWord& word) { return word.line == line; }))
        continue;
      printed += printed.empty() ? std::string("# ") + name + ": " : std::string(" | ");
      printed += U16ToUtf8(InnerGroupText(group, lines));
    }
    if (!printed.empty()) out << printed << '\n';
  }
}

}  // namespace zizu
