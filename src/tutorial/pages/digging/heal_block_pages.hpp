#pragma once

#include <array>

#include "engine/scene/creation.hpp"
#include "tutorial/pages/window_base.hpp"

namespace game::TutorialContents {

/// What the two pages about heal blocks share: particles gather in the block until it heals.
class HealBlockPage : public windowBase {
 public:
  static constexpr Vec2 kFullBar{360, 74};
  /// Where the particles end, in their parent's space.
  static constexpr Vec2 kParticleGoal{135, -55};

  /// Grows with every particle.
  Ref<Node> blockHealOb;
  Ref<Node> blockHealAnimTm;
  Template<Image> particleTemplate;
  Ref<Node> particleParent;

 protected:
  void ResetValueMethod() override;
  virtual Vec2 DrawParticleStart() const = 0;

  void AddParticles(float interval);
  void AddHealing(Ref<Node> bar);

 private:
  void SpawnParticle();

  int particleCount_ = 0;
};

/// The block takes three hits and heals.
class healBlock0 : public HealBlockPage {
 public:
  Ref<Node> fillHpBar;

 protected:
  void CreateSeq() override;
  Vec2 DrawParticleStart() const override;

 private:
  Tween HpBarAnim(float value, float time) const;
};

/// Two seal balls go, and the block heals slowly.
class healBlock1 : public HealBlockPage {
 public:
  Ref<Node> fillBar;
  std::array<Ref<Node>, 2> ballTMs;

 protected:
  void CreateSeq() override;
  Vec2 DrawParticleStart() const override;

 private:
  static constexpr float getParticleTime = 0.95f;
  static constexpr int startPosDif = 70;
};

}  // namespace game::TutorialContents
