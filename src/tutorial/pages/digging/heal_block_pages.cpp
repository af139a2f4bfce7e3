/*
 * Plays two loops in which random particles fly into a block, fill it and then let it refill a
 * health bar. Each page's CreateSeq queues its own lead-in on `seq`, then AddParticles, a wait and
 * AddHealing, in that order. SpawnParticle runs later, from the sequence, and asks the page's
 * DrawParticleStart where to begin.
 */
#include "tutorial/pages/digging/heal_block_pages.hpp"

#include "engine/base/random.hpp"
#include "engine/render/image.hpp"

namespace game::TutorialContents {
namespace {

constexpr int kParticlesToHeal = 8;

/// A point with whole coordinates from `min` up to, but not on, `end`.
Vec2 DrawPoint(Cell min, Cell end) {
  // Drawn in its own statement, since C++ leaves open which of two calls in one argument list runs
  // first.
  const int x = Random::Cosmetic().Int(min.x, end.x);
  return Vec2(x, Random::Cosmetic().Int(min.y, end.y));
}

}  // namespace

void HealBlockPage::ResetValueMethod() {
  blockHealOb->SetScale(0);
  // Without this the next loop would count on from 8, and its first particle would scale the fill
  // to 9 / 8.
  particleCount_ = 0;
}

void HealBlockPage::AddParticles(float interval) {
  for (int i = 0; i < kParticlesToHeal; ++i) seq.After(interval, [this] { SpawnParticle(); });
}

void HealBlockPage::AddHealing(Ref<Node> bar) {
  seq.Append(SizeTo(bar, kFullBar, 0.2f))
      .Join(ScaleTo(blockHealAnimTm, 1.1f, 0.1f).Linear().Yoyo())
      .Join(ScaleTo(blockHealOb, 0, 0.2f))
      .Wait(1);
}

void HealBlockPage::SpawnParticle() {
  Image& image = Instantiate(particleTemplate, *particleParent);
  image.SetAlpha(Random::Cosmetic().Float(0.7f, 0.95f));
  Node& particle = image.GetNode().SetScale(Random::Cosmetic().Float(0.7f, 1));
  particle.SetAnchoredPosition(DrawParticleStart());

  // The second box is centred on kParticleGoal: x from 100 to 170 and y from -90 to -20 give (135,
  // -55).
  const std::vector path{DrawPoint({-150, -300}, {150, -70}), DrawPoint({100, -90}, {170, -20})};
  MoveAlong(particle, path, 1).Unscaled();
  FadeTo(image, 0, 0.2f).Delayed(0.8f).Unscaled();
  // Ends at 1.01 seconds, just after the move and the fade, so the node is destroyed once those
  // have finished with it.
  ScaleTo(particle, 0, 0.21f).Delayed(0.8f).Unscaled().OnComplete([this, &particle] {
    blockHealOb->SetScale(static_cast<float>(++particleCount_) / kParticlesToHeal);
    particle.Destroy();
  });
}

void healBlock0::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1)
      .Append(HpBarAnim(0.8f, 0.1f))
      .Append(HpBarAnim(0.6f, 0.1f).Delayed(0.1f))
      .Append(HpBarAnim(0.4f, 0.1f).Delayed(0.1f))
      .Wait(0.5f);
  AddParticles(0.35f);
  // Outlasts the 1.01 seconds of the last particle, so the fill is full before AddHealing shrinks
  // it.
  seq.Wait(1.5f);
  AddHealing(fillHpBar);
}

Vec2 healBlock0::DrawParticleStart() const { return DrawPoint({150, -350}, {300, -200}); }

Tween healBlock0::HpBarAnim(float value, float time) const {
  return SizeTo(fillHpBar, {value * kFullBar.x, kFullBar.y}, time);
}

void healBlock1::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1);
  for (const Ref<Node>& ball : ballTMs) seq.Append(ScaleTo(ball, 0, 0.3f).Eased(Ease::InBack));
  seq.Wait(0.5f);
  AddParticles(getParticleTime);
  seq.Wait(1);
  AddHealing(fillBar);
}

Vec2 healBlock1::DrawParticleStart() const {
  return Vec2(-280, -240) + DrawPoint({-startPosDif, -startPosDif}, {startPosDif, startPosDif});
}

}  // namespace game::TutorialContents
