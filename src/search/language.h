#pragma once

namespace zizu {

// The language a search starts from. The main window's first selector chooses it; the target
// language is always the other one. A switch over it without a default names, under -Wswitch,
// every place that a new language has to reach.
enum class Language { Dutch, Dialect };

// How a rhyme search compares endings: exactly, or by sound (the sound groups, and up to two
// characters after the ending).
enum class RhymeKind { Exact, Sound };

}  // namespace zizu
