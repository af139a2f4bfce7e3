#include "app/paint_field_ahead.hpp"

#include <array>

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/block/normal_block_data.hpp"
#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/scene/stage_layers.hpp"
#include "engine/base/run.hpp"
#include "engine/render/paint_ahead.hpp"
#include "ground/grid/ground_manager.hpp"
#include "player/crossing/in_ground_uis.hpp"
#include "player/player_manager.hpp"
#include "player/player_scene.hpp"
#include "state/ground/cell_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_data_ground.hpp"

namespace game {
namespace {

/// The pictures of the blocks other than normal ones, by the start of their names.
struct BlockLooks {
  BlockType type;
  std::vector<std::string_view> families;
};

const BlockLooks kBlockLooks[] = {
    {BlockType::HealBlock, {"blocks/heal"}},
    {BlockType::Crate, {"blocks/crate"}},
    {BlockType::TreasureBox, {"blocks/box_", "items/key"}},
    {BlockType::SealBallStage, {"blocks/seal_"}},
    {BlockType::BedRock, {"blocks/bedrock"}},
    {BlockType::LastLockBlock, {"blocks/lock", "blocks/padlock"}},
    {BlockType::AmuletStatue, {"blocks/pedestal"}},
};

/// Of whatever block is dug.
constexpr std::string_view kDigging[] = {"blocks/crack_", "blocks/debris"};
/// What a dig throws off, and the blessings' ores around the player, fly at half their size or
/// less, shrinking.
constexpr float kLargestEffect = 0.5f;
constexpr float kSmallestEffect = 1.f / 8;
/// The gimlo is held at a little over half its size.
constexpr float kSmallestPlayerPart = 0.5f;
constexpr float kBuriedItemScale = 0.66f;

struct Painted {
  bool field = false;
};

std::vector<Sprite> Families(std::span<const std::string_view> prefixes) {
  std::vector<Sprite> sprites;
  for (const std::string_view prefix : prefixes) {
    for (const std::string& name : Sprite::Names(prefix)) sprites.push_back(Sprite::Load(name));
  }
  return sprites;
}

/// What the current ground's save holds, as the blocks will show it.
void PaintGroundAhead() {
  std::vector<bool> blockIds(NormalBlockDataList::Entity().list.size());
  std::vector<bool> oreIds(OreDataList::Entity().list.size());
  std::array<bool, kBlockTypeCount> types{};
  std::array<bool, 4> buried{};
  for (const Cell& info : StageManager::CurrentGroundBlockSaveData().blocksInfo.array) {
    const BlockType type = BlockCell::GetInfoBlocktype(info);
    types.at(static_cast<size_t>(type)) = true;
    if (type != BlockType::NormalBlock) continue;
    const size_t block = NormalBlockCell::GetInfoBlockID(info);
    if (block < blockIds.size()) blockIds[block] = true;
    const Attachment attachment = NormalBlockCell::GetInfoAttachment(info);
    buried.at(static_cast<size_t>(attachment)) = true;
    const size_t ore = NormalBlockCell::GetAttachedOreID(info);
    if (attachment == Attachment::Ore && ore < oreIds.size()) oreIds[ore] = true;
  }
  std::vector<Sprite> blocks;
  for (const NormalBlockData* data : NormalBlockDataList::Entity().list) {
    if (data && blockIds.at(data->DataID)) blocks.push_back(data->modelSprite);
  }
  for (const OreData* ore : OreDataList::Entity().list) {
    if (ore && oreIds.at(ore->DataID)) blocks.push_back(ore->veinSprite);
  }
  for (const BlockLooks& looks : kBlockLooks) {
    if (!types.at(static_cast<size_t>(looks.type))) continue;
    const std::vector<Sprite> family = Families(looks.families);
    blocks.insert(blocks.end(), family.begin(), family.end());
  }
  PaintAhead::Add(blocks);

  const CommonData& common = CommonData::Entity();
  std::vector<Sprite> items;
  if (buried[static_cast<size_t>(Attachment::Key)]) items.push_back(common.keySprite);
  if (buried[static_cast<size_t>(Attachment::RuinCoin)]) items.push_back(common.ruinCoinSprite);
  PaintAhead::Add(items, kBuriedItemScale, kBuriedItemScale);
}

/// What the player and a dig show on any ground.
void PaintDiggingAhead() {
  PaintAhead::Add(Families(kDigging), 1, kSmallestEffect);
  PaintAhead::Add(Families({{"player/"}}), 1, kSmallestPlayerPart);
  std::vector<Sprite> blessings;
  for (const OreBlessData* bless : OreBlessDataList::Entity().Real()) {
    if (const OreData* ore = bless->oreData()) blessings.push_back(ore->oreSprite);
  }
  PaintAhead::Add(blessings, kLargestEffect, kSmallestEffect);
  PaintAhead::Add(Families({{"fx/"}}), kLargestEffect, kSmallestEffect);
}

}  // namespace

void PaintFieldAhead(const StageLayers& layers, const PlayerScene& field) {
  GroundManager::OnStartLoadGroundListener.Subscribe([hud = field.inGroundUis.uis,
                                                      player = Ref(field.player.GetNode()),
                                                      world = Ref(layers.world)] {
    const bool first = !std::exchange(RunLocal<Painted>().field, true);
    PaintAhead::Defer([first, hud, player, world] {
      // In the order that a warp and a dig show them, for the room in the pages may run out.
      if (first && hud) PaintAhead::Add(*hud);
      // With the gauges and names that it shows only in the field.
      if (first && player) PaintAhead::Add(*player, true);
      PaintGroundAhead();
      if (!first) return;
      if (world) PaintAhead::Add(*world);
      PaintDiggingAhead();
    });
  });
}

}  // namespace game
