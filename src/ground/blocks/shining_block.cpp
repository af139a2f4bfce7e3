/*
 * Registers glowing blocks with the light manager and with a waker, which switches their particles
 * on and off by row. Each block is checked once when it is set, and again whenever the band of
 * rows around the view moves.
 */
#include "ground/blocks/shining_block.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/particles/particle_emitter.hpp"

namespace game {
namespace {

/// As far as a glow carries with the shine totem's help.
constexpr int kWakeRows = 20;

}  // namespace

void ShiningBlock::Set(int xPos, int yPos, Cell info) {
  GroundBlockBase::Set(xPos, yPos, info);
  shineManager::Entity().AddShine(*this);
  ShiningBlockWaker::Entity().Watch(*this);
}

void ShiningBlock::OnDestroy() { shineManager::Entity().RemoveShine(*this); }

void ShiningBlock::SetAwake(bool awake) {
  // Stops here when nothing changes, so OnWake and OnSleep run once per switch.
  if (std::exchange(awake_, awake) == awake) return;
  particle->GetNode().SetActive(awake);
  awake ? OnWake() : OnSleep();
}

void ShiningBlockWaker::Watch(ShiningBlock& block) {
  blocks_.emplace_back(block);
  Check(block);
}

void ShiningBlockWaker::OnLateUpdate() {
  const Rect view = View::Bounds();
  // A view from -30.4 to -14.2 wakes rows -51 to 6.
  const int top = CeilToInt(view.max.y) + kWakeRows;
  const int bottom = FloorToInt(view.min.y) - kWakeRows;
  if (top == topRow_ && bottom == bottomRow_) return;
  topRow_ = top;
  bottomRow_ = bottom;
  // Destroyed blocks leave the list here, before the loop dereferences what remains.
  std::erase_if(blocks_, [](const Ref<ShiningBlock>& block) { return !block; });
  for (const Ref<ShiningBlock>& block : blocks_) Check(*block);
}

void ShiningBlockWaker::Check(ShiningBlock& block) const {
  block.SetAwake(block.pos.y <= topRow_ && block.pos.y >= bottomRow_);
}

}  // namespace game
