#include "ground/blocks/block_treasure_box.hpp"

#include "core/data/common/common_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/blocks/block_aids.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {

AudioClip block_treasureBox::digSound() const { return WoodDigSound(); }
AudioClip block_treasureBox::destroySound() const { return WoodDestroySound(); }

void block_treasureBox::Set(int xPos, int yPos, Cell info) {
  GroundBlockBase::Set(xPos, yPos, info);
  modelSRenderer().SetSprite(CommonData::Entity().GetTreasureBoxSprite(GetInfoBoxRank(info)));
  lockOb->SetActive(GetInfoLocked(info));
}

void block_treasureBox::GetDamage(int /*getDamage*/, float /*damageMulti*/, bool /*critical*/) {
  if (!GetInfoLocked(blockInfo())) return BlockDestroyedByPlayer(false);
  if (GeneralBagKey::HaveKey()) return Unlock();
  SoundManager::PlayOneShot(SoundList::Entity().hardHitSound);
  monoTween_.SetTween(Shake(lockOb, 0.5f, 0.1f));
}

void block_treasureBox::Unlock() {
  bool useKey = true;
  OnUseKeyListener.Raise(useKey, pos);
  if (useKey) GeneralBagKey::UseKey();
  blockInfo() = SetInfoLocked(blockInfo(), false);

  SoundManager::PlayOneShot(SoundList::Entity().unlockBoxSound);
  monoTween_.SetTween(ScaleTo(lockOb, 0, 0.3f).Eased(Ease::InBack));
  keyOb->SetActive(true);
  const Vec2 push = Rotated({0, -0.2f}, keyOb->Rotation());
  Sequence(*this)
      .Append(MoveTo(keyOb, push, 0.1f).Relative().Linear().Yoyo())
      .Append(ScaleTo(keyOb, 0, 0.2f).Delayed(0.5f));
}

void block_treasureBox::DestroyBlock(bool byGimlo) {
  if (IsGone()) return;
  DropItemCreator::DropBox(pos, GetInfoBoxRank(blockInfo()));
  GroundBlockBase::DestroyBlock(byGimlo);
}

}  // namespace game
