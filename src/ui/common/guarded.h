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

// A slot run through Guarded. It takes exactly the arguments `slot` takes: Qt passes a functor as
// many of the signal's arguments as it accepts, so a slot without arguments is never handed the
// private tag some signals carry (QTimer::timeout), which Qt passes as a null reference.
template <typename Function>
struct FunctionSlot {
  Function slot;
  template <typename... Args>
  requires std::is_invocable_v<Function&, Args...>
  void operator()(Args&&... args) {
    Guarded([&] { std::invoke(slot, std::forward<Args>(args)...); });
  }
};

// A method of an object run through Guarded, taking exactly the arguments the method takes.
template <typename Object, typename Method>
struct MethodSlot {
  Object* object;
  Method method;
  template <typename... Args>
  requires std::is_invocable_v<Method, Object*, Args...>
  void operator()(Args&&... args) const {
    Guarded([&] { std::invoke(method, object, std::forward<Args>(args)...); });
  }
};

}  // namespace guarded_detail

// `slot` as a functor for connect(), QTimer and QMenu::addAction that runs through Guarded, with
// as many of the signal's arguments as `slot` takes.
template <typename Slot>
auto GuardedSlot(Slot slot) {
  return guarded_detail::FunctionSlot<Slot>{std::move(slot)};
}

// `method` of `object` as a guarded functor, as GuardedSlot above.
template <typename Object, typename Method>
auto GuardedSlot(Object* object, Method method) {
  return guarded_detail::MethodSlot<Object, Method>{object, method};
}

}  // namespace zizu::ui
