#include "cli/wide_rhyme_command.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "cli/command_support.h"
#include "cli/verse_commands.h"
#include "pad/own_words.h"
#include "search/wide_rhymes.h"
#include "store/code_page.h"
#include "store/errors.h"

namespace zizu {

namespace {

std::filesystem::path FromEnvironment(const char* name) {
  // Read once at the start of a single-threaded command.
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

// The folder of the running program, empty when it cannot be told.
std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

bool IsWideRhymeRequest(const Request& request) {
  return request.command == Command::Rijm && (request.wordList || request.byFrequency);
}

std::filesystem::path WordListPath() {
  std::filesystem::path path = FromEnvironment("ZIZU_WOORDENLIJST");
  return path.empty() ? std::filesystem::path(kDutchWordListPath) : path;
}

std::filesystem::path FrequencyTablePath() {
  if (std::filesystem::path path = FromEnvironment("ZIZU_FREQUENTIES"); !path.empty()) return path;
  const std::filesystem::path folder = ProgramFolder();
  std::error_code error;
  std::filesystem::path beside = folder / "woordfrequenties.txt";
  if (std::filesystem::exists(beside, error)) return beside;
  return folder / ".." / "share" / "zizuzazaduravid-lexicon" / "woordfrequenties.txt";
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
  const std::filesystem::path path = OwnWordsPath();
  const OwnWords own = LoadOwnWords(path, err);
  if (own.empty()) return {};
  // OwnWords has checked the file; its lines are the words.
  std::ifstream in(path, std::ios::binary);
  std::vector<std::u16string> words;
  std::string line;
  std::u16string word;
  while (std::getline(in, line)) {
    if (const std::string_view trimmed = TrimmedOwnLine(line);
        !trimmed.empty() && Utf8ToU16(trimmed, word))
      words.push_back(word);
  }
  return words;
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
