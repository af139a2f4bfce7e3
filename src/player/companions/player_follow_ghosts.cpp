/*
 * Mirrors the ghost queue of the bag as a line of followers. The bag's events add at the back,
 * remove from the front, rotate or clear followGhosts_, and the indexes are renumbered after each
 * change that leaves ghosts in the line. Each ghost works out its own target from its index and
 * the player's facing, so a renumbered ghost glides to its new place instead of jumping.
 */
#include "player/companions/player_follow_ghosts.hpp"

#include "core/data/common/common_data.hpp"
#include "engine/base/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/companions/following.hpp"
#include "player/player_manager.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/ghost_info.hpp"

namespace game {
namespace {

constexpr float kGhostRate = 2;
// Above the 1.15 that is the most another ghost can draw, so the lead ghost keeps the quickest
// pace.
constexpr float kLeadSpeedMulti = 1.2f;

}  // namespace

void followGhost::InitSet(GhostRank rank, Node& playerTM) {
  sRenderer->SetSprite(CommonData::Entity().GetGhostData(rank).itemSprite);
  playerTM_ = playerTM;
  GetNode().SetWorldPosition(playerTM.WorldPosition());
  RandomStream& random = Random::Cosmetic();
  speedMultiDefault_ = random.Float(0.85f, 1.15f);
  // Fixed for the ghost's lifetime, so it breaks up the regular line without making the ghost
  // jitter.
  posDif_ = {random.Float(-0.05f, 0.05f), random.Float(-0.05f, 0.05f)};
}

// Ghost 2 aims 0.75 + 0.22 * 2 = 1.19 behind the player and 0.15 to one side, plus its own small
// offset.
Vec2 followGhost::TargetPos() const {
  return playerTM_->WorldPosition() + GhostOffset(ghostIndex, PlayerManager::Entity().actionDir) +
         posDif_;
}

float followGhost::speedMulti() const {
  return ghostIndex == 0 ? kLeadSpeedMulti : speedMultiDefault_;
}

// The lead's rate is 2 * 1.2 = 2.4, which at 60 frames a second covers 4% of the remaining
// distance each frame.
void followGhost::OnLateUpdate() { Trail(GetNode(), TargetPos(), kGhostRate * speedMulti()); }

// Meant to run once: a second call would create another follower for each ghost already in the
// bag.
void playerFollowGhosts::InitSet() {
  GeneralBagGhost::OnAddListener.Subscribe(this, &playerFollowGhosts::OnAddGhost);
  GeneralBagGhost::OnUseListener.Subscribe(this, &playerFollowGhosts::OnUseGhost);
  GeneralBagGhost::OnRemoveAllListener.Subscribe(this, &playerFollowGhosts::OnRemoveAllGhost);
  GeneralBagGhost::OnSwapListener.Subscribe(this, &playerFollowGhosts::OnSwapPos);
  for (int i = 0; i < GeneralBagGhost::GetSum(); ++i) CreateGhost(i);
  SetGhostIndexs();
}

// The answer changes as soon as OnUseGhost drops the front ghost, so the place of the ghost being
// used has to be asked for before that.
Vec2 playerFollowGhosts::GetUseGhostPos() const {
  return (followGhosts_.empty() ? *playerTM : followGhosts_.front()->GetNode()).WorldPosition();
}

// Removes any lag at once, while PlusGhostsPos moves the line by an offset and keeps the lag.
void playerFollowGhosts::ForceSetGhostsPos() {
  for (const Ref<followGhost>& ghost : followGhosts_)
    ghost->GetNode().SetWorldPosition(ghost->TargetPos());
}

void playerFollowGhosts::PlusGhostsPos(Vec2 offset) {
  for (const Ref<followGhost>& ghost : followGhosts_) {
    ghost->GetNode().SetWorldPosition(ghost->GetNode().WorldPosition() + offset);
  }
}

// Appends to the line, so calls must come in bag order, and SetGhostIndexs must follow to give the
// new ghost its place.
void playerFollowGhosts::CreateGhost(int index) {
  followGhost& ghost = Instantiate(ghostTemplate, GetNode());
  ghost.InitSet(GeneralBagGhost::Get(index)->rank, *playerTM);
  followGhosts_.emplace_back(ghost);
}

void playerFollowGhosts::SetGhostIndexs() {
  int index = 0;
  for (const Ref<followGhost>& ghost : followGhosts_) ghost->ghostIndex = index++;
}

void playerFollowGhosts::OnAddGhost() {
  // Relies on the bag already holding the new ghost as its last entry when the event is raised.
  CreateGhost(GeneralBagGhost::GetSum() - 1);
  SetGhostIndexs();
}

void playerFollowGhosts::OnUseGhost() {
  if (followGhosts_.empty()) return;
  // The node is destroyed first, since erasing drops the reference that leads to it.
  followGhosts_.front()->GetNode().Destroy();
  followGhosts_.erase(followGhosts_.begin());
  SetGhostIndexs();
}

void playerFollowGhosts::OnRemoveAllGhost() {
  // Clears everything under this node, so nothing but ghosts should be parented here.
  GetNode().DestroyChildren();
  followGhosts_.clear();
}

void playerFollowGhosts::OnSwapPos() {
  if (followGhosts_.empty()) return;
  // The front ghost goes to the back: 0, 1, 2 becomes 1, 2, 0. An empty list has no begin() + 1,
  // hence the check above.
  std::ranges::rotate(followGhosts_, followGhosts_.begin() + 1);
  SetGhostIndexs();
}

}  // namespace game
