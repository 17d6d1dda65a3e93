#pragma once

#include <QObject>
#include <filesystem>
#include <memory>

#include "search/word_list_load.h"

namespace zizu::ui {

// Loads the Dutch word list with its rhyme keys and the frequency table (WordListLoad) on a
// thread of its own, once, when Start() is first called: whoever needs the list asks Ready(),
// which never waits, and listens for loaded(). Nothing is read before Start().
class WordListWarmUp : public QObject {
  Q_OBJECT

 public:
  // The files it reads once started: the list at `listPath`, the table at `frequencyPath`.
  WordListWarmUp(std::filesystem::path listPath, std::filesystem::path frequencyPath,
                 QObject* parent = nullptr);
  // Waits for the thread.
  ~WordListWarmUp() override;
  WordListWarmUp(const WordListWarmUp&) = delete;
  WordListWarmUp& operator=(const WordListWarmUp&) = delete;

  // Starts the load once; later calls do nothing.
  void Start();
  bool Started() const { return load_ != nullptr; }
  // True once the load has ended (also when a file was missing or broken: the result says why).
  // One atomic read: never waits.
  bool Ready() const { return load_ != nullptr && load_->Ready(); }
  // What the load gave once Ready(), else null.
  const LoadedWordList* Result() const { return load_ != nullptr ? load_->Result() : nullptr; }
  const std::filesystem::path& listPath() const { return listPath_; }

 signals:
  // The load has ended (Ready() is true); delivered on this object's thread, queued.
  void loaded();

 private:
  std::filesystem::path listPath_;
  std::filesystem::path frequencyPath_;
  std::unique_ptr<WordListLoad> load_;
};

}  // namespace zizu::ui
