#pragma once

#include <functional>
#include <utility>

namespace zizu::ui {

// Runs `handler` as every slot, timer and queued call of the windows runs: an exception it throws
// (a core failure with its Dutch message, or anything else) ends in the program's standard error
// report, a message box (ShowErrorReport), and never crosses Qt's event loop, which does not
// support exceptions. The window goes on as before the handler ran.
void Guarded(const std::function<void()>& handler);

// `slot` as a functor for connect() and QTimer that runs through Guarded, with the signal's
// arguments passed on.
template <typename Slot>
auto GuardedSlot(Slot slot) {
  return [slot = std::move(slot)](auto&&... args) mutable {
    Guarded([&] { slot(std::forward<decltype(args)>(args)...); });
  };
}

}  // namespace zizu::ui
