#include "ui/common/word_list_warm_up.h"

#include <utility>

namespace zizu::ui {

WordListWarmUp::WordListWarmUp(std::filesystem::path listPath, std::filesystem::path frequencyPath,
                               QObject* parent)
    : QObject(parent), listPath_(std::move(listPath)), frequencyPath_(std::move(frequencyPath)) {}

// The load's thread ends before this object does: its last act may post loaded() to it.
WordListWarmUp::~WordListWarmUp() { load_.reset(); }

void WordListWarmUp::Start() {
  if (load_ != nullptr) return;
  load_ = std::make_unique<WordListLoad>(listPath_, frequencyPath_, [this] {
    // Queued to this object's thread; dropped by Qt when the object is gone by then.
    QMetaObject::invokeMethod(this, &WordListWarmUp::loaded, Qt::QueuedConnection);
  });
}

}  // namespace zizu::ui
