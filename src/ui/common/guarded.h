#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace zizu::ui {

// Runs `handler` as every slot, timer and queued call of the windows runs: an exception it throws
// (a core failure with its Dutch message, or anything else) ends in the program's standard error
// report, a message box (ShowErrorReport), and never crosses Qt's event loop, which does not
// support exceptions. The window goes on as before the handler ran.
void Guarded(const std::function<void()>& handler);

namespace guarded_detail {

// `slot` with the signal's arguments when it takes them, else without any.
template <typename Slot, typename... Args>
void Call(Slot& slot, Args&&... args) {
  if constexpr (std::is_invocable_v<Slot&, Args...>) {
    std::invoke(slot, std::forward<Args>(args)...);
  } else {
    std::invoke(slot);
  }
}

template <typename Object, typename Method, typename... Args>
void CallMethod(Object* object, Method method, Args&&... args) {
  if constexpr (std::is_invocable_v<Method, Object*, Args...>) {
    std::invoke(method, object, std::forward<Args>(args)...);
  } else {
    std::invoke(method, object);
  }
}

}  // namespace guarded_detail

// `slot` as a functor for connect(), QTimer and QMenu::addAction that runs through Guarded. The
// signal's arguments are passed on when `slot` takes them, else it is called without any.
template <typename Slot>
auto GuardedSlot(Slot slot) {
  return [slot = std::move(slot)](auto&&... args) mutable -> void {
    Guarded([&] { guarded_detail::Call(slot, std::forward<decltype(args)>(args)...); });
  };
}

// `method` of `object` as a guarded functor, as GuardedSlot above.
template <typename Object, typename Method>
auto GuardedSlot(Object* object, Method method) {
  return [object, method](auto&&... args) -> void {
    Guarded(
        [&] { guarded_detail::CallMethod(object, method, std::forward<decltype(args)>(args)...); });
  };
}

}  // namespace zizu::ui
