#pragma once

#include <string>

#include "store/word_store.h"

namespace zizu::bench {

// Registers the verse benchmarks on the loaded full-capacity store: the rhyme scheme of a
// 200-line text made of its dialect words, and the syllables of every line of the sound rhyme
// search on `widestEnding` in the dialect (the widest search there is); and the rhyme key and the
// syllables of every word of Debian's Dutch word list (/usr/share/dict/dutch, skipped when it is
// missing). The store must outlive the benchmark run.
void RegisterVerseBenchmarks(WordStore& store, const std::u16string& widestEnding);

}  // namespace zizu::bench
