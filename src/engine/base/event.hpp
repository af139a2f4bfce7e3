#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/object.hpp"

namespace engine {

using Action = std::function<void()>;

/// Names one subscription, for a listener that leaves while its owner's others stay.
enum class ListenerId : uint32_t { None };

/// What all events share, whatever their arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;

  /// Drops every listener of `owner`.
  void Unsubscribe(const Object* owner);
  void Unsubscribe(ListenerId id);
  void Clear() { listeners_.reset(); }
  bool HasListeners() const;

 protected:
  struct Listener {
    ListenerId id;
    ObjectId owner;
    std::shared_ptr<void> function;

    bool IsLive() const { return owner == ObjectId{} || owner.IsAlive(); }
  };
  using Listeners = std::shared_ptr<const std::vector<Listener>>;

  ListenerId Add(const Object* owner, std::shared_ptr<void> function);
  Listeners Snapshot() const { return listeners_; }
  void ClearAtRunEnd();

 private:
  std::shared_ptr<std::vector<Listener>> LiveCopy() const;

  Listeners listeners_;
};

/// Calls a snapshot of its listeners in subscription order; a listener may subscribe, leave or
/// destroy the event while it runs. Listeners of a dead owner are dropped.
template <class... Args>
class Event : public EventBase {
 public:
  using Function = std::function<void(Args...)>;

  ListenerId Subscribe(const Object* owner, Function function) {
    return Add(owner, std::make_shared<Function>(std::move(function)));
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  ListenerId Subscribe(Owner* owner, Method method) {
    return Subscribe(owner, Function([owner, method](Args... args) { (owner->*method)(args...); }));
  }

  /// A listener without an owner: it must capture only values and handles.
  ListenerId Subscribe(Function function) { return Subscribe(nullptr, std::move(function)); }

  void Raise(Args... args) const { Call(Snapshot(), args...); }

  /// The present listeners as one callback; empty when there are none.
  Function AsFunction() const {
    if (!HasListeners()) return nullptr;
    return [listeners = Snapshot()](Args... args) { Call(listeners, args...); };
  }

 private:
  static void Call(const Listeners& listeners, Args&... args) {
    if (!listeners) return;
    for (const Listener& listener : *listeners) {
      if (listener.IsLive()) (*static_cast<Function*>(listener.function.get()))(args...);
    }
  }
};

/// An event with static storage (`static inline`); it loses its listeners when a run ends.
template <class... Args>
class StaticEvent : public Event<Args...> {
 public:
  template <class... Given>
  ListenerId Subscribe(Given&&... given) {
    if (!this->Snapshot()) this->ClearAtRunEnd();
    return Event<Args...>::Subscribe(std::forward<Given>(given)...);
  }
};

}  // namespace engine
