#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/key.hpp"

namespace engine {

/// Makes a held key a finger on the middle of this node, so whatever hides or covers the node also
/// stops the key. Nodes that take turns on the screen may share a key. Of several held keys, the
/// one pressed last has the finger.
class KeyBinding : public Component {
 public:
  explicit KeyBinding(Key key) : keys_{key} {}
  KeyBinding(Key key, Key alternative) : keys_{key, alternative} {}

  /// Where a finger reaches a node that is bound to the key, if it can reach one.
  static std::optional<Vec2> Reach(Key key);

  /// Whether the node is bound to arrows alone: it steers for as long as it is held.
  bool Steers() const;

 protected:
  void OnCreate() override;

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
