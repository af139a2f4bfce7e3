#pragma once

#include <array>

#include "engine/audio/audio_clip.hpp"
#include "menu/framework/building_menu_sub_window.hpp"
#include "workshop/haniwa/fusion/haniwa_fusion.hpp"

namespace game {

class CustomButton;
class enhanceHaniwaMenu;
class HaniwaDataBase;
class HaniwaView;

/// Plays a fusion that has already been saved: the materials fly into the target one by one.
class enhanceHaniwaAnimWindow final : public BuildingMenuSubWindow {
 public:
  struct StatsTextInfo {
    Ref<Label> nameLocStrEvent;
    Ref<Label> valueText;
    Ref<Label> enhanceText;
  };

  Ref<game::enhanceHaniwaMenu> enhanceHaniwaMenu;
  Ref<CustomButton> closeButton;
  /// The target rests at the origin of the materials' parent.
  Ref<HaniwaView> targetRTM;
  std::array<Ref<HaniwaView>, HaniwaFusion::kMaterialCount> matRTMs;
  Ref<Label> lvText;
  Ref<Label> plusLvText;
  Ref<Label> enhanceLvText;
  /// The head's, then the body's.
  std::array<StatsTextInfo, 2> statsTextInfos;
  AudioClip openSound;
  AudioClip appearSound;
  AudioClip combineSound;
  AudioClip completeSound;

  void InitSet() override;
  /// `before` is the fusion with a copy of the target, which keeps its old level.
  void Open(HaniwaFusion before);
  void Close();

 private:
  const HaniwaDataBase& PartOf(size_t row) const;
  /// Shows the target with `added` levels in its values, and `pending` more beside them.
  void ShowLevels(int added, int pending);
  Routine Anim();

  HaniwaFusion before_;
  std::array<Vec2, HaniwaFusion::kMaterialCount> matDefaultPosList_{};
};

}  // namespace game
