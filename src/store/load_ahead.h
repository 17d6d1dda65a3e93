#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "store/store_loader.h"
#include "store/word_store.h"

namespace zizu {

// The start-up loading run on a thread of its own, so that it overlaps the building of the
// windows: converting and loading full-capacity data takes about as long as Qt takes to put up
// a window. What the loading asks of its window (a message, a close request) is kept in order
// and asked of the real host in Finish, on the window's thread, so the user sees exactly what
// LoadStore on that thread would show, and in the same order.
class LoadAhead {
 public:
  // Starts LoadStore on `dir` into a store of its own.
  explicit LoadAhead(std::filesystem::path dir);
  // Waits for the loading when Finish was not called.
  ~LoadAhead();
  LoadAhead(const LoadAhead&) = delete;
  LoadAhead& operator=(const LoadAhead&) = delete;

  // Waits for the loading to end. Then shows `host` every message and makes every close request
  // in the order the loading made them, moves the loaded tables into `store` (also those filled
  // before an error), and rethrows the loading's error, if there was one. Call it once.
  void Finish(WordStore& store, LoadHost& host);

 private:
  // Keeps what the loading asks of its window; an empty text stands for a close request.
  class Recorder : public LoadHost {
   public:
    void ShowMessage(const std::string& text) override { asked_.push_back({false, text}); }
    void RequestClose() override { asked_.push_back({true, {}}); }
    // Asks all of it of `host`, in order.
    void Replay(LoadHost& host) const;

   private:
    struct Asked {
      bool close;
      std::string message;
    };
    std::vector<Asked> asked_;
  };

  WordStore store_;
  Recorder recorder_;
  std::exception_ptr error_;
  std::thread thread_;  // last: it starts once everything it writes exists
};

}  // namespace zizu
