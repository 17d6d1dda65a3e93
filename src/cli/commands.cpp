#include "cli/commands.h"

#include <exception>
#include <string_view>

#include "present/copy_text.h"
#include "present/translation_view.h"
#include "search/main_state.h"
#include "search/rhyme_search.h"
#include "search/word_lookup.h"
#include "store/code_page.h"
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

void SelectItem(ComboBox& box, std::u16string_view item) {
  for (int i = 0; i < static_cast<int>(box.items.size()); ++i) {
    if (box.items[i] == item) box.itemIndex = i;
  }
}

void PrintLines(const ListControl& list, std::ostream& out) {
  for (const std::u16string& line : list.Items()) out << U16ToUtf8(line) << '\n';
}

// What Ctrl+C would copy from each right-list line, with that line selected and focused.
void PrintCopies(MainState& s, std::ostream& out) {
  s.focus = FocusedControl::ListBox2;
  for (int i = 0; i < s.listBox2.Count(); ++i) {
    s.listBox2.SetItemIndex(i);
    out << U16ToUtf8(Rechts1Click(s)) << '\n';
  }
}

void Translate(MainState& s, const Request& request, std::ostream& out) {
  s.listBox1.Clear();
  s.listBox1.Add(request.text);
  s.listBox1.SetItemIndex(0);
  ListBox1Click(s);
  if (request.copyText) {
    PrintCopies(s, out);
  } else {
    PrintLines(s.listBox2, out);
  }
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

}  // namespace

int RunRequest(const Request& request, std::ostream& out, std::ostream& err) {
  WordStore store;
  StderrHost host(err);
  try {
    LoadStore(request.dataDir, store, host);
  } catch (const std::exception& e) {
    err << e.what() << '\n';
    return kExitFailed;
  }
  if (host.CloseRequested()) return kExitFailed;

  MainState s(store);
  FormCreate(s);
  SelectItem(s.comboBox1, request.dialectSource ? u"Brimmels Dialect" : u"Nederlands");
  ComboBox1Change(s);
  if (request.soundRhyme) SelectItem(s.comboBox3, u"Klank rijm");
  Run(s, request, out);

  out.flush();
  if (!out) {
    err << "De uitvoer kon niet geschreven worden.\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace zizu
