#pragma once

#include "store/word_store.h"

namespace zizu::bench {

// Registers the internal rhyme benchmarks on the loaded full-capacity store: the groups of the
// stanza being typed in a 5,000-line text (the text split into lines, the stanza found around
// the cursor's line, its groups worked out), and the groups of the whole text once. The store
// must outlive the benchmark run.
void RegisterInternalRhymeBenchmarks(WordStore& store);

}  // namespace zizu::bench
