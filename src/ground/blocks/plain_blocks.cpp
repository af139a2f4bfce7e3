/*
 * Plain bedrock answers a hit with a sound and nothing more, and wears a different picture in ruin
 * mode.
 */
#include "ground/blocks/plain_blocks.hpp"

#include "core/data/common/common_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

AudioClip block_bedrock::digSound() const { return SoundList::Entity().hitBedRock; }

void block_bedrock::Set(int xPos, int yPos, Cell info) {
  GroundBlockBase::Set(xPos, yPos, info);
  // Comes after the base call, so that the base cannot replace the ruin picture.
  if (IsModeRuin()) modelSRenderer().SetSprite(CommonData::Entity().bedrockRuin);
}

void block_bedrock::GetDamage(int /*getDamage*/, float /*damageMulti*/, bool /*critical*/) {
  SoundManager::PlayOneShot(digSound());
}

}  // namespace game
