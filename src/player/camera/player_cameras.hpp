#pragma once

#include <array>

#include "core/scene/scene_entity.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
class Camera;
}

namespace game {

class groundBatteryUI;

/// Chooses the camera that drives the view, keeps the cameras fitted to the screen, and widens the
/// view in the ground for the equipment and for the zoom and hawk-eye totems.
class playerCameras : public SceneEntity<playerCameras> {
 public:
  enum class CamMode { Field, Menu, Ground, Zoom, Goal, RuinGoal };

  static constexpr int BatteryBonusUnit = 60;
  static constexpr int BonusPerUnit = 15;
  static constexpr int RequiredLightUpCount = 200;
  static constexpr int LightUpBonusLimit = 5;
  static constexpr int UpSizePerHawkBonus = 5;

  /// By `CamMode`. The size that `Field` is built with is the one for a 16:9 screen.
  std::array<Ref<Camera>, 6> vcams;
  Ref<game::groundBatteryUI> groundBatteryUI;

  /// What totems have added to the ground camera's size in this run, in tenths of a cell.
  int bonusGroundCamSize = 0;

  void SetMode(CamMode mode);
  Camera& GetCam(CamMode mode) const;
  /// Half the height of the surface view on this screen.
  float DefaultCamSize() const;
  /// Applies a changed bonus.
  void SetGroundCamSize(bool anim);
  static float GetZoomCamSize(float base) { return base * 1.8f; }

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void FitToScreen();
  void EnterGround();
  void ExitGround();
  void OnChangeEnergy(int current, int max);
  void OnLightUpBlock();
  void SetEnergyBonus(int bonus);
  void ApplyGroundSize(float size) const;

  float baseCamSize_ = 0;
  int currentEnergyBonus_ = 0;
  int lightUpCount_ = 0;
  int lightUpBonusCount_ = 0;
  Tween setGroundCamTween_;
};

}  // namespace game
