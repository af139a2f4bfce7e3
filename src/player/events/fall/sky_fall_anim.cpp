/*
 * Runs the fall home as one routine: drop out of the ground, jump unseen to the sky, wait there,
 * then land in the street. PlayAnim hides the controls and darkens the sky first; FallAnim gives
 * the controls back at the end. The stages depend on their order, because DropOut starts the spin,
 * the wind and the goal camera that Land later stops or moves back. Tweens without co_await run
 * alongside the next steps, so their durations have to add up.
 */
#include "player/events/fall/sky_fall_anim.hpp"

#include "core/sound/sound_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/camera/player_cameras.hpp"
#include "player/companions/player_follow_ghosts.hpp"
#include "player/companions/player_pet_haniwas.hpp"
#include "player/events/fall/sky_fall_ore_tree.hpp"
#include "player/looks/player_model.hpp"
#include "player/player_manager.hpp"

namespace game {
namespace {

using CamMode = playerCameras::CamMode;

constexpr auto kColorPropName = "_ColorTop";
constexpr float kSinkDepth = 0.6f;
constexpr float kSinkTime = 0.6f;
constexpr float kSpinTime = 0.65f;
constexpr float kUnderGroundY = -1010;
constexpr float kDropTime = 1.5f;
constexpr Vec2 kSkyPlace{0, 23};
constexpr float kDawnDelay = 0.6f;
constexpr float kDawnTime = 1.3f;
constexpr float kDescentTime = 3.2f;
/// How far above the hanging player the camera looks, to keep them in sight under a window.
constexpr float kHangingLook = 3.6f;

Node& Player() { return PlayerManager::Entity().GetNode(); }
Node& GoalCamera() { return playerCameras::Entity().GetCam(CamMode::Goal).GetNode(); }

}  // namespace

void skyFallAnim::PlayAnim(WhileFallMethod whileFallMethod0, WhileFallMethod whileFallMethod1) {
  controls.TakeAway();
  // The day's colour has to be read before SetDaylight overwrites it in the material. It is what
  // EnterSky brings back, so a new fall may start only once the daylight has returned.
  skyColor_ = skySRenderer->GetMaterial().GetColor(kColorPropName);
  skyDecor->SetActive(true);
  SetDaylight(0);
  StartRoutine(FallAnim(std::move(whileFallMethod0), std::move(whileFallMethod1)));
}

Routine skyFallAnim::FallAnim(WhileFallMethod whileFallMethod0, WhileFallMethod whileFallMethod1) {
  if (whileFallMethod0) co_await whileFallMethod0();
  co_await DropOut();
  co_await EnterSky();
  if (whileFallMethod1) co_await whileFallMethod1();
  co_await Land();
  skyDecor->SetActive(false);
  controls.GiveBack();
  // The model is already there: kSkyPlace has an x of 0 and the descent ends at a y of 0. Nothing
  // is awaited between giving the controls back and this warp, so both happen in one go.
  PlayerManager::Entity().WarpPlayer({0, 0});
  skyFallOreTreeAnimManager->EndFall();
}

Routine skyFallAnim::DropOut() {
  co_await WorldMoveYTo(Player(), -kSinkDepth, kSinkTime).Relative().Linear();
  SoundManager::PlayOneShot(startFallSound);
  playerModel->SetActionDir(Direction::Left);
  // The handle is kept because this tween has no end of its own; Land kills it.
  spin_ = SpinTo(playerModel, 360, kSpinTime).Linear().Loops(kForever);
  windParticle->Play();
  starParticle->Play();
  playerCameras::Entity().SetMode(CamMode::Goal);
  co_await WorldMoveYTo(Player(), kUnderGroundY, kDropTime);
}

Routine skyFallAnim::EnterSky() {
  // Measured before the player moves, or it would be zero. From (3, -1010) it is (-3, 1033), and
  // the pets and ghosts are shifted by the same amount to keep their places around the player.
  const Vec2 jump = kSkyPlace - Player().WorldPosition();
  Player().SetWorldPosition(kSkyPlace);
  playerPetHaniwas::Entity().PlusHaniwasPos(jump);
  playerFollowGhosts::Entity().PlusGhostsPos(jump);
  starParticle->Stop();
  // Lasts as long as the dawn with its delay, 0.6 + 1.3 = 1.9 seconds, so the view settles as the
  // day is complete.
  MoveYTo(GoalCamera(), kHangingLook, kDawnDelay + kDawnTime).Eased(Ease::InOutSine);
  co_await ValueTo(*this, 0, 1, kDawnTime, [this](float share) { SetDaylight(share); })
      .Delayed(kDawnDelay)
      .OnStart([this] { cloudParticle->Play(); });
  // A share of 1 takes the stored colour itself instead of a blended one.
  SetDaylight(1);
}

Routine skyFallAnim::Land() {
  skyFallOreTreeAnimManager->StartFall();
  SoundManager::PlayOneShot(windSound);
  windParticle->Stop();
  cloudParticle->Stop();
  WorldMoveYTo(Player(), 0, kDescentTime).Linear();
  // Back to where the street's camera looks, so that the view stays put when that takes over.
  const float streetLook = playerCameras::Entity().GetCam(CamMode::Field).GetNode().Position().y;
  MoveYTo(GoalCamera(), streetLook, kDescentTime - kSpinTime).Eased(Ease::InOutSine);
  // The descent takes 3.2 seconds. This wait covers 2.55 of them, and the last 0.65 are left for
  // the spin to finish.
  co_await Seconds(kDescentTime - kSpinTime);
  // Stops the spin at the end of a turn, so the model does not snap upright from an odd angle. A
  // turn lasts kSpinTime, so one ends within the wait below, before the landing.
  spin_.OnLoop([this] {
    spin_.Kill();
    playerModel->GetNode().SetRotation(0);
  });
  co_await Seconds(kSpinTime);

  SoundManager::PlayOneShot(landingSound);
  landingParticle->Play();
  // A short dip of 0.3 and back, as the jolt of the landing.
  co_await MoveYTo(GoalCamera(), -0.3f, 0.25f).Relative().Yoyo();
  co_await Seconds(0.7f);
}

void skyFallAnim::SetDaylight(float share) const {
  const Color color = share >= 1 ? skyColor_ : Lerp(View::Background(), skyColor_, share);
  skySRenderer->GetMaterial().SetColor(kColorPropName, color);
  highSkySRenderer->SetColor(color);
  // Every child needs a SpriteRenderer of its own, since Require is called on each.
  for (const Node* decor : skyDecor->Children()) decor->Require<SpriteRenderer>().SetAlpha(share);
}

}  // namespace game
