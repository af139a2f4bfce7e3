/*
 * Runs small looping or one-shot ghost pictures on unscaled time. Three of the components start
 * when they are enabled, while ghost1Parts waits for its owner to call ResetValue and then Action.
 * Pictures are found by child index, so the order of children matters.
 */
#include "tutorial/pages/parts/ghost_parts.hpp"

#include "core/data/common/common_data.hpp"
#include "engine/base/random.hpp"
#include "engine/render/image.hpp"

namespace game::TutorialContents {
namespace {

constexpr Color kPressedShade{0.6f, 0.6f, 0.6f, 1};

Image& FirstChildImage(const Node& node) { return node.Child(0).Require<Image>(); }

}  // namespace

void ghost0Anim::OnEnable() {
  Image& image = FirstChildImage(GetNode());
  // Hiding the ghost kills its float partway, so the image goes back to the origin before a new
  // one begins. The random delay keeps several ghosts out of step.
  image.GetNode().SetPosition({});
  const float delay = Random::Cosmetic().Float(0, 1);
  float_ = MoveYTo(image, 15, 2).Linear().Yoyo(kForever).Delayed(delay).Unscaled();
  StartRoutine(Flicker(image));
}

Routine ghost0Anim::Flicker(Ref<Image> image) {
  const auto& ghost = CommonData::Entity().GetGhostData(ghostRank);
  for (bool second = false;; second = !second) {
    image->SetSprite(second ? ghost.stageSpriteFine1 : ghost.stageSpriteFine0);
    co_await RealSeconds(Random::Cosmetic().Float(0.8f, 1.2f));
  }
}

void ghost1Parts::ResetValue() {
  // The old sequence is stopped first, or it would go on moving the ghost after the reset.
  seq_.Kill();
  Node& ghost = GetNode().Child(1);
  // The home position is recorded on the first reset, which therefore has to come before the first
  // Action moves the ghost.
  if (!ghostDefaultPos_) ghostDefaultPos_ = ghost.Position();
  FirstChildImage(GetNode()).SetSprite(sprite0).GetNode().SetScale(1);
  ghost.SetScale(1).SetPosition(*ghostDefaultPos_);
}

void ghost1Parts::Action() {
  Image& thing = FirstChildImage(GetNode());
  Node& ghost = GetNode().Child(1);
  seq_ = Sequence(*this)
             .Unscaled()
             .Append(MoveTo(ghost, thing.GetNode().Position(), 1))
             .Append(ScaleTo(ghost, 0, 0.25f))
             .Call([this, &thing] { thing.SetSprite(sprite1); })
             .Append(ScaleTo(thing, 1.1f, 0.1f).Linear().Yoyo());
}

void ghostBombExploAnim::OnEnable() {
  for (Node* particle : GetNode().Children()) {
    // The last run left the particle faded out, so scale and alpha are set again each time.
    Graphic& image = particle->SetScale(0).Require<Image>().SetAlpha(0.85f);
    Sequence(particle)
        .Unscaled()
        .Append(ScaleTo(particle, 1.3f, 0.4f))
        .Append(ScaleTo(particle, 1.1f, 0.2f).Delayed(0.1f))
        .Append(ScaleTo(particle, 0.8f, 0.35f))
        .Join(FadeTo(image, 0, 0.35f));
  }
}

void swapGhost0::OnCreate() {
  for (Node* ghost : ghostParent->Children()) {
    ghosts_.emplace_back(ghost);
    ghostLocalPosList_.push_back(ghost->Position());
  }
  ShowFirstGhostOnButton();
}

void swapGhost0::Anim() {
  // Enabling the component again during a run does nothing, so two runs never overlap.
  if (std::exchange(whileAnim_, true)) return;
  // Ghosts A, B, C become B, C, A while the list of places stays fixed, so B moves to the first
  // place and A to the last.
  std::ranges::rotate(ghosts_, ghosts_.begin() + 1);

  const Tween seq = Sequence(*this).Unscaled().Wait(1);
  seq.Append(ScaleTo(buttonImg, 0.8f, 0.15f).Linear().Yoyo())
      .Join(ColorTo(buttonImg, kPressedShade, 0.15f).Linear().Yoyo());
  for (size_t i = 0; i < ghosts_.size(); ++i)
    seq.Join(MoveTo(ghosts_[i], ghostLocalPosList_[i], 1));
  seq.Call([this] { ShowFirstGhostOnButton(); })
      .Append(ScaleTo(buttonImg->GetNode().Child(0), 0.9f, 0.1f).Linear().Yoyo())
      .OnComplete([this] {
        // The flag must be cleared before the next call, which would otherwise return at once. If
        // the node is hidden the loop ends here, and OnEnable starts it again.
        whileAnim_ = false;
        if (GetNode().IsShown()) Anim();
      });
}

void swapGhost0::ShowFirstGhostOnButton() {
  FirstChildImage(buttonImg->GetNode()).SetSprite(FirstChildImage(*ghosts_.at(0)).GetSprite());
}

}  // namespace game::TutorialContents
