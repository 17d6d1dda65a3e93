#pragma once

#include "store/word_store.h"

namespace zizu::bench {

// Registers the benchmarks of the kinds by ear ("Volrijm", "Klinkerrijm") on the loaded
// full-capacity store: the one-time build of each language's index of rhyme keys, and per
// language and kind the widest search (on a text whose key the most texts share), through the
// main window's handler as the described searches are timed, after the index is built. The
// store must outlive the benchmark run.
void RegisterSoundRhymeBenchmarks(WordStore& store);

}  // namespace zizu::bench
