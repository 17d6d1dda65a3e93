#include "cli/spelling_command.h"

#include "cli/command_support.h"
#include "cli/commands.h"
#include "cli/text_input.h"
#include "pad/own_words.h"
#include "pad/spelling.h"
#include "store/code_page.h"

namespace zizu {
namespace {

// Folds only A to Z in `given`, so `word` must be lower-case already: "Nederlands" matches
// "nederlands", but a capital in `word` could never match.
bool IsWord(std::string_view given, std::string_view word) {
  if (given.size() != word.size()) return false;
  for (std::size_t i = 0; i < given.size(); ++i) {
    const char c = given[i] >= 'A' && given[i] <= 'Z' ? static_cast<char>(given[i] + 32) : given[i];
    if (c != word[i]) return false;
  }
  return true;
}

// Prints the unknown words; true when there were any.
bool PrintUnknown(const SpellingRequest& request, const WordStore& store, std::istream& in,
                  std::ostream& out, std::ostream& err) {
  const OwnWords own = LoadOwnWords(request.ownWords, err);
  const SpellingChecker checker(store, own, request.dictionary);
  if (request.language != Language::Dialect && !checker.HasDutchDictionary()) {
    err << checker.DictionaryNotice() << '\n';
  }
  const std::u16string text = ReadTextInput(request.file, in);
  const std::vector<UnknownWord> unknown = UnknownWords(text, checker, request.language);
  const std::vector<std::vector<std::u16string>> correctionsOf = CorrectionsOf(unknown, checker);
  for (std::size_t w = 0; w < unknown.size(); ++w) {
    const UnknownWord& word = unknown[w];
    out << "regel " << word.line + 1 << ": " << U16ToUtf8(word.word);
    const std::vector<std::u16string>& corrections = correctionsOf[w];
    for (std::size_t i = 0; i < corrections.size(); ++i) {
      out << (i == 0 ? " \xE2\x86\x92 " : ", ") << U16ToUtf8(corrections[i]);
    }
    out << '\n';
  }
  return !unknown.empty();
}

}  // namespace

std::string ReadSpellingArguments(const std::vector<std::string_view>& positional,
                                  std::optional<std::string_view> taal, const Request& common,
                                  bool syllablesGiven, SpellingRequest& request) {
  // positional[0] is the command itself, so two entries mean the command and one file.
  if (positional.size() > 2) return "te veel argumenten: " + std::string(positional[2]);
  if (common.copyText) return "--kopie hoort alleen bij vertaal";
  if (common.explain) return "--uitleg hoort alleen bij lettergrepen";
  if (syllablesGiven) return "--lettergrepen hoort alleen bij rijm";
  // A "-" leaves request.file untouched; an empty path there reads standard input.
  if (positional.size() == 2 && positional[1] != "-") request.file = std::string(positional[1]);
  request.dataDir = common.dataDir;
  if (taal && IsWord(*taal, "nederlands")) {
    request.language = Language::Dutch;
  } else if (taal && IsWord(*taal, "brimmels")) {
    request.language = Language::Dialect;
  } else if (taal && !IsWord(*taal, "automatisch")) {
    return "onbekende taal bij --taal (kies nederlands, brimmels of automatisch)";
  }
  request.ownWords = OwnWordsPath();
  request.dictionary = kDutchDictionary;
  return {};
}

int RunSpelling(const SpellingRequest& request, std::istream& in, std::ostream& out,
                std::ostream& err) {
  return RunOnStore(request.dataDir, out, err, [&](const WordStore& store) {
    return PrintUnknown(request, store, in, out, err) ? kExitFailed : kExitOk;
  });
}

}  // namespace zizu
