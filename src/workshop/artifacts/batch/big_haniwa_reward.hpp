#pragma once

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/ui/scroll_view.hpp"
#include "workshop/artifacts/batch/big_inspect_slots.hpp"

namespace game {

class buildingMenu_ArtifactOpen;
class ManualLayoutBase;

/// The window that identifies a batch and then lists, row by row, all that it gave.
class bigHaniwaReward final : public Component {
 public:
  Ref<game::artifactCreator> artifactCreator;
  Template<BigHaniwaInspectSlot<HaniwaPtr>> bigInspectSlot_Haniwa;
  Template<BigHaniwaInspectSlot<TotemAnimInfo>> bigInspectSlot_Totem;
  Template<BigHaniwaInspectSlot<TotemAnimInfo>> bigInspectSlot_UnlockTotem;
  Template<BigHaniwaInspectSlot<int>> bigInspectSlot_RuinCoin;
  /// The rows are its node's children.
  Ref<ManualLayoutBase> listLayout;
  Ref<ScrollView> scrollRect;
  /// Lies over the list and keeps it from being scrolled while it fills.
  Ref<Node> scrollBlocker;
  AudioClip openWindowSound;
  AudioClip getSoundNormal;
  AudioClip getSoundBig;
  AudioClip getSoundRuinCoin;

  void InitSet(buildingMenu_ArtifactOpen& menu);
  void ResetWindow();
  void OpenReward(ItemList<ArtifactInfo> batch);

 private:
  Routine GetAnim(ItemList<ArtifactInfo> batch);
  template <class Item>
  Routine AnimSlots(Template<BigHaniwaInspectSlot<Item>> slotTemplate, std::vector<Item> items,
                    AudioClip sound);
  void BringBackButton();

  Ref<buildingMenu_ArtifactOpen> menu_;
};

}  // namespace game
