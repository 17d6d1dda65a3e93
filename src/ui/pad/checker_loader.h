#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "pad/own_words.h"
#include "pad/spelling.h"
#include "store/word_store.h"

class QThread;

namespace zizu::ui {

// Makes a SpellingChecker on a thread of its own, since Hunspell's dictionary takes a few hundred
// milliseconds to load, and hands it to `made` on the interface thread once it is ready. Being
// destroyed, the loader waits for its thread: `store` and `own` must outlive it, and `own` must
// not change until the checker is handed over.
class CheckerLoader : public QObject {
  Q_OBJECT

 public:
  using Made = std::function<void(std::unique_ptr<SpellingChecker>)>;
  CheckerLoader(const WordStore& store, const OwnWords& own, Made made);
  ~CheckerLoader() override;

 private:
  QThread* thread_ = nullptr;  // null once the checker is handed over
  Made made_;
};

}  // namespace zizu::ui
