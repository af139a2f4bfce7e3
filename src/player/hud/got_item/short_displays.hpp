#pragma once

#include "core/scene/object_pool.hpp"
#include "core/scene/scene_entity.hpp"

// What shows a found amulet or ore tree case when the player has chosen to skip its window.

namespace game {

class AmuletInfo;

/// A pop-up that appears over the player, wobbles and goes.
class ShortDisplayElement : public Component, public IObjectPoolElement {
 public:
  void InitSet() override {}

 protected:
  void PopUp();

 private:
  Routine Anim();
};

class getAmuletShortDisplayElement final : public ShortDisplayElement {
 public:
  void PlayAnim(const AmuletInfo& amulet);

  Ref<SpriteRenderer> amuSRen;
};

class getVesselShortDisplayElement final : public ShortDisplayElement {
 public:
  void PlayAnim() { PopUp(); }
};

/// Any number of pop-ups may play at once.
template <class Element>
class ShortDisplay final : public SceneEntity<ShortDisplay<Element>> {
 public:
  void PlayAnim(const auto&... item) { objectPool_.GetEntity().PlayAnim(item...); }

  void OnCreate() override {
    SceneEntity<ShortDisplay>::OnCreate();
    objectPool_ = {elementTemplate, this->GetNode()};
  }

  Template<Element> elementTemplate;

 private:
  ObjectPool<Element> objectPool_;
};

using getAmuletShortDisplay = ShortDisplay<getAmuletShortDisplayElement>;
using getVesselShortDisplay = ShortDisplay<getVesselShortDisplayElement>;

}  // namespace game
