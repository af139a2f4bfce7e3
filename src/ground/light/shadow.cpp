/*
 * Moves a cell's saved state towards light and fades its opacity to match. `LightUp` and
 * `LightUpHalf` act only when the state would get lighter, and `FadeTo` then records the change
 * and starts the fade that `Alpha` computes on demand.
 */
#include "ground/light/shadow.hpp"

#include "core/util/direction.hpp"
#include "engine/render/redraw.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/ease.hpp"
#include "ground/grid/ground_block_base.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_data_ground.hpp"

namespace game {

float shadow::AlphaOf(ShadowType type) {
  if (type == ShadowType::Dark) return 1;
  return type == ShadowType::HalfDark ? HALFDARK_ALPHA : 0;
}

void shadow::Set(int x, int y) {
  pos_ = {x, y};
  loaded_ = true;
  // Equal ends mean that a loaded cell shows its saved state at once, without a fade.
  fadeFrom_ = fadeTo_ = AlphaOf(shadowType());
  Redraw::Ask();
  if (shadowType() != ShadowType::Dark) CheckCollider();
}

void shadow::LightUp(bool checkCollider) {
  if (shadowType() != ShadowType::Light) FadeTo(ShadowType::Light, checkCollider);
}

void shadow::LightUpHalf(bool checkCollider) {
  if (shadowType() == ShadowType::Dark) FadeTo(ShadowType::HalfDark, checkCollider);
}

ShadowType& shadow::shadowType() const {
  return StageManager::CurrentGroundOtherSaveData().shadowsInfo.Access(pos_);
}

float shadow::Alpha() const {
  const auto elapsed = static_cast<float>(Clock::Now() - fadeStart_);
  if (elapsed >= ANIMTIME) return fadeTo_;
  Redraw::Ask();  // The darkness goes on fading in the next frame.
  // Halfway through, the easing gives 0.75, so a fade from 1 to 0 is already at 0.25.
  return Lerp(fadeFrom_, fadeTo_, Evaluate(Ease::OutQuad, elapsed / ANIMTIME));
}

void shadow::FadeTo(ShadowType type, bool checkCollider) {
  // Must be tested before the state is overwritten on the next line.
  if (shadowType() == ShadowType::Dark) OnLightUpListener.Raise();
  shadowType() = type;
  // Read before the target and the start time change, so a cell lit again in mid-fade goes on from
  // its present opacity.
  fadeFrom_ = Alpha();
  fadeTo_ = AlphaOf(type);
  fadeStart_ = Clock::Now();
  Redraw::Ask();
  if (checkCollider) CheckCollider();
}

void shadow::CheckCollider() {
  // One check is enough: cells opened later get their neighbours' colliders from `DestroyBlock` or
  // the bomb.
  if (std::exchange(colliderChecked_, true)) return;
  GroundBlockBase* block = GroundBlocks::BlockAt(pos_);
  if (!block || !block->NeedBoxCollider()) return;
  const bool facesOpenCell = std::ranges::any_of(DirectionExt::DirV2IntListNoDown, [&](Cell step) {
    // The area test comes first because `InfoAt` accepts only cells in the field.
    return GroundGrid::InArea(pos_ + step) && GroundBlocks::InfoAt(pos_ + step) == Cell{0, 0};
  });
  if (facesOpenCell) block->SetBlockCollider();
}

}  // namespace game
