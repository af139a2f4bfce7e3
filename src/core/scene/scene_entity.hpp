#pragma once

#include "core/game.hpp"

namespace game {

/// The base of a component that exists once and is reached from anywhere; the one created last
/// wins. A class that overrides `OnCreate` calls this one's too.
template <class T>
class SceneEntity : public Component {
 public:
  /// Throws when the scene holds none.
  static T& Entity() { return *entity_; }
  static bool HasEntity() { return static_cast<bool>(entity_); }

 protected:
  void OnCreate() override { entity_ = static_cast<T*>(this); }

 private:
  // Dies with the scene, so it needs no reset between runs.
  static inline Ref<T> entity_;
};

}  // namespace game
