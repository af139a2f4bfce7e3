#pragma once

#include "player/crossing/ground_ui_base.hpp"

namespace game {

/// An in-ground widget that drops and blocks reach from anywhere, like a `SceneEntity`.
template <class T>
class GroundUIEntity : public GroundUIBase {
 public:
  /// Throws when the scene holds none.
  static T& Entity() { return *entity_; }
  static bool HasEntity() { return static_cast<bool>(entity_); }

  void OnCreate() override { entity_ = static_cast<T*>(this); }

 private:
  static inline Ref<T> entity_;
};

}  // namespace game
