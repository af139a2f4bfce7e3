#include "ground/blocks/plain_blocks.hpp"

#include "core/data/common/common_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/blocks/block_aids.hpp"
#include "ground/feedback/damage_text.hpp"

namespace game {

AudioClip block_bedrock::digSound() const { return SoundList::Entity().hitBedRock; }

void block_bedrock::Set(int xPos, int yPos, Cell info) {
  GroundBlockBase::Set(xPos, yPos, info);
  if (IsModeRuin()) modelSRenderer().SetSprite(CommonData::Entity().bedrockRuin);
}

void block_bedrock::GetDamage(int /*getDamage*/, float /*damageMulti*/, bool /*critical*/) {
  SoundManager::PlayOneShot(digSound());
}

AudioClip block_dpsChecker::digSound() const { return StoneDigSound(); }

AudioClip block_dpsChecker::destroySound() const {
  throw std::logic_error("The practice block never breaks");
}

void block_dpsChecker::GetDamage(int getDamage, float damageMulti, bool critical) {
  SoundManager::PlayOneShotRand(digSound());
  BlockDamageTextCreator::SetText(getDamage, pos, damageMulti, critical);
  damageSum_ += getDamage;
  if (!cor_.IsRunning()) cor_ = StartRoutine(ShowDPS());
}

Routine block_dpsChecker::ShowDPS() {
  co_await Seconds(time);
  Log::Info(std::to_string(RoundToInt(static_cast<float>(std::exchange(damageSum_, 0)) / time)));
}

}  // namespace game
