#include "cli/commands.h"

#include <exception>

#include "cli/suggestion_output.h"
#include "present/copy_text.h"
#include "present/translation_view.h"
#include "search/main_state.h"
#include "search/rhyme_search.h"
#include "search/word_lookup.h"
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

void PrintLines(const ListControl& list, std::ostream& out) {
  for (const std::u16string& line : list.Items()) out << U16ToUtf8(line) << '\n';
}

// The translation lines of the word, or with --kopie what Ctrl+C copies from each of them.
void Translate(MainState& s, const Request& request, std::ostream& out) {
  ShowTranslationLines(s, request.text);
  if (!request.copyText) {
    PrintLines(s.listBox2, out);
    return;
  }
  for (const std::u16string& line : s.listBox2.Items())
    out << U16ToUtf8(StripRightLine(line)) << '\n';
}

void PrintCounts(WordStore& store, std::ostream& out) {
  store.aantalwoorden = CountForms(store);
  out << "woorden: " << store.index << '\n'
      << "plaatsnamen: " << store.index4 << '\n'
      << "klankgroepen: " << store.groupCount << '\n'
      << "vormen: " << store.aantalwoorden << '\n';
}

void Run(MainState& s, const Request& request, std::ostream& out) {
  switch (request.command) {
    case Command::Zoek:
      s.edit3 = request.text;
      Button9Click(s);
      PrintLines(s.listBox1, out);
      break;
    case Command::Rijm:
      s.edit4 = request.text;
      Button2Click(s);
      PrintLines(s.listBox1, out);
      break;
    case Command::Vertaal:
      Translate(s, request, out);
      break;
    case Command::Info:
      PrintCounts(s.store, out);
      break;
  }
}

// Loads the folder and runs the request; errors are thrown, a close request of the loading
// gives kExitFailed.
int LoadAndRun(const Request& request, std::ostream& out, std::ostream& err) {
  WordStore store;
  StderrHost host(err);
  LoadStore(request.dataDir, store, host);
  if (host.CloseRequested()) return kExitFailed;

  MainState s(store);
  FormCreate(s);
  s.comboBox1.Select(request.dialectSource ? kDialectItem : kDutchItem);
  ComboBox1Change(s);
  if (request.soundRhyme) s.comboBox3.Select(kSoundRhymeItem);
  Run(s, request, out);
  if (s.listBox1.Count() == 0) PrintSuggestions(store, request, err);

  out.flush();
  if (!out) {
    err << "De uitvoer kon niet geschreven worden.\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace

int RunRequest(const Request& request, std::ostream& out, std::ostream& err) {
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
