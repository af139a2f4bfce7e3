/*
 * Lends gauges to damaged blocks from a pool. A block gets one by cell, updates it through SetHp
 * and returns it with EndUse; when the maps are destroyed, the creator takes them all back.
 */
#include "ground/feedback/block_hp_bar.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "ground/grid/ground_manager.hpp"

namespace game {

void blockHpBar::Set(Cell pos) {
  SetUsable(false);
  GetNode().SetPosition(Vec2(pos)).SetActive(true);
}

void blockHpBar::SetHp(int hp, int maxHp) {
  // Needs a maxHp above zero. At 25 of 100 the fill is 0.225 wide and its centre moves to -0.3375,
  // which keeps the left edge at -0.45.
  const float width = static_cast<float>(hp) * kFullWidth / static_cast<float>(maxHp);
  fillBar->SetSize({width, fillBar->Size().y});
  Node& fill = fillBar->GetNode();
  fill.SetPosition({(width - kFullWidth) / 2, fill.Position().y});
}

void blockHpBar::EndUse() {
  SetUsable(true);
  GetNode().SetActive(false);
}

void BlockHpBarCreator::OnCreate() {
  SceneEntity::OnCreate();
  objectPool_ = {barTemplate, GetNode()};
  GroundManager::OnDestroyMapsListener.Subscribe(this, &BlockHpBarCreator::DestroyAllBar);
}

blockHpBar& BlockHpBarCreator::GetHpBar(Cell pos) {
  blockHpBar& bar = Entity().objectPool_.GetEntity();
  bar.Set(pos);
  return bar;
}

void BlockHpBarCreator::DestroyAllBar() {
  for (const Ref<blockHpBar>& bar : objectPool_.EntityList()) bar->EndUse();
}

}  // namespace game
