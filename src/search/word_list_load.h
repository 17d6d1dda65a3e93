#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "search/word_frequencies.h"
#include "search/word_list.h"

namespace zizu {

// What a load of the word list gives: the list with its keys and the frequencies, and for each
// the Dutch reason, naming the file, why it is not there.
struct LoadedWordList {
  std::shared_ptr<const WordList> list;
  WordFrequencies frequencies;
  std::string listProblem;
  std::string frequencyProblem;
};

// Reads the word list and the frequency table now; an empty path reads nothing. A missing or
// broken file is a problem, never an exception: without a list the dictionary's words serve,
// without a table the usual order. A missing table is no problem (a build without it).
// With `stop` given, throws WordList::Stopped soon after it turns true.
LoadedWordList LoadWordList(const std::filesystem::path& listPath,
                            const std::filesystem::path& frequencyPath,
                            const std::atomic<bool>* stop = nullptr);

// LoadWordList on a thread of its own, started by the constructor. Ready() turns true once, when
// the result is there; then `onReady` is called on the loading thread (a window posts it to its
// own thread from there). Result() holds nothing before, and the result after, without a lock
// the caller has to take. The destructor gives a load still running up and waits for it to stop
// (soon: a program that ends never waits for the whole list); `onReady` is then not called.
class WordListLoad {
 public:
  WordListLoad(std::filesystem::path listPath, std::filesystem::path frequencyPath,
               std::function<void()> onReady = {});
  ~WordListLoad();
  WordListLoad(const WordListLoad&) = delete;
  WordListLoad& operator=(const WordListLoad&) = delete;

  bool Ready() const { return ready_.load(std::memory_order_acquire); }
  // The result once Ready(), else null.
  const LoadedWordList* Result() const { return Ready() ? &result_ : nullptr; }
  // Waits for the result.
  const LoadedWordList& Wait() const;

 private:
  LoadedWordList result_;
  std::atomic<bool> ready_{false};
  std::atomic<bool> stop_{false};
  std::promise<void> done_;
  std::shared_future<void> finished_;
  std::thread thread_;
};

}  // namespace zizu
