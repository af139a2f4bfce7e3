/*
 * Keeps the listeners in a list that is never changed in place. Each change fills a fresh copy and
 * swaps it in, so a snapshot that is being called stays whole.
 */
#include "engine/base/event.hpp"

#include <algorithm>

#include "engine/base/run.hpp"

namespace engine {

void EventBase::Unsubscribe(const Object* owner) {
  if (!listeners_) return;
  // The copy leaves out listeners whose owner has died, so every change also prunes the list.
  auto kept = LiveCopy();
  std::erase_if(*kept, [&](const Listener& listener) { return listener.owner == owner->Id(); });
  listeners_ = std::move(kept);
}

void EventBase::Unsubscribe(ListenerId id) {
  if (!listeners_) return;
  auto kept = LiveCopy();
  std::erase_if(*kept, [&](const Listener& listener) { return listener.id == id; });
  listeners_ = std::move(kept);
}

bool EventBase::HasListeners() const {
  return listeners_ && std::ranges::any_of(*listeners_, &Listener::IsLive);
}

ListenerId EventBase::Add(const Object* owner, std::shared_ptr<void> function) {
  static uint32_t lastId = 0;
  // The first id is 1, as 0 is `ListenerId::None`.
  const ListenerId id{++lastId};
  auto grown = LiveCopy();
  grown->push_back({id, owner ? owner->Id() : ObjectId{}, std::move(function)});
  listeners_ = std::move(grown);
  return id;
}

void EventBase::ClearAtRunEnd() {
  // The callback holds `this`, so the event must still exist when the run ends.
  AtRunEnd([this] { Clear(); });
}

std::shared_ptr<std::vector<EventBase::Listener>> EventBase::LiveCopy() const {
  auto copy = std::make_shared<std::vector<Listener>>();
  if (listeners_) std::ranges::copy_if(*listeners_, std::back_inserter(*copy), &Listener::IsLive);
  return copy;
}

}  // namespace engine
