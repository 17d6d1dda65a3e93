#pragma once

#include <string>

#include "store/word_store.h"

namespace zizu::bench {

// Registers the verse benchmarks on the loaded full-capacity store: the rhyme scheme of a
// 200-line text made of its dialect words, and the syllables of every line of the sound rhyme
// search on `widestEnding` in the dialect (the widest search there is). The store must outlive
// the benchmark run.
void RegisterVerseBenchmarks(WordStore& store, const std::u16string& widestEnding);

}  // namespace zizu::bench
