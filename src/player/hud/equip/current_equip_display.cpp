/*
 * Draws one or two equip sets in their slots and keeps the current set in step with the picture.
 * InitSet must run before SetDisplay, which lays out the slots and passes the choice to
 * SetEquipNumber; a click goes there too, with the other number. The choice itself lives in
 * playerEquipInfo, not here.
 */
#include "player/hud/equip/current_equip_display.hpp"

#include "core/motion/tween_method.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

EquipNumber Other(EquipNumber number) {
  return number == EquipNumber::Zero ? EquipNumber::One : EquipNumber::Zero;
}

Tween Pulse(SpriteRenderer& blade) { return TweenMethod::DoBeat(blade, 0.95f, 0.2f); }

}  // namespace

void currentEquipDisplay::InitSet(playerEquipInfo& owner) {
  playerEquipInfo_ = owner;
  const Vec2 first = SlotOf(EquipNumber::Zero).slotOb->AnchoredPosition();
  const Vec2 second = SlotOf(EquipNumber::One).slotOb->AnchoredPosition();
  // The places are read here, before DrawSlot moves the slots: heights of 76 and -76 give a
  // midpoint of 0.
  slotPosList_ = {first, second, (first + second) / 2.f};
}

void currentEquipDisplay::SetDisplay() {
  const bool twoSets = playerEquipInfo_->dowbleEquip();
  SlotOf(EquipNumber::One).slotOb->SetActive(twoSets);
  DrawSlot(EquipNumber::Zero, slotPosList_[twoSets ? 0 : 2]);
  if (twoSets) DrawSlot(EquipNumber::One, slotPosList_[1]);
  // A lone set is number Zero, so the current number cannot be left on a set that is not shown.
  SetEquipNumber(twoSets ? playerEquipInfo_->currentEquipNumber : EquipNumber::Zero, false);
}

void currentEquipDisplay::DrawSlot(EquipNumber number, Vec2 position) {
  const equipInfo& set = *playerEquipInfo_->InfoByNumber(number);
  const SlotInfo& slot = SlotOf(number);
  slot.slotOb->SetAnchoredPosition(position);
  slot.costImages->ShowOnlyCost(set.Cost);
  slot.gimloImage->SetColor(set.GimloColor);
}

void currentEquipDisplay::SetEquipNumber(EquipNumber number, bool animate) {
  playerEquipInfo_->currentEquipNumber = number;
  SlotOf(number).slotOb->SetScale(1).MakeLastSibling();
  SlotOf(Other(number)).slotOb->SetScale(UNSELECT_SCALE);

  equipInfo& set = *playerEquipInfo_->InfoByNumber(number);
  gimloSRenderer0->SetColor(set.GimloColor);
  gimloSRenderer1->SetColor(set.GimloColor);
  if (animate) {
    gimloChangeTween0_.SetTween(Pulse(*gimloSRenderer0));
    gimloChangeTween1_.SetTween(Pulse(*gimloSRenderer1));
  }
  // Also reached from SetDisplay. The set that was current before is not unequipped here; that is
  // left to the caller.
  set.Equipped();
}

void currentEquipDisplay::OnClickChange() {
  if (!playerEquipInfo_->dowbleEquip()) {
    // With one set there is nothing to switch to: say no, as a locked slot does.
    SoundManager::PlayCancel();
    refusalTween_.SetTween(Shake(SlotOf(EquipNumber::Zero).slotOb, 0.5f, 10));
    return;
  }
  // Must come before SetEquipNumber, which changes currentEquipNumber and equips the new set.
  playerEquipInfo::Current().Unequipped();
  SoundManager::PlayOneShot(switchEquipSound);
  SetEquipNumber(Other(playerEquipInfo_->currentEquipNumber), true);
}

}  // namespace game
