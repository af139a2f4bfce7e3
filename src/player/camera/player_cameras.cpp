/*
 * Picks the driving camera by priority and keeps the camera sizes up to date. The surface cameras
 * take a size derived from the screen height alone, the ground camera adds tenths of a cell for
 * equipment and totems, and the zoom camera is scaled from the ground camera. Crossing into the
 * ground resets the bonuses and subscribes to the energy and light-up events; their handlers
 * change bonusGroundCamSize first and then call SetGroundCamSize to apply it.
 */
#include "player/camera/player_cameras.hpp"

#include "core/data/totem/totem_data.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "ground/light/shadow.hpp"
#include "player/crossing/player_ground_in_out_checker.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/player_equip_info.hpp"
#include "player/stats/totem_data_ext.hpp"

namespace game {
namespace {

constexpr int kDrivingPriority = 11;
constexpr int kIdlePriority = 10;
/// In cells a second.
constexpr float kResizeSpeed = 2;

const TotemData* ZoomTotem() { return TotemDataList::Entity().zoomTotem; }
const TotemData* HawkEyeTotem() { return TotemDataList::Entity().hawkEyeTotem; }

// Only full units count: 125 energy gives 125 / 60 = 2 steps, so with a bless value of 0 and an
// active count of 1 the bonus is 15 * 2 = 30 tenths, or 3 cells.
int GetZoomTotemBonus(int energy) {
  const int steps = energy / playerCameras::BatteryBonusUnit;
  const int perStep = playerCameras::BonusPerUnit + TotemDataExt::BlessValue(ZoomTotem());
  return perStep * steps * TotemDataExt::ActiveCount(ZoomTotem());
}

}  // namespace

void playerCameras::OnCreate() {
  SceneEntity::OnCreate();
  // Must be read before FitToScreen first overwrites this size, or the screen factor would be
  // applied on top of itself.
  baseCamSize_ = GetCam(CamMode::Field).size;
  SetMode(CamMode::Field);
}

void playerCameras::OnFirstFrame() {
  FitToScreen();
  Screen::Resized.Subscribe(this, &playerCameras::FitToScreen);
  playerGroundInOutChecker::OnPlayerInOutGroundListener.Subscribe(
      this, [this](bool inGround) { inGround ? EnterGround() : ExitGround(); });
}

Camera& playerCameras::GetCam(CamMode mode) const { return *vcams[static_cast<size_t>(mode)]; }

void playerCameras::SetMode(CamMode mode) {
  for (const Ref<Camera>& camera : vcams) camera->priority = kIdlePriority;
  GetCam(mode).priority = kDrivingPriority;
}

// A taller screen shows more rows and the same columns.
float playerCameras::DefaultCamSize() const {
  return baseCamSize_ * std::max(1.f, Screen::Height() / Screen::kMinHeight);
}

void playerCameras::FitToScreen() {
  for (const CamMode mode : {CamMode::Field, CamMode::Menu, CamMode::Goal, CamMode::RuinGoal}) {
    GetCam(mode).size = DefaultCamSize();
  }
  // On the surface the ground and zoom cameras may keep an outdated size, because EnterGround sets
  // both.
  if (playerGroundInOutChecker::Entity().inGround) SetGroundCamSize(false);
}

void playerCameras::SetGroundCamSize(bool anim) {
  // A tween that is still running would go on writing sizes on the way to its old end.
  setGroundCamTween_.Kill();
  const int tenths = playerEquipInfo::Current().CamSizePlus + bonusGroundCamSize;
  const float end = DefaultCamSize() + static_cast<float>(tenths) * 0.1f;
  if (!anim) return ApplyGroundSize(end);
  // Going by speed, 15 more tenths take 1.5 / 2 = 0.75 seconds. The end is fixed at the start, so
  // completion works the size out once more from the values of that moment.
  setGroundCamTween_ = ValueTo(*this, GetCam(CamMode::Ground).size, end, kResizeSpeed,
                               [this](float size) { ApplyGroundSize(size); })
                           .BySpeed()
                           .Linear()
                           .OnComplete([this] { SetGroundCamSize(false); });
}

void playerCameras::ApplyGroundSize(float size) const {
  GetCam(CamMode::Ground).size = size;
  GetCam(CamMode::Zoom).size = GetZoomCamSize(size);
}

void playerCameras::EnterGround() {
  // These two are reset together: SetEnergyBonus adds the difference from currentEnergyBonus_, so
  // a leftover from the last run would be subtracted from the new total.
  bonusGroundCamSize = 0;
  currentEnergyBonus_ = 0;
  if (TotemDataExt::EffectActive(ZoomTotem())) {
    groundBatteryUI::OnChangeEnergyListener.Subscribe(this, &playerCameras::OnChangeEnergy);
    SetEnergyBonus(GetZoomTotemBonus(groundBatteryUI->CurrentEnergy()));
  }
  if (TotemDataExt::EffectActive(HawkEyeTotem())) {
    lightUpCount_ = 0;
    lightUpBonusCount_ = 0;
    shadow::OnLightUpListener.Subscribe(this, &playerCameras::OnLightUpBlock);
  }
  SetGroundCamSize(false);
}

void playerCameras::ExitGround() {
  groundBatteryUI::OnChangeEnergyListener.Unsubscribe(this);
  shadow::OnLightUpListener.Unsubscribe(this);
}

void playerCameras::OnChangeEnergy(int current, int /*max*/) {
  const int bonus = GetZoomTotemBonus(current);
  // Energy changes within one unit stop here, which keeps the text, the particles and the tween
  // from restarting each time.
  if (bonus == currentEnergyBonus_) return;
  SetEnergyBonus(bonus);
  SetGroundCamSize(true);
}

void playerCameras::SetEnergyBonus(int bonus) {
  // Swaps the old energy share for the new one and leaves the hawk-eye share alone: going from 30
  // to 15 adds -15.
  bonusGroundCamSize += bonus - std::exchange(currentEnergyBonus_, bonus);
  totemEffectDisplay::PlayText(ZoomTotem(), true);
  TotemDataExt::PlayBlessParticles(ZoomTotem());
}

void playerCameras::OnLightUpBlock() {
  // The limit is tested first, so counting stops after the fifth bonus. With a bless value of 0
  // and an active count of 1, each 200 blocks add 5 tenths, at most 2.5 cells a run.
  if (lightUpBonusCount_ >= LightUpBonusLimit || ++lightUpCount_ < RequiredLightUpCount) return;
  lightUpCount_ = 0;
  ++lightUpBonusCount_;
  const TotemData* totem = HawkEyeTotem();
  bonusGroundCamSize +=
      (UpSizePerHawkBonus + TotemDataExt::BlessValue(totem)) * TotemDataExt::ActiveCount(totem);
  TotemDataExt::PlayBlessParticles(totem);
  SetGroundCamSize(true);
  totemEffectDisplay::PlayText(totem, true);
}

}  // namespace game
