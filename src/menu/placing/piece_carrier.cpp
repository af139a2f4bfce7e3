#include "menu/placing/piece_carrier.hpp"

#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/multi_tap_panel.hpp"
#include "engine/render/image.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/input.hpp"

namespace game {

void PieceCarrier::SetCarryOrePos(Vec2 screenPos) {
  carryOreRect->SetPosition(Screen::ToLocal(GetNode(), screenPos) + Vec2(0, lift_));
}

void PieceCarrier::BeginCarry(float lift) {
  lift_ = lift;
  SetCarryOrePos(Input::PointerPosition());
  carryOreRect->SetActive(true);
  const Ref<PieceCarrier> self = this;
  MultiTapPanel::Entity().SetFireMethod([self] { self->Drop(); }, [self] { self->OnSecondTap(); },
                                        [self](Vec2 finger) { self->SetCarryOrePos(finger); });
}

void PieceCarrier::EndCarry() {
  carryOreRect->SetActive(false);
  MultiTapPanel::Entity().UnsetFireMethod();
}

void PieceCarrier::Drop() {
  OnDrop(carryOreRect->Position());
  EndCarry();
}

void OreShapeCarrier::StartCarry(const OreData* oreData, bool reverse) {
  carryOreData_ = oreData;
  carryOreIsReverse_ = reverse;
  shapeImage->SetSprite(oreData->shapeSpriteRich);
  SetShapeReverse(*shapeImage, reverse);
  const auto length = static_cast<float>(oreData->shapeInfo.shapeLength());
  carryOreRect->SetSize(Vec2(PlacingGrid::kOreCellSize * length));
  BeginCarry(PlacingGrid::kOreCellSize);
}

void OreShapeCarrier::ReverseCarryOre() {
  carryOreIsReverse_ = !carryOreIsReverse_;
  SetShapeReverse(*shapeImage, carryOreIsReverse_);
  SoundManager::PlayOneShot(SoundList::Entity().caseGetOre);
}

void OreShapeCarrier::EmptyHand() {
  carryOreData_ = nullptr;
  EndCarry();
}

void SetShapeReverse(const Image& shape, bool reverse) {
  shape.GetNode().SetTurn({0, reverse ? 180 : 0});
}

}  // namespace game
