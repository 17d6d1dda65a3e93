// zizu_pad_bench: the writing pad on full-capacity data, on Qt's offscreen platform.
//
// At start the program generates full-capacity sources (seed 1) into a temporary folder and loads
// them; the folder is removed at the end. The benchmarks:
//   Pad/Margin/stanzas      one keystroke in the middle of a 200-line text of 50 four-line
//                           stanzas: the margin's lines recomputed and the margin repainted
//   Pad/Margin/one_stanza   the same in 200 lines without an empty line
//   Pad/Margin/5000_lines   the same in 5,000 lines in stanzas of four: the changed line measured
//                           again, then the whole text lettered from the kept rhyme keys
//   Pad/Rhymes/core         the rhyme panel's list for the widest rhyme part (the one that finds
//                           the most lines): search, grouping by syllables, first translations
//   Pad/Rhymes/search_only  FindRhymes alone on that rhyme part: what the list costs beyond it
//   Pad/Rhymes/panel        the same through the rhyme panel, which looks up the first
//                           translations of the rows it shows only, until its list is repainted
//   Pad/Pdf/200_lines       "Exporteren als PDF…" of a 200-line song in stanzas, the margin's
//                           counts and letters beside the lines: the pages laid out and painted
//                           into a PDF in memory (the safe write of the bytes not included)
// Google Benchmark options apply.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QTextBlock>
#include <iostream>
#include <map>
#include <string>

#include "generate_data.h"
#include "pad/pad_rhymes.h"
#include "present/translation_view.h"
#include "qt_bench_main.h"
#include "search/query.h"
#include "search/rhyme_kinds.h"
#include "store/store_loader.h"
#include "ui/pad_edit.h"
#include "ui/pad_print.h"
#include "ui/rhyme_panel.h"
#include "ui/verse_margin.h"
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

}  // namespace

}  // namespace zizu::bench

int main(int argc, char** argv) {
  return zizu::bench::RunQtBenchmarks(argc, argv, "zizu_pad_bench", [](const auto& dir) {
    zizu::GenerateData(dir, 1);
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
        {"Pad/Rhymes/core", CoreRhymes, benchmark::kMillisecond},
        {"Pad/Rhymes/search_only", SearchOnly, benchmark::kMillisecond},
        {"Pad/Rhymes/panel", PanelRhymes, benchmark::kMillisecond},
        {"Pad/Pdf/200_lines", Pdf, benchmark::kMillisecond},
    });
  });
}
