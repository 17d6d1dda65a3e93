#include "ui/pad/checker_loader.h"

#include <QThread>
#include <utility>

#include "ui/common/guarded.h"

namespace zizu::ui {

CheckerLoader::CheckerLoader(const WordStore& store, const OwnWords& own, Made made)
    : made_(std::move(made)) {
  auto checker = std::make_shared<std::unique_ptr<SpellingChecker>>();
  thread_ = QThread::create(
      [checker, &store, &own] { *checker = std::make_unique<SpellingChecker>(store, own); });
  connect(thread_, &QThread::finished, this, GuardedSlot([this, checker] {
            thread_->deleteLater();
            thread_ = nullptr;
            made_(std::move(*checker));
          }));
  thread_->start();
}

CheckerLoader::~CheckerLoader() {
  if (thread_ != nullptr) {
    thread_->wait();
    delete thread_;
  }
}

}  // namespace zizu::ui
