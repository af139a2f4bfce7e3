#pragma once

#include "core/scene/object_pool.hpp"
#include "core/scene/scene_entity.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"

namespace game {

class groundCoinUI;
struct RunBag;

/// One picture that rises over the player and fades.
class digResultAnimOb final : public Component, public IObjectPoolElement {
 public:
  void InitSet() override;
  void SetAnim(const Sprite& sprite, float scale);

  Ref<SpriteRenderer> sRenderer;
};

/// Banks the run's bag and coins when the player surfaces, and shows what came home.
class playerGetDigResult final : public SceneEntity<playerGetDigResult> {
 public:
  /// Call after the widgets' exit steps.
  void GetItemsWhenOut();
  /// The banking alone; returns what was in the bag.
  Haul SendItemsToBag();
  /// The showing alone. Broken ruin coins are not shown.
  Routine GetAnim(Haul haul);

  /// What a save must keep of the run in progress: nothing once the run has been banked.
  RunBag ReadRunBag() const;
  /// Shows a run that was cut off and has been credited at start-up.
  void ShowCredited(const RunBag& bag);

  void OnCreate() override;

  Ref<game::groundCoinUI> groundCoinUI;
  Ref<game::groundBagUI> groundBagUI;
  AudioClip coinSound;
  AudioClip itemSound;
  Ref<Label> coinText;
  Ref<Node> itemObParent;
  Template<digResultAnimOb> popUpTemplate;
  /// Seconds between two pop-ups.
  float waitTime = 0.1f;

 private:
  void ShowCoinTotal(int coins);

  ObjectPool<digResultAnimOb> objectPool_;
  Tween coinTween_;
};

}  // namespace game
