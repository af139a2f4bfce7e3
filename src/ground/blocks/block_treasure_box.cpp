/*
 * Runs a treasure box whose locked state lives in blockInfo(). A hit on an unlocked box breaks it
 * whatever the damage. On a locked one it either spends a key and clears the flag, leaving the box
 * for the next hit, or shows a short plea for a key.
 */
#include "ground/blocks/block_treasure_box.hpp"

#include "core/data/common/common_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/label.hpp"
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
  askTween_.EndTween();
  needKeyText->GetNode().SetActive(false);
}

void block_treasureBox::GetDamage(int /*getDamage*/, float /*damageMulti*/, bool /*critical*/) {
  if (!GetInfoLocked(blockInfo())) return BlockDestroyedByPlayer(false);
  if (GeneralBagKey::HaveKey()) return Unlock();
  SoundManager::PlayOneShot(SoundList::Entity().hardHitSound);
  monoTween_.SetTween(Shake(lockOb, 0.5f, 0.1f));
  AskForKey();
}

void block_treasureBox::AskForKey() {
  constexpr Vec2 kAbove{0, 0.72f};
  Node& words = needKeyText->GetNode();
  // Ends the running plea before the text is reset. The rise is relative, so an old one still
  // running would push the words off their start.
  askTween_.EndTween();
  words.SetPosition(kAbove).SetScale(0).SetActive(true);
  needKeyText->SetAlpha(1);
  // The words pop up in 0.15 s and rise for 1.2 s; the fade waits 0.9 s and takes 0.3 s, so both
  // end together and the node is then hidden.
  askTween_.SetTween(Sequence(*this)
                         .Append(ScaleTo(words, 1, 0.15f).Eased(Ease::OutBack))
                         .Join(MoveYTo(words, 0.3f, 1.2f).Relative())
                         .Join(FadeTo(*needKeyText, 0, 0.3f).Delayed(0.9f))
                         .Call([&words] { words.SetActive(false); }));
}

void block_treasureBox::Unlock() {
  bool useKey = true;
  // Listeners get useKey by reference. Clearing it spares the key, but the box is unlocked either
  // way.
  OnUseKeyListener.Raise(useKey, pos);
  if (useKey) GeneralBagKey::UseKey();
  blockInfo() = SetInfoLocked(blockInfo(), false);

  SoundManager::PlayOneShot(SoundList::Entity().unlockBoxSound);
  monoTween_.SetTween(ScaleTo(lockOb, 0, 0.3f).Eased(Ease::InBack));
  keyOb->SetActive(true);
  // The push follows the key's own downward axis, so it depends on the rotation that the builder
  // gave keyOb.
  const Vec2 push = Rotated({0, -0.2f}, keyOb->Rotation());
  Sequence(*this)
      .Append(MoveTo(keyOb, push, 0.1f).Relative().Linear().Yoyo())
      .Append(ScaleTo(keyOb, 0, 0.2f).Delayed(0.5f));
}

void block_treasureBox::DestroyBlock(bool byGimlo) {
  // Keeps a second call from dropping the box twice.
  if (IsGone()) return;
  DropItemCreator::DropBox(pos, GetInfoBoxRank(blockInfo()));
  GroundBlockBase::DestroyBlock(byGimlo);
}

}  // namespace game
