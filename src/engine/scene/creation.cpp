/*
 * Collects added components in one shared list and runs their creation hooks when the Creation
 * around them ends. Nested ones share the list, and each handles just the entries from its first_
 * on.
 */
#include "engine/scene/creation.hpp"

#include "engine/base/log.hpp"
#include "engine/base/run.hpp"

namespace engine {
namespace {

struct Nursery {
  std::vector<Ref<Component>> waiting;
  int depth = 0;
};

RunStatic<Nursery> nursery;

}  // namespace

Creation::Creation() : first_(nursery->waiting.size()) { ++nursery->depth; }

Creation::~Creation() {
  auto& waiting = nursery->waiting;
  const std::vector<Ref<Component>> born(waiting.begin() + first_, waiting.end());
  waiting.resize(first_);
  const int outerDepth = nursery->depth - 1;

  // Half-built components of a builder that threw are left uncreated.
  if (std::uncaught_exceptions() == 0) {
    // At depth 0 a component added inside a hook gets a Creation of its own in Announce and is
    // created at once, instead of waiting for an outer builder.
    nursery->depth = 0;
    for (const auto& component : born) {
      Guarded([&] { component->OnCreate(); });
      component->created_ = true;
    }
    for (const auto& component : born) component->SyncLive();
  }
  nursery->depth = outerDepth;
}

void Creation::Announce(Component& component) {
  if (nursery->depth > 0) {
    nursery->waiting.emplace_back(component);
    return;
  }
  const Creation creation;
  nursery->waiting.emplace_back(component);
}

}  // namespace engine
