#pragma once

#include <atomic>
#include <thread>

#include "store/word_store.h"

namespace zizu::ui {

// Works out the store's index of the rhyme kinds by ear ("Volrijm", "Klinkerrijm") for both
// languages on a thread of its own, so that the first such search in the main window or the pad
// finds it ready instead of building it on the interface thread. A search asked for while the
// thread is still at work waits for it (the index is built once, under the store's lock).
class SoundRhymeWarmUp {
 public:
  // `store` must outlive this object and must not change while the thread runs.
  explicit SoundRhymeWarmUp(const WordStore& store) : store_(store) {}
  // Waits for the thread: the index belongs to the store.
  ~SoundRhymeWarmUp();
  SoundRhymeWarmUp(const SoundRhymeWarmUp&) = delete;
  SoundRhymeWarmUp& operator=(const SoundRhymeWarmUp&) = delete;

  // Starts the thread once; later calls do nothing.
  void Start();
  // Waits until the thread has finished (nothing when it was never started).
  void Wait();
  // True once the thread has finished its work (also when that failed).
  bool Finished() const { return finished_; }

 private:
  const WordStore& store_;
  std::thread thread_;
  std::atomic<bool> finished_ = false;
};

}  // namespace zizu::ui
