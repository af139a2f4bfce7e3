/*
 * Runs one torch from placement to burning out. `Spawn` places it, enters its cell in the
 * creator's `torchPosList` and schedules `Light`, which lights the ground, applies the two totems
 * and starts `Anim`. `Anim` flickers, destroys the node and takes the cell off the list again.
 */
#include "ground/props/torch.hpp"

#include "core/data/totem/totem_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/blocks/block_normal.hpp"
#include "ground/light/ground_shadows.hpp"
#include "ground/props/torch_creator.hpp"
#include "ground/ruin/block_ruin_pot.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/equip_info.hpp"
#include "player/stats/player_equip_info.hpp"
#include "player/stats/totem_data_ext.hpp"

namespace game {
namespace {

constexpr float kCrowdingOffset = 0.3f;
// Each flicker shows two frames of 0.7 seconds, so a torch burns for 15 * 1.4 = 21 seconds before
// it shrinks.
constexpr int kFlickerCount = 15;
constexpr float kFrameTime = 0.7f;

}  // namespace

void torch::Spawn(Cell pos, int lightArea) {
  pos_ = pos;
  std::vector<Cell>& burning = torchCreator::Entity().torchPosList;
  Vec2 place(pos);
  // A second torch in a cell is shifted by up to 0.3 on each axis so that both can be seen. `pos_`
  // keeps the exact cell for the light and the list. The search must come before the `push_back`,
  // or the torch would find itself.
  if (std::ranges::find(burning, pos) != burning.end()) {
    RandomStream& random = Random::Cosmetic();
    place += kCrowdingOffset * Vec2{random.Float(-1, 1), random.Float(-1, 1)};
  }
  GetNode().SetPosition(place);
  burning.push_back(pos);

  // The range is fixed at placement; equipment changed during the delay has no effect on this
  // torch.
  const int range = lightArea + playerEquipInfo::Current().TorchAreaPlus;
  DelayedCall(*this, kLightDelay, [this, range] { Light(range); }).Unscaled();
}

void torch::Light(int range) {
  if (GetNode().IsDoomed()) return;
  GroundShadows::Entity().LightUpCircleArea(pos_, range, true);
  SoundManager::PlayOneShot(torchSound);
  fireParticle->Play();
  StartRoutine(Anim());
  PurifyPots(range);
  WeakenBlocks(range);
}

void torch::PurifyPots(int range) const {
  const TotemData* totem = TotemDataList::Entity().lightTotem;
  if (!TotemDataExt::EffectActive(totem)) return;
  bool purified = false;
  for (block_ruinPot* pot : GetAreaBlocks<block_ruinPot>(pos_, range)) {
    // `|=` does not short-circuit, so the remaining pots are still tried after one succeeds, while
    // the text plays once.
    purified |= pot->TryLightPurifyCursePot();
  }
  if (purified) totemEffectDisplay::PlayText(totem, false);
}

void torch::WeakenBlocks(int range) const {
  const TotemData* totem = TotemDataList::Entity().alchemyTotem;
  const int copies = TotemDataExt::ActiveCount(totem);
  if (copies == 0) return;
  const std::vector<block_normal*> blocks = GetAreaBlocks<block_normal>(pos_, range);
  for (block_normal* block : blocks) block->AlchemyToWeak(copies);
  if (!blocks.empty()) totemEffectDisplay::PlayText(totem, true);
}

Routine torch::Anim() {
  for (int i = 0; i < kFlickerCount; ++i) {
    sRenderer->SetSprite(fireSprite);
    co_await Seconds(kFrameTime);
    sRenderer->SetSprite(fireSprite2);
    co_await Seconds(kFrameTime);
  }
  co_await ScaleTo(*this, 0, 0.4f);
  GetNode().Destroy();
  std::vector<Cell>& burning = torchCreator::Entity().torchPosList;
  // Removes one entry, since another torch may still burn in the same cell. The check covers a
  // list that was cleared meanwhile.
  if (const auto entry = std::ranges::find(burning, pos_); entry != burning.end())
    burning.erase(entry);
}

}  // namespace game
