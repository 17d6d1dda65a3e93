#include "cli/wide_rhyme_command.h"

#include "cli/command_support.h"
#include "cli/verse_commands.h"
#include "pad/own_words.h"
#include "search/wide_rhymes.h"
#include "store/code_page.h"
#include "store/errors.h"

namespace zizu {

bool IsWideRhymeRequest(const Request& request) {
  return request.command == Command::Rijm && (request.wordList || request.byFrequency);
}

std::unique_ptr<WordListLoad> StartWordListLoad(const Request& request) {
  if (!IsWideRhymeRequest(request)) return nullptr;
  // Both are Dutch: the counts of Dutch text say nothing of how common a dialect word is.
  const bool dutch = request.language == Language::Dutch;
  return std::make_unique<WordListLoad>(
      dutch && request.wordList ? WordListPath() : std::filesystem::path(),
      dutch && request.byFrequency ? FrequencyTablePath() : std::filesystem::path());
}

std::vector<std::u16string> OwnWordTexts(std::ostream& err) {
  return LoadOwnWords(OwnWordsPath(), err).Words();
}

bool PrintWideRhymes(const WordStore& store, const Request& request, WordListLoad& load,
                     std::ostream& out, std::ostream& err) {
  const LoadedWordList& loaded = load.Wait();
  if (!loaded.listProblem.empty()) throw ZizuError(loaded.listProblem);
  if (!loaded.frequencyProblem.empty()) err << loaded.frequencyProblem << '\n';
  const std::vector<std::u16string> own =
      request.wordList ? OwnWordTexts(err) : std::vector<std::u16string>();
  std::vector<WideRhyme> rhymes =
      FindWideRhymes(store, {.list = loaded.list.get(), .ownWords = own}, request.text,
                     request.language, request.rhymeKind);
  if (request.byFrequency) OrderByFrequency(rhymes, loaded.frequencies);
  std::vector<ResultLine> lines;
  lines.reserve(rhymes.size());
  for (WideRhyme& rhyme : rhymes) lines.push_back(std::move(rhyme.line));
  const bool none = lines.empty();
  for (const ResultLine& line : RhymeLinesToPrint(std::move(lines), request, err))
    out << U16ToUtf8(line.text) << '\n';
  return none;
}

}  // namespace zizu
