#include "ui/sound_rhyme_warm_up.h"

#include "search/sound_rhymes.h"

namespace zizu::ui {

SoundRhymeWarmUp::~SoundRhymeWarmUp() { Wait(); }

void SoundRhymeWarmUp::Start() {
  if (thread_.joinable()) return;
  thread_ = std::thread([&store = store_, &finished = finished_] {
    // A failure here (memory) is left to the search itself, which builds the index again on
    // the interface thread and reports what went wrong.
    try {
      for (const Language language : {Language::Dialect, Language::Dutch})
        PrepareSoundRhymes(store, language);
    } catch (...) {
    }
    finished = true;
  });
}

void SoundRhymeWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace zizu::ui
