/*
 * Keeps a shared list of the bindings and searches it for a key, asking the pointer's own ray cast
 * whether a finger could touch the bound node.
 */
#include "engine/ui/key_binding.hpp"

#include <algorithm>

#include "engine/base/run.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {
namespace {

RunStatic<std::vector<Ref<KeyBinding>>> bindings;

}  // namespace

void KeyBinding::OnCreate() {
  std::erase(*bindings, Ref<KeyBinding>());
  bindings->emplace_back(this);
}

bool KeyBinding::Steers() const {
  return std::ranges::all_of(keys_, [](Key key) {
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
  });
}

std::optional<Vec2> KeyBinding::Reach(Key key) {
  for (const auto& binding : *bindings) {
    if (!binding || !binding->IsLive() || std::ranges::count(binding->keys_, key) == 0) continue;
    const Vec2 middle = Screen::RectOf(binding->GetNode()).Centre();
    const Node* hit = Pointer::HitAt(middle);
    // A child of the node may be the front-most hit. A cover in front, or a middle that is off the
    // screen, sends the search on to the next binding.
    if (hit && hit->IsWithin(binding->GetNode()) && Screen::Bounds().Contains(middle))
      return middle;
  }
  return std::nullopt;
}

}  // namespace engine
