#include "cli/commands.h"

#include <exception>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "cli/check_command.h"
#include "cli/command_support.h"
#include "cli/suggestion_output.h"
#include "cli/verse_commands.h"
#include "cli/wide_rhyme_command.h"
#include "present/copy_text.h"
#include "present/translation_view.h"
#include "search/query.h"
#include "store/code_page.h"
#include "store/errors.h"
#include "store/store_loader.h"

namespace zizu {
namespace {

// The loading's message boxes become lines on standard error; a close request is remembered,
// since it means the program would have ended.
class StderrHost : public LoadHost {
 public:
  explicit StderrHost(std::ostream& err) : err_(err) {}

  void ShowMessage(const std::string& text) override { err_ << text << '\n'; }
  void RequestClose() override { closeRequested_ = true; }
  bool CloseRequested() const { return closeRequested_; }

 private:
  std::ostream& err_;
  bool closeRequested_ = false;
};

void PrintLines(const std::vector<ResultLine>& lines, std::ostream& out) {
  for (const ResultLine& line : lines) out << U16ToUtf8(line.text) << '\n';
}

// The translation lines of the word, or with --kopie what Ctrl+C copies from each of them.
void Translate(const WordStore& store, const Request& request, std::ostream& out) {
  for (const TranslationLine& line : TranslationLines(store, request.text, request.language))
    out << U16ToUtf8(request.copyText ? StripRightLine(line.text) : line.text) << '\n';
}

void PrintCounts(WordStore& store, std::ostream& out) {
  store.formCount = CountForms(store);
  out << "woorden: " << store.wordCount << '\n'
      << "plaatsnamen: " << store.placeCount << '\n'
      << "klankgroepen: " << store.groupCount << '\n'
      << "vormen: " << store.formCount << '\n';
}

// Returns true when zoek or rijm found nothing.
bool Run(WordStore& store, const Request& request, WordListLoad* load, std::ostream& out,
         std::ostream& err) {
  std::vector<ResultLine> lines;
  switch (request.command) {
    case Command::Zoek:
      lines = LookUpWords(store, request.text, request.language);
      PrintLines(lines, out);
      return lines.empty();
    case Command::Rijm:
      if (load != nullptr) return PrintWideRhymes(store, request, *load, out, err);
      lines = FindRhymes(store, request.text, request.language, request.rhymeKind);
      PrintLines(RhymeLinesToPrint(lines, request, err), out);
      return lines.empty();
    case Command::Vertaal:
      Translate(store, request, out);
      break;
    case Command::Info:
      PrintCounts(store, out);
      break;
    case Command::Controleer:  // loads nothing: see RunRequest
    case Command::Lettergrepen:
    case Command::Schema:
    case Command::Metrum:
      break;  // need no data: RunVerseRequest, RunMetre
  }
  return false;
}

// Loads the folder and runs the request; errors are thrown, a close request of the loading
// gives kExitFailed.
int LoadAndRun(const Request& request, std::ostream& out, std::ostream& err) {
  // The word list loads while the store does.
  const std::unique_ptr<WordListLoad> load = StartWordListLoad(request);
  WordStore store;
  if (!LoadForCommand(request.dataDir, store, err)) return kExitFailed;

  if (Run(store, request, load.get(), out, err)) PrintSuggestions(store, request, err);
  return FinishOutput(out, err, kExitOk);
}

}  // namespace

namespace {

// True when a list is there under its source's or its encoded file's name, whatever it is: the
// loading says what is wrong with one that is not a readable file.
bool ListPresent(const std::filesystem::path& dataDir, const DataList& list) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(dataDir / list.source, error)) ||
         std::filesystem::exists(std::filesystem::symlink_status(dataDir / list.encoded, error));
}

// The folder as the writer can find it again: its full path, without a trailing separator.
std::string FullPath(const std::filesystem::path& dataDir) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(dataDir, error).lexically_normal();
  if (error) full = dataDir;
  std::string shown = full.string();
  while (shown.size() > 1 && shown.ends_with('/')) shown.pop_back();
  return shown;
}

// Says which lists are missing from `dataDir` and where zizu looked; false when any is.
bool AllListsPresent(const std::filesystem::path& dataDir, std::ostream& err) {
  std::vector<const DataList*> missing;
  for (const DataList& list : kDataLists) {
    if (!ListPresent(dataDir, list)) missing.push_back(&list);
  }
  if (missing.empty()) return true;
  if (missing.size() == std::size(kDataLists)) {
    err << "zizu: geen woordenlijsten in " << FullPath(dataDir)
        << "; geef een map met --data MAP\n";
    return false;
  }
  for (const DataList* list : missing) err << list->missing << '\n';
  err << "zizu: gezocht in " << FullPath(dataDir) << "; geef een map met --data MAP\n";
  return false;
}

}  // namespace

bool LoadForCommand(const std::filesystem::path& dataDir, WordStore& store, std::ostream& err) {
  // Without its lists the loading would go on to open a file that is not there, a second message
  // about the same thing.
  if (!AllListsPresent(dataDir, err)) return false;
  StderrHost host(err);
  LoadStore(dataDir, store, host);
  return !host.CloseRequested();
}

int RunRequest(const Request& request, std::ostream& out, std::ostream& err) {
  // Without this, a mistyped --data would read as three missing lists.
  std::error_code error;
  if (!std::filesystem::is_directory(request.dataDir, error)) {
    const bool missing = !std::filesystem::exists(std::filesystem::symlink_status(request.dataDir));
    err << "De map \"" << request.dataDir.string() << "\" "
        << (missing ? "bestaat niet." : "is geen map of kan niet worden gelezen.") << '\n';
    return kExitFailed;
  }
  if (request.command == Command::Controleer) return RunCheck(request.dataDir, out, err);
  try {
    return LoadAndRun(request, out, err);
  } catch (const ZizuError& e) {
    err << e.what() << '\n';
  } catch (const std::exception& e) {
    err << "Onverwachte fout: " << e.what() << '\n';
  }
  return kExitFailed;
}

}  // namespace zizu
