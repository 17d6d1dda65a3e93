/*
 * Runs LoadStore on a second thread that alone uses the members store_, recorder_ and error_ until
 * a join hands them back.
 */
#include "store/load_ahead.h"

#include <utility>

namespace zizu {

LoadAhead::LoadAhead(std::filesystem::path dir)
    : thread_([this, dir = std::move(dir)] {
        try {
          LoadStore(dir, store_, recorder_);
        } catch (...) {
          // An exception that escaped the thread's function would terminate the program, so it is
          // kept for Finish to rethrow.
          error_ = std::current_exception();
        }
      }) {}

LoadAhead::~LoadAhead() {
  if (thread_.joinable()) thread_.join();
}

void LoadAhead::Recorder::Replay(LoadHost& host) const {
  for (const Asked& asked : asked_) {
    if (asked.close) {
      host.RequestClose();
    } else {
      host.ShowMessage(asked.message);
    }
  }
}

void LoadAhead::Finish(WordStore& store, LoadHost& host) {
  if (thread_.joinable()) thread_.join();  // the loading's writes are visible from here on
  recorder_.Replay(host);
  store = std::move(store_);
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

}  // namespace zizu
