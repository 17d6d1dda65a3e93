#include "ui/common/sound_rhyme_warm_up.h"

#include "search/sound_rhymes.h"

namespace zizu::ui {

SoundRhymeWarmUp::SoundRhymeWarmUp(const WordStore& store, QObject* parent)
    : QObject(parent), store_(store) {}

SoundRhymeWarmUp::~SoundRhymeWarmUp() { Wait(); }

void SoundRhymeWarmUp::Start() {
  if (thread_.joinable() || Ready()) return;
  thread_ = std::thread([this] {
    // A failure here (memory) is left to the search itself, which builds the index again on
    // the interface thread and reports what went wrong.
    try {
      for (const Language language : {Language::Dialect, Language::Dutch})
        PrepareSoundRhymes(store_, language);
    } catch (...) {
    }
    ready_.store(true, std::memory_order_release);
    // Queued to this object's thread; dropped by Qt when the object is gone by then.
    QMetaObject::invokeMethod(this, &SoundRhymeWarmUp::built, Qt::QueuedConnection);
  });
}

void SoundRhymeWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace zizu::ui
