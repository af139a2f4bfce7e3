/*
 * Lays out the names on show every frame, the oldest at the bottom. A name joins whenever its node
 * is enabled and drops out once it is hidden or gone.
 */
#include "player/looks/name_stack.hpp"

#include <algorithm>
#include <limits>

#include "engine/time/clock.hpp"

namespace game {
namespace {

/// In cells a second.
constexpr float kSinkSpeed = 3;

class StackedName final : public Component {
  void OnEnable() override { NameStack::Entity().Join(GetNode()); }
};

}  // namespace

Node& NameStack::AddName(Node& parent, std::string name) {
  Node& node = parent.AddChild("holder").AddChild(std::move(name)).SetActive(false);
  node.Add<StackedName>();
  return node;
}

void NameStack::Join(Node& name) {
  // A name that is shown again gives up its old place and goes on top.
  std::erase_if(lines_, [&](const Line& line) { return line.name.Get() == &name; });
  lines_.push_back({name});
}

void NameStack::OnLateUpdate() {
  std::erase_if(lines_, [](const Line& line) { return !line.name || !line.name->IsShown(); });
  float lowestFree = std::numeric_limits<float>::lowest();
  for (Line& line : lines_) {
    Node& holder = *line.name->Parent();
    const float ownHeight = holder.Parent()->Position().y + line.name->Position().y;
    // Rises at once but sinks gradually. With own heights of 1.5 and 1.6, the second name needs a
    // lift of 1.5 + 0.4 - 1.6 = 0.3.
    line.lift = std::max({0.f, line.lift - kSinkSpeed * Clock::Delta(), lowestFree - ownHeight});
    holder.SetPosition({0, line.lift});
    lowestFree = ownHeight + line.lift + lineHeight;
  }
}

}  // namespace game
