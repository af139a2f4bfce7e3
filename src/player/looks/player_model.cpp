/*
 * Turns calls about facing, walking and digging into poses and animations of the figure that
 * targetInfo_ points at. EndMove and EndDig only start a routine that brings the rest pose later,
 * and a new StartMove or StartDig stops it first.
 */
#include "player/looks/player_model.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/animator/animator.hpp"

namespace game {

void playerModel::SetActionDir(Direction dir) {
  // Must come before targetInfo_ changes, or the figure being left would keep its lean and its
  // running gimlo until it is next shown.
  Rest(*targetInfo_);
  facing_ = dir;
  const bool sideways = DirectionExt::IsHorizontal(dir);
  targetInfo_ = sideways ? &horizontalInfo : &verticalInfo;
  horizontalInfo.baseOb->SetActive(sideways).SetTurn({0, dir == Direction::Right ? 180 : 0});
  verticalInfo.baseOb->SetActive(!sideways);

  const Pose& pose = CurrentPose();
  targetInfo_->bodyAnimator->Play(pose.idle);
  Node& blade = targetInfo_->gimloSRenderer->SetSortingOrder(pose.gimloOrder).GetNode();
  blade.Child(0).Require<SpriteRenderer>().SetSortingOrder(pose.gimloOrder + 1);
  blade.Parent()->SetPosition(pose.hand).SetRotation(pose.handAngle);
}

void playerModel::StartMove(float speed) {
  endMoveCor_.Stop();
  Animator& animator = *targetInfo_->bodyAnimator;
  animator.speed = speed;
  // The speed is updated even in mid-walk, but the state is not played again, which would restart
  // the stride.
  if (!animator.IsIn(CurrentPose().walk)) animator.Play(CurrentPose().walk);
}

void playerModel::EndMove() {
  endMoveCor_.Stop();
  endMoveCor_ = StartRoutine(StopWalking());
}

// A frame later, so that a held arrow does not restart the stride at every cell.
Routine playerModel::StopWalking() {
  co_await NextFrame();
  targetInfo_->bodyAnimator->speed = 1;
  targetInfo_->bodyAnimator->Play(CurrentPose().idle);
}

void playerModel::SetDigSpeed(float speed) { targetInfo_->gimloAnimator->speed = speed; }

void playerModel::StartDig() {
  targetInfo_->endDigCor.Stop();
  targetInfo_->gimloAnimator->SetEnabled(true);
  targetInfo_->bodyTM->SetPosition(CurrentPose().lean);
}

void playerModel::EndDig() {
  targetInfo_->endDigCor.Stop();
  targetInfo_->endDigCor = StartRoutine(StopDigging(targetInfo_));
}

// Takes the figure as an argument because the player may turn during the two frames, which moves
// targetInfo_ to the other one.
Routine playerModel::StopDigging(ModelInfos* info) {
  co_await NextFrame();
  co_await NextFrame();
  Rest(*info);
}

void playerModel::Rest(const ModelInfos& info) const {
  // The animator goes off first, since it drives the same sprite and position that are reset
  // below.
  info.gimloAnimator->SetEnabled(false);
  info.gimloSRenderer->SetSprite(gimloSprite);
  info.gimloSRenderer->GetNode().SetPosition({0, 0});
  info.bodyTM->SetPosition({0, 0});
}

}  // namespace game
