#pragma once

#include <QObject>
#include <atomic>
#include <thread>

#include "store/word_store.h"

namespace zizu::ui {

// Works out the store's index of the rhyme kinds by ear ("Volrijm", "Klinkerrijm") for both
// languages on a thread of its own, so that the first such search in the main window or the pad
// finds it ready instead of building it on the interface thread. One object does this for the
// whole program (the main window's, handed to the pad); whoever must wait for the index asks
// Ready(), which never waits, and listens for built(). A search asked for while the thread is
// still at work waits for it (the index is built once).
class SoundRhymeWarmUp : public QObject {
  Q_OBJECT

 public:
  // `store` must outlive this object and must not change while the thread runs.
  explicit SoundRhymeWarmUp(const WordStore& store, QObject* parent = nullptr);
  // Waits for the thread: the index belongs to the store.
  ~SoundRhymeWarmUp() override;
  SoundRhymeWarmUp(const SoundRhymeWarmUp&) = delete;
  SoundRhymeWarmUp& operator=(const SoundRhymeWarmUp&) = delete;

  // Starts the thread once; later calls do nothing.
  void Start();
  // Waits until the thread has finished (nothing when it was never started).
  void Wait();
  // True once the thread has finished its work (also when that failed: the search then builds
  // the index itself and reports what went wrong). One atomic read: never waits.
  bool Ready() const { return ready_.load(std::memory_order_acquire); }

 signals:
  // The thread has finished (Ready() is true); delivered on this object's thread, queued.
  void built();

 private:
  const WordStore& store_;
  std::thread thread_;
  std::atomic<bool> ready_ = false;
};

}  // namespace zizu::ui
