#pragma once

#include "core/game.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

class CustomButton;
class OreData;

/// What the next level of the selected blessing brings and costs. Touching it opens the catalog.
class devoteOreDetail : public Component, public PointerDownHandler {
 public:
  /// The figures, and the description that the switch button shows in their place.
  Ref<Node> detail0Ob;
  Ref<Node> detail1Ob;
  Ref<CustomButton> switchButton;

  Ref<Image> oreImg;
  Ref<Label> oreNameLocStrEvent;
  Ref<Label> blessPreLvText;
  Ref<Label> blessAfterLvText;
  Ref<Label> blessTargetText;
  Ref<Label> intervalLocStrEvent;
  Ref<Label> targetShortText;
  Ref<Label> preShortValText;
  Ref<Label> afterShortValText;
  Ref<Label> requiredCountText;
  Ref<Label> bagCountText;
  Ref<Label> blessEffectText;

  void InitSet();
  void SetActive(const OreData* oreData);
  void UpdateDisplay(const OreData* oreData);
  void SetDeactive() { GetNode().SetActive(false); }

  void OnPointerDown(const PointerEvent& event) override;

 private:
  const OreData* setOreData_ = nullptr;
  TextMaterial shortValTextNormalMat_;
};

}  // namespace game
