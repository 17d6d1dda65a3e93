// zizu_pad_bench: the writing pad on full-capacity data, on Qt's offscreen platform.
//
// At start the program generates full-capacity sources (seed 1) into a temporary folder and loads
// them; the folder is removed at the end. The benchmarks:
//   Pad/Margin/stanzas      one keystroke in the middle of a 200-line text of 50 four-line
//                           stanzas: the margin's lines recomputed and the margin repainted
//   Pad/Margin/one_stanza   the same in 200 lines without an empty line
//   Pad/Margin/5000_lines   the same in 5,000 lines in stanzas of four: the changed line measured
//                           again, then the whole text lettered from the kept rhyme keys
//   Pad/InnerRhyme/5000_lines/1  one keystroke with "Binnenrijm en stafrijm" on, in 5,000 lines
//                           of seven words in stanzas of eight: the touched stanza's internal
//                           rhymes and alliteration runs computed again, then the margin and the
//                           text with its marks repainted ("marked": lines with marks); /0 the
//                           same with it off, for what the marks cost; /2 on, in one stanza of
//                           5,000 lines (computed again once the typing pauses, not timed here)
//   Pad/Metre/5000_lines    the same with "Klemtoon" on: the touched stanza's metre measured
//                           again, the status line's split, the margin and the text with their
//                           stress marks repainted
//   Pad/Rhymes/core         the rhyme panel's list for the widest rhyme part (the one that finds
//                           the most lines): search, grouping by syllables, first translations
//   Pad/Rhymes/search_only  FindRhymes alone on that rhyme part: what the list costs beyond it
//   Pad/Rhymes/panel        the same through the rhyme panel, which looks up the first
//                           translations of the rows it shows only, until its list is repainted
//   Pad/Rhymes/model_5000   the rhyme panel's list model filled with 5,000 rhymes of the word list
//                           in four syllable groups, a third of each folded, and the list
//                           repainted: what a Dutch word with thousands of rhymes costs the panel
//                           beyond its search
//   Pad/Rhymes/word_list/K/W  the rhyme panel's list of kind K (volrijm, exact) for the Dutch
//                           word W on the full-capacity store and Debian's Dutch word list with
//                           the build's frequency table (search, groups, the order by frequency
//                           and the fold); skipped without the list
//   Pad/Pdf/200_lines       "Exporteren als PDF…" of a 200-line song in stanzas, the margin's
//                           counts and letters beside the lines: the pages laid out and painted
//                           into a PDF in memory (the safe write of the bytes not included)
//   Pad/Paste/200000_lines  a paste of 200,000 lines (4 MB) into the whole pad, its spelling
//                           check ready, each stanza in its own language: "insertMs" is the
//                           insertion with what the pad does at once, "bareInsertMs" the same
//                           in a bare editor that does not wrap either, "longestMs" the longest
//                           time the interface then gives no answer (a probe timer's longest gap,
//                           the longest slice) until all is settled, "settledMs" how long
//                           that took; "languageMs" the switch to "Nederlands" then, and
//                           "afterLanguageMs" the longest time without an answer after it
//   Pad/LongLine/blink/N    the repaint of the cursor's place in a line of N characters, its
//                           words underlined: what each blink of the cursor costs
//   Pad/ReplaceAll/200000_lines  "Alles vervangen" of a word on every line of that text and its
//                           undo: "replaceMs", "undoMs", and "longestMs" after each
// Google Benchmark options apply.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QTextBlock>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "generate_data.h"
#include "pad/pad_rhymes.h"
#include "present/translation_view.h"
#include "qt_bench_main.h"
#include "search/query.h"
#include "search/rhyme_kinds.h"
#include "search/word_frequencies.h"
#include "search/word_list.h"
#include "store/store_loader.h"
#include "ui/pad/editor.h"
#include "ui/pad/editor_tools.h"
#include "ui/pad/find_bar.h"
#include "ui/pad/inner_rhyme_marks.h"
#include "ui/pad/kept_text.h"
#include "ui/pad/pad_metre.h"
#include "ui/pad/print_pages.h"
#include "ui/pad/rhyme_list_model.h"
#include "ui/pad/rhyme_panel.h"
#include "ui/pad/spelling_highlighter.h"
#include "ui/pad/verse_margin.h"
#include "ui/pad/window.h"
#include "verse/verse.h"

namespace zizu::bench {

namespace {

WordStore* store = nullptr;
std::u16string widestWord;  // a headword whose rhyme part finds the most lines
Language widestLanguage = Language::Dialect;

class QuietHost : public LoadHost {
 public:
  void ShowMessage(const std::string& text) override { std::cerr << text << '\n'; }
  void RequestClose() override {}
};

// The headwords' most frequent rhyme parts, each tried with sound rhyme in both languages.
void FindWidest() {
  std::map<std::u16string, std::pair<int, std::u16string>> parts;  // part: count, a word
  for (int i = 1; i <= store->wordCount; ++i) {
    const std::u16string word = store->words[i].headword.ToU16();
    auto& [count, example] = parts[RhymePart(word, Language::Dialect)];
    if (count++ == 0) example = word;
  }
  std::multimap<int, std::u16string, std::greater<>> frequent;
  for (const auto& [part, use] : parts) frequent.emplace(use.first, use.second);
  std::size_t most = 0;
  int tried = 0;
  for (const auto& [count, word] : frequent) {
    if (tried++ == 10) break;
    for (Language language : {Language::Dialect, Language::Dutch}) {
      const std::size_t found =
          FindRhymes(*store, RhymePart(word, language), language, RhymeKind::Sound).size();
      if (found > most) {
        most = found;
        widestWord = word;
        widestLanguage = language;
      }
    }
  }
}

// `count` lines of dialect words from the store: stanzas of four, or one stanza.
QString Lines(bool stanzas, int count = 200) {
  QStringList lines;
  for (int i = 0; i < count; ++i) {
    if (stanzas && i > 0 && i % 4 == 0) lines << QString();
    QStringList words;
    for (int w = 0; w < 5; ++w) {
      words << QString::fromStdU16String(
          store->words[1 + (i * 5 + w) % store->wordCount].headword.ToU16());
    }
    lines << words.join(' ');
  }
  return lines.join('\n');
}

void Margin(benchmark::State& state, bool stanzas, int count = 200) {
  ui::PadEdit edit;
  edit.resize(600, 800);
  edit.show();
  edit.setPlainText(Lines(stanzas, count));
  QTextCursor cursor(edit.document()->findBlockByNumber(edit.document()->blockCount() / 2));
  cursor.movePosition(QTextCursor::EndOfBlock);
  edit.setTextCursor(cursor);
  QCoreApplication::processEvents();
  bool typed = false;
  for (auto _ : state) {
    // One keystroke: a letter typed, or taken back with Backspace.
    if (typed) {
      edit.textCursor().deletePreviousChar();
    } else {
      edit.textCursor().insertText(QStringLiteral("a"));
    }
    typed = !typed;
    edit.margin()->repaint();
  }
  state.counters["lines"] = edit.document()->blockCount();
}

// `count` lines of seven dialect words from the store, in stanzas of eight, or in one.
QString StanzaLines(int count, bool stanzas) {
  QStringList lines;
  for (int i = 0; i < count; ++i) {
    if (stanzas && i > 0 && i % 8 == 0) lines << QString();
    QStringList words;
    for (int w = 0; w < 7; ++w) {
      words << QString::fromStdU16String(
          store->words[1 + (i * 7 + w) % store->wordCount].headword.ToU16());
    }
    lines << words.join(' ');
  }
  return lines.join('\n');
}

void InnerRhymes(benchmark::State& state) {
  ui::PadEdit edit;
  edit.resize(600, 800);
  edit.show();
  edit.setPlainText(StanzaLines(5000, state.range(0) != 2));
  auto* inner = new ui::InnerRhymeMarks(&edit);  // the edit's child
  edit.marks().Add(inner);
  inner->SetEnabled(state.range(0) != 0);
  while (inner->Pending()) QCoreApplication::processEvents();
  QTextCursor cursor(edit.document()->findBlockByNumber(edit.document()->blockCount() / 2));
  cursor.movePosition(QTextCursor::EndOfBlock);
  edit.setTextCursor(cursor);
  QCoreApplication::processEvents();
  bool typed = false;
  for (auto _ : state) {
    if (typed) {
      edit.textCursor().deletePreviousChar();
    } else {
      edit.textCursor().insertText(QStringLiteral("a"));
    }
    typed = !typed;
    edit.margin()->repaint();
    edit.viewport()->repaint();
  }
  int marked = 0;
  for (QTextBlock block = edit.document()->firstBlock(); block.isValid(); block = block.next()) {
    std::vector<ui::TextMark> marks;
    inner->MarksOf(block, marks);
    marked += marks.empty() ? 0 : 1;
  }
  state.counters["lines"] = edit.document()->blockCount();
  state.counters["marked"] = marked;
}

// One keystroke in the middle of 5,000 lines in stanzas of four with "Klemtoon" on: the line
// measured again and the text lettered (as Pad/Margin/5000_lines), the touched stanza's metre
// measured again, the status line's weighted split, and the margin and the text with their stress
// marks and breaks repainted.
void Metre(benchmark::State& state) {
  ui::PadEdit edit;
  edit.resize(600, 800);
  auto* metre = new ui::PadMetre(&edit, &edit);
  metre->SetShown(true);
  edit.show();
  edit.setPlainText(Lines(true, 5000));
  // The end of a verse line, so that the keystroke stays in its stanza.
  QTextBlock middle = edit.document()->findBlockByNumber(edit.document()->blockCount() / 2);
  if (middle.text().isEmpty()) middle = middle.next();
  QTextCursor cursor(middle);
  cursor.movePosition(QTextCursor::EndOfBlock);
  edit.setTextCursor(cursor);
  edit.centerCursor();
  QCoreApplication::processEvents();
  bool typed = false;
  for (auto _ : state) {
    if (typed) {
      edit.textCursor().deletePreviousChar();
    } else {
      edit.textCursor().insertText(QStringLiteral("a"));
    }
    typed = !typed;
    edit.margin()->repaint();
    edit.viewport()->repaint();
  }
  state.counters["lines"] = edit.document()->blockCount();
  state.SetLabel(edit.cursorLine().shown().toStdString());
}

void CoreRhymes(benchmark::State& state) {
  std::size_t lines = 0;
  for (auto _ : state) {
    const PadRhymes rhymes =
        FindPadRhymes(*store, widestWord, widestLanguage, RhymeKind::Sound, kAllSyllables);
    lines = 0;
    for (const PadRhymeGroup& group : rhymes.groups) lines += group.rhymes.size();
    benchmark::DoNotOptimize(rhymes.groups.data());
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.SetLabel(QString::fromStdU16String(RhymePart(widestWord, widestLanguage)).toStdString());
}

// FindRhymes alone, for comparison with Pad/Rhymes/core.
void SearchOnly(benchmark::State& state) {
  const std::u16string part = RhymePart(widestWord, widestLanguage);
  for (auto _ : state) {
    auto lines = FindRhymes(*store, part, widestLanguage, RhymeKind::Sound);
    benchmark::DoNotOptimize(lines.data());
  }
}

void PanelRhymes(benchmark::State& state) {
  ui::SoundRhymeWarmUp warmUp(*store);
  ui::RhymePanel panel(*store, warmUp);
  panel.resize(360, 600);
  panel.show();
  panel.kind->setCurrentText(QString::fromUtf16(RowOf(RhymeKind::Sound).label.data(),
                                                RowOf(RhymeKind::Sound).label.size()));
  const QString word = QString::fromStdU16String(widestWord);
  bool other = false;
  for (auto _ : state) {
    // Another word each time, so that the panel searches again.
    panel.ShowRhymesOf(other ? QStringLiteral("x") + word : word, widestLanguage);
    other = !other;
    panel.list->repaint();
  }
  state.counters["rows"] = panel.list->model()->rowCount();
}

void ModelRhymes(benchmark::State& state) {
  PadRhymes rhymes;
  for (int syllables = 1; syllables <= 4; ++syllables) {
    PadRhymeGroup group{syllables, {}, SyllableHeading(syllables)};
    for (int i = 0; i < 1250; ++i) {
      std::u16string text = u"woord";
      for (const char c : std::to_string(syllables * 10000 + i)) text.push_back(u'a' + (c - '0'));
      group.rhymes.push_back({{text, LineKind::DutchWord, 0}, {}, RhymeSource::ListWord});
    }
    group.folded = group.rhymes.size() / 3;
    rhymes.groups.push_back(std::move(group));
  }
  QListView view;
  ui::RhymeListModel model;
  view.setModel(&model);
  view.setItemDelegate(new ui::RhymeDelegate(&view));
  view.setUniformItemSizes(true);
  view.resize(360, 600);
  view.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    model.Reset(&rhymes, store);
    // What the view does once the list is back in the event loop: its rows laid out, then drawn.
    view.doItemsLayout();
    view.viewport()->repaint();
  }
  state.counters["rows"] = model.rowCount();
}

// The Dutch word list and the build's frequency table, read once for the benchmarks that use them.
struct ListAndTable {
  WordList list;
  WordFrequencies table;
};
const ListAndTable& DutchList() {
  static const ListAndTable loaded{WordList::Load(kDutchWordListPath),
                                   WordFrequencies::Load(ZIZU_FREQUENCY_TABLE_PATH)};
  return loaded;
}

void WordListRhymes(benchmark::State& state, const std::u16string& word, RhymeKind kind) {
  const ListAndTable& dutch = DutchList();
  std::size_t lines = 0;
  for (auto _ : state) {
    const PadRhymes rhymes = FindPadRhymes(*store, word,
                                           {.language = Language::Dutch,
                                            .kind = kind,
                                            .syllables = kAllSyllables,
                                            .translate = false,
                                            .own = nullptr,
                                            .candidates = {.list = &dutch.list, .ownWords = {}},
                                            .frequencies = &dutch.table});
    lines = 0;
    for (const PadRhymeGroup& group : rhymes.groups) lines += group.rhymes.size();
    benchmark::DoNotOptimize(rhymes.groups.data());
  }
  state.counters["rhymes"] = static_cast<double>(lines);
}

void Pdf(benchmark::State& state) {
  ui::PadEdit edit;
  edit.setPlainText(Lines(true));
  QCoreApplication::processEvents();
  qsizetype bytes = 0;
  for (auto _ : state) {
    const ui::PrintedPad pad = ui::PadOnPaper(edit, QStringLiteral("lied.txt"), true);
    const QByteArray pdf = ui::PadPdf(pad);
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["kB"] = static_cast<double>(bytes) / 1024;
  state.counters["lines"] = edit.document()->blockCount();
}

// The longest time the event loop gives no answer while it runs for `ms` (or, with `busy`, until
// that says false, at most a minute): the longest gap between two shots of a timer that asks
// every millisecond, less that millisecond.
double LongestStretchMs(int ms, const std::function<bool()>& busy = {}) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0;
  qint64 longest = 0;
  QTimer probe;
  probe.setInterval(1);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  probe.start();
  while (clock.elapsed() < ms || (busy && busy() && clock.elapsed() < 60000))
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  probe.stop();
  longest = std::max(longest, clock.nsecsElapsed() - last);
  return std::max<double>(0, static_cast<double>(longest) / 1e6 - 1);
}

double MsOf(const std::function<void()>& step) {
  QElapsedTimer clock;
  clock.start();
  step();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// 200,000 lines of "de" and two dialect headwords, in stanzas of four: about 4 MB.
QString BigText() {
  QString text;
  for (int i = 0; i < 200000; ++i) {
    if (i > 0 && i % 4 == 0) text += QLatin1Char('\n');
    text += QStringLiteral("de ");
    for (int w = 0; w < 2; ++w) {
      text += QString::fromStdU16String(
          store->words[1 + (i * 3 + w) % store->wordCount].headword.ToU16());
      text += w < 1 ? QLatin1Char(' ') : QLatin1Char('\n');
    }
  }
  return text;
}

// A shown pad whose spelling checker is ready, its kept copies and settings in the bench's own
// folder (the working folder).
std::unique_ptr<ui::Werkblad> ReadyPad() {
  const QString folder = QDir::currentPath();
  qputenv("XDG_STATE_HOME", (folder + QStringLiteral("/state")).toUtf8());
  qputenv("XDG_DATA_HOME", (folder + QStringLiteral("/data")).toUtf8());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     folder + QStringLiteral("/config"));
  auto pad = std::make_unique<ui::Werkblad>(*store);
  pad->resize(900, 700);
  pad->show();
  QElapsedTimer waited;
  waited.start();
  while (!pad->spelling->ready() && waited.elapsed() < 30000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  LongestStretchMs(500);
  return pad;
}

// While the pad still measures, decides or checks lines of a change.
std::function<bool()> Busy(const ui::Werkblad& pad) {
  return [&pad] { return pad.text->lines().Slicing() || pad.spelling->Busy(); };
}

void Paste(benchmark::State& state) {
  const QString text = BigText();
  double insert = 0, bare = 0, longest = 0, settled = 0, language = 0, afterLanguage = 0;
  for (auto _ : state) {
    {
      QPlainTextEdit plain;
      plain.setLineWrapMode(QPlainTextEdit::NoWrap);
      plain.resize(600, 600);
      plain.show();
      bare = MsOf([&] { plain.textCursor().insertText(text); });
    }
    std::unique_ptr<ui::Werkblad> pad = ReadyPad();
    insert = MsOf([&] { pad->text->textCursor().insertText(text); });
    settled = MsOf([&] { longest = LongestStretchMs(1000, Busy(*pad)); });
    language = MsOf([&] { pad->language->setCurrentText(QStringLiteral("Nederlands")); });
    afterLanguage = LongestStretchMs(1000, Busy(*pad));
    pad->kept().KeepNow();
  }
  state.counters["insertMs"] = insert;
  state.counters["bareInsertMs"] = bare;
  state.counters["longestMs"] = longest;
  state.counters["settledMs"] = settled;
  state.counters["languageMs"] = language;
  state.counters["afterLanguageMs"] = afterLanguage;
}

void ReplaceAll(benchmark::State& state) {
  const QString text = BigText();
  double replace = 0, undo = 0, afterReplace = 0, afterUndo = 0;
  int count = 0;
  for (auto _ : state) {
    std::unique_ptr<ui::Werkblad> pad = ReadyPad();
    pad->text->setPlainText(text);
    LongestStretchMs(1000, Busy(*pad));
    pad->tools().findBar->OpenReplace();
    pad->tools().findBar->findEdit->setText(QStringLiteral("de"));
    pad->tools().findBar->wholeWords->setChecked(true);
    pad->tools().findBar->replaceEdit->setText(QStringLiteral("het"));
    replace = MsOf([&] { count = pad->tools().findBar->ReplaceAll(); });
    afterReplace = LongestStretchMs(1000, Busy(*pad));
    undo = MsOf([&] { pad->text->undo(); });
    afterUndo = LongestStretchMs(1000, Busy(*pad));
    pad->kept().KeepNow();
  }
  state.counters["replaced"] = count;
  state.counters["replaceMs"] = replace;
  state.counters["undoMs"] = undo;
  state.counters["longestMs"] = std::max(afterReplace, afterUndo);
}

// A line of 1 MB of dialect words checked in Dutch (so most are underlined) with the cursor in
// it: the repaint of the cursor's place, what each blink of the cursor costs, against a short
// line. Most of it is Qt's own drawing of a line that does not wrap.
void LongLineBlink(benchmark::State& state) {
  QString line;
  for (int i = 0; line.size() < state.range(0); ++i) {
    line += QString::fromStdU16String(store->words[1 + i % store->wordCount].headword.ToU16());
    line += QLatin1Char(' ');
  }
  std::unique_ptr<ui::Werkblad> pad = ReadyPad();
  pad->language->setCurrentText(QStringLiteral("Nederlands"));
  pad->text->setPlainText(line);
  LongestStretchMs(500, Busy(*pad));
  QTextCursor cursor = pad->text->textCursor();
  cursor.setPosition(10);
  pad->text->setTextCursor(cursor);
  QCoreApplication::processEvents();
  const QRect blink = pad->text->cursorRect();
  for (auto _ : state) pad->text->viewport()->repaint(blink);
  state.counters["underlined"] = static_cast<double>(pad->spelling->UnknownIn(0).size());
  pad->kept().KeepNow();
}

}  // namespace

}  // namespace zizu::bench

int main(int argc, char** argv) {
  return zizu::bench::RunQtBenchmarks(argc, argv, "zizu_pad_bench", [](const auto& dir) {
    zizu::GenerateData(dir, 1);
    std::filesystem::current_path(dir);
    static zizu::WordStore store;
    zizu::bench::QuietHost host;
    zizu::LoadStore(dir, store, host);
    zizu::bench::store = &store;
    zizu::bench::FindWidest();
    using namespace zizu::bench;
    RegisterBenchmarks({
        {"Pad/Margin/stanzas", [](benchmark::State& s) { Margin(s, true); },
         benchmark::kMicrosecond},
        {"Pad/Margin/one_stanza", [](benchmark::State& s) { Margin(s, false); },
         benchmark::kMicrosecond},
        {"Pad/Margin/5000_lines", [](benchmark::State& s) { Margin(s, true, 5000); },
         benchmark::kMicrosecond},
        {"Pad/Metre/5000_lines", Metre, benchmark::kMicrosecond},
        {"Pad/Rhymes/core", CoreRhymes, benchmark::kMillisecond},
        {"Pad/Rhymes/search_only", SearchOnly, benchmark::kMillisecond},
        {"Pad/Rhymes/panel", PanelRhymes, benchmark::kMillisecond},
        {"Pad/Rhymes/model_5000", ModelRhymes, benchmark::kMicrosecond},
        {"Pad/Pdf/200_lines", Pdf, benchmark::kMillisecond},
    });
    if (std::filesystem::exists(zizu::kDutchWordListPath)) {
      for (const auto kind : {zizu::RhymeKind::Full, zizu::RhymeKind::Exact}) {
        for (const char* word : {"tijd", "zie", "maken"}) {
          const std::string name = std::string("Pad/Rhymes/word_list/") +
                                   std::string(zizu::RowOf(kind).word) + "/" + word;
          benchmark::RegisterBenchmark(name.c_str(), [word, kind](benchmark::State& s) {
            WordListRhymes(s, std::u16string(word, word + std::strlen(word)), kind);
          })->Unit(benchmark::kMillisecond);
        }
      }
    }
    benchmark::RegisterBenchmark("Pad/InnerRhyme/5000_lines", InnerRhymes)
        ->Arg(0)
        ->Arg(1)
        ->Arg(2)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Pad/Paste/200000_lines", Paste)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("Pad/LongLine/blink", LongLineBlink)
        ->Arg(100)
        ->Arg(1'000'000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Pad/ReplaceAll/200000_lines", ReplaceAll)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  });
}
