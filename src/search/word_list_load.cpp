#include "search/word_list_load.h"

#include <exception>
#include <utility>

namespace zizu {

LoadedWordList LoadWordList(const std::filesystem::path& listPath,
                            const std::filesystem::path& frequencyPath,
                            const std::atomic<bool>* stop) {
  LoadedWordList loaded;
  try {
    if (!listPath.empty())
      loaded.list = std::make_shared<const WordList>(WordList::Load(listPath, stop));
  } catch (const std::exception& e) {
    loaded.listProblem = e.what();
  }
  try {
    if (!frequencyPath.empty()) loaded.frequencies = WordFrequencies::Load(frequencyPath);
  } catch (const std::exception& e) {
    loaded.frequencyProblem = e.what();
  }
  return loaded;
}

WordListLoad::WordListLoad(std::filesystem::path listPath, std::filesystem::path frequencyPath,
                           std::function<void()> onReady)
    : finished_(done_.get_future().share()) {
  thread_ = std::thread([this, listPath = std::move(listPath),
                         frequencyPath = std::move(frequencyPath), onReady = std::move(onReady)] {
    bool stopped = false;
    try {
      result_ = LoadWordList(listPath, frequencyPath, &stop_);
    } catch (const WordList::Stopped&) {
      stopped = true;  // given up by the destructor: nobody waits for the result
    }
    ready_.store(true, std::memory_order_release);
    done_.set_value();
    if (onReady && !stopped) onReady();
  });
}

WordListLoad::~WordListLoad() {
  stop_.store(true, std::memory_order_relaxed);
  thread_.join();
}

const LoadedWordList& WordListLoad::Wait() const {
  finished_.wait();
  return result_;
}

}  // namespace zizu
