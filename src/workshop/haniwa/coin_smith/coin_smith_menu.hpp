#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "workshop/haniwa/haniwa_screens.hpp"

namespace game {

class coinSmithHaniwaAction;
class coinSmithHaniwaEnchaList;
class coinSmithHaniwaTarget;
class EnchantData;

/// The screen on which ruin coins buy a haniwa another bonus enchant.
class coinSmithHaniwaMenu final : public HaniwaMenuMain {
 public:
  Ref<Node> tapArea;
  Ref<game::coinSmithHaniwaTarget> coinSmithHaniwaTarget;
  Ref<game::coinSmithHaniwaEnchaList> coinSmithHaniwaEnchaList;
  Ref<game::coinSmithHaniwaAction> coinSmithHaniwaAction;
  /// The bonus enchant, which shuffles during a change.
  Ref<Label> enchaText;
  AudioClip coinSound;
  AudioClip selectSound;
  AudioClip actionSound;

  void InitSet() override;
  void OpenMenu() override;

  /// Null for none.
  const HaniwaPtr& targetHaniwaInfo() const { return targetHaniwaInfo_; }
  void SetTargetHaniwa(HaniwaPtr haniwa);
  void DoAction();

 private:
  /// Reveals a change that has already been saved.
  Routine ActionAnim(std::vector<const EnchantData*> candidates);
  void ShowEnchant(const EnchantData* enchant);

  HaniwaPtr targetHaniwaInfo_;
};

/// Lists the haniwa that have a bonus enchant.
class coinSmithHaniwaSubMenu final : public HaniwaMenuSub {
 public:
  LocString selectLocString;

  void OpenMenu() override;
  void CloseMenu() override;

 protected:
  Condition GetInListConditions() const override;
  void SlotSelected() override { ShowDecideButton(true, selectLocString); }
  void SlotUnselected() override { ShowDecideButton(false, selectLocString); }
  void OnClickDecide() override;
};

}  // namespace game
