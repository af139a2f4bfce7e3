/*
 * Plays the first-launch opening, and does nothing once the start tutorial has been played or is
 * skipped. The first frame shrinks the waiting parts to nothing and lifts the figure out of view;
 * a routine then starts the tutorial, drops the figure and grows the parts back.
 */
#include "player/opening/opening_anim.hpp"

#include "core/sound/sound_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "player/camera/player_cameras.hpp"
#include "player/input/player_arrow_input.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr float kFallHeight = 10;

}  // namespace

void OpeningAnim::OnFirstFrame() {
  if (TutorialManager::TutorialPlayed(TutorialName::Start) ||
      TutorialManager::Entity().skipTutorial)
    return;
  for (const Ref<Node>& part : startDisableTms) part->SetScale(0);
  // A taller screen sees higher, and must not show the figure waiting in the sky.
  const Camera& camera = playerCameras::Entity().GetCam(playerCameras::CamMode::Field);
  // With a focus at 0.5 and a size of 8 the top is 8.5, so the fall starts at 10; a size of 12
  // gives 12.5 and a start at 13.5.
  const float viewTop = camera.Focus().y + playerCameras::Entity().DefaultCamSize();
  playerModel->SetWorldPosition({0, std::max(kFallHeight, viewTop + 1)});
  StartRoutine(Anim());
  playerArrowInput->LimitStartMove();
}

Routine OpeningAnim::Anim() {
  co_await Seconds(0.5f);
  TutorialManager::PlayTutorial(TutorialName::Start, 1);
  co_await Seconds(1.5f);
  SoundManager::PlayOneShot(windSound);
  co_await Seconds(1);

  // Not awaited, so the spin runs during the fall: two turns of 0.65 s end after 1.3 s, before the
  // landing at 1.5 s.
  SpinTo(playerModel, 360, 0.65f).Linear().Loops(2);
  co_await WorldMoveYTo(playerModel, 0, 1.5f).Linear();

  SoundManager::PlayOneShot(landingSound);
  landingParticle->Play();
  for (const Ref<Node>& part : startDisableTms) ScaleTo(part, 1, 0.35f).Eased(Ease::OutBack);
  const Camera& camera = playerCameras::Entity().GetCam(playerCameras::CamMode::Field);
  co_await MoveYTo(camera, -0.3f, 0.25f).Relative().Yoyo();
}

}  // namespace game
