#pragma once

#include "core/game.hpp"

namespace game {

class gimloMakerStage;
class smithGimloOreBag;

/// Keeps from a beginner what the tutorials have not yet explained, and points the way through the
/// first gimlo.
class tutorialInfoLimit final : public Component {
 public:
  Ref<Node> atkDisplayOb;
  Ref<Node> swithBagInfoOb;
  Ref<Node> oreSlotOrderButtonOb;
  Ref<game::smithGimloOreBag> smithGimloOreBag;
  Ref<Node> dragFinger;
  Ref<Node> tapFinger;
  Ref<game::gimloMakerStage> gimloMakerStage;

  void SetLimit();

 protected:
  void OnCreate() override;

 private:
  void OnSetOre();
};

}  // namespace game
