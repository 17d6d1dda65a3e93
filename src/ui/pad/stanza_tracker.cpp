#include "ui/pad/stanza_tracker.h"

#include <QTextBlock>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/pad/editor.h"

namespace zizu::ui {

namespace {

bool HasWords(const QTextBlock& block) {
  return block.isValid() && !SpellingWords(block.text().toStdU16String()).empty();
}

// Decides the stanza that starts at `first`; adds its lines to `changed` when its language
// changed (the caller letters the text again). Returns its last line.
QTextBlock DecideStanza(PadEdit& edit, const QTextBlock& first, const SpellingChecker& checker,
                        QSet<int>& changed) {
  std::vector<std::u16string> texts;
  QTextBlock last = first;
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    std::u16string text = block.text().toStdU16String();
    if (SpellingWords(text).empty()) break;
    texts.push_back(std::move(text));
    last = block;
  }
  std::vector<std::u16string_view> words;
  for (const std::u16string& text : texts) {
    for (const SpellingWord& word : SpellingWords(text)) words.push_back(word.text);
  }
  if (edit.lines().SetStanzaLanguage(first, last, StanzaLanguage(words, checker), false)) {
    for (int n = first.blockNumber(); n <= last.blockNumber(); ++n) changed.insert(n);
  }
  return last;
}

}  // namespace

QSet<int> DecideStanzas(PadEdit& edit, const QSet<int>& lines, const SpellingChecker& checker) {
  QSet<int> changed;
  std::vector<int> touched(lines.begin(), lines.end());
  std::sort(touched.begin(), touched.end());
  int decidedUntil = -1;  // the last line of the stanzas decided so far
  for (int line : touched) {
    const QTextBlock block = edit.document()->findBlockByNumber(line);
    if (!block.isValid()) continue;
    for (QTextBlock near : {block.previous(), block, block.next()}) {
      if (!near.isValid() || near.blockNumber() <= decidedUntil || !HasWords(near)) continue;
      while (HasWords(near.previous())) near = near.previous();
      decidedUntil = DecideStanza(edit, near, checker, changed).blockNumber();
    }
  }
  if (!changed.isEmpty()) edit.lines().Letter();
  return changed;
}

QSet<int> DecideAllStanzas(PadEdit& edit, const SpellingChecker& checker) {
  QSet<int> changed;
  for (QTextBlock block = edit.document()->firstBlock(); block.isValid(); block = block.next()) {
    if (HasWords(block)) block = DecideStanza(edit, block, checker, changed);
  }
  if (!changed.isEmpty()) edit.lines().Letter();
  return changed;
}

}  // namespace zizu::ui
