/*
 * Reads start-up data by calling the accessors of tables and texts and dropping what they return.
 * PrepareGame starts the save reading, runs LoadAssets while that goes on, and then checks the
 * cipher. Each of the two keeps its own flag for the run, so a repeated call returns at once.
 */
#include "app/load_assets.hpp"

#include "base/smith/result/gimlo_roll.hpp"
#include "core/data/amulet/chip_img_generators.hpp"
#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/block/normal_block_data.hpp"
#include "core/data/common/common_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/ore/ore_group_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/sound/sound_list.hpp"
#include "engine/locale/string_tables.hpp"
#include "engine/storage/files.hpp"
#include "ground/tuning/cracks_data.hpp"
#include "ground/tuning/curse_info.hpp"
#include "ground/tuning/ground_create_block_info.hpp"
#include "ground/tuning/ground_info.hpp"
#include "ground/tuning/ruin_info.hpp"
#include "state/inventory/end_orb_shop_info.hpp"
#include "state/inventory/general_bag_curse.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "state/items/case_creators.hpp"
#include "state/save/save_manager.hpp"
#include "workshop/boxes/box_reward_decide.hpp"

namespace game {
namespace {

// The comma fold calls each Entity() from left to right, so a type fits here if it has a static
// Entity() that needs no arguments.
template <class... Tables>
void Load() {
  (Tables::Entity(), ...);
}

void LoadTables() {
  Load<EnchantDataList, OreGroupDataList, OreDataList, OreAmuletDataList, TotemDataList,
       OreBlessDataList, HaniwaHeadDataList, HaniwaBodyDataList, NormalBlockDataList>();
  Load<CommonData, SoundList, AmuletChipImgGenerator, AmuletMiniChipImgGenerator,
       AmuletHelpChipImgGenerator>();
  Load<GroundInfo, GroundInfoRuin, GroundCreateBlockInfo, RuinInfo, CurseInfo, CracksData>();
  Load<AmuletCreateInfos, endOrbShopInfo, BoxRewardTables>();
  // These are reached through static functions other than Entity(), so they cannot go through
  // Load.
  StageCurseData::OfRank(1);
  firstGimloCaseGrid::All();
  gimloInfoCreater::LoadTables();
}

/// A default ground is read only for a class that has no save yet.
template <class Ground>
void CheckDefaultGround() {
  // The temporary ground is discarded at once; InitSet is run for the reading it does.
  if (!Files::Exists(SaveManager::GetFileName(Ground::kName))) Ground().InitSet();
}

// Covers the selected locale alone; tables of other languages are not read here.
void LoadTexts() {
  const Locale locale = Locale::Selected();
  for (const std::string& table : StringTables::Names(locale)) StringTables::Get(locale, table);
}

}  // namespace

void LoadAssets() {
  struct Loaded {
    bool done = false;
  };
  // The flag is set before the work starts: the first call gets false and goes on, a second gets
  // true and returns, even if the first has not finished.
  if (std::exchange(RunLocal<Loaded>().done, true)) return;
  LoadTables();
  CheckDefaultGround<SaveDataGroundBlock>();
  CheckDefaultGround<SaveDataGroundBlockRuin>();
  LoadTexts();
}

void PrepareGame() {
  struct Prepared {
    bool done = false;
  };
  if (std::exchange(RunLocal<Prepared>().done, true)) return;
  SaveManager::BeginLoad();
  LoadAssets();
  // By now the threads that decode the largest files have opened the library, if it opens.
  SaveManager::RequireCipherForSaves();
}

}  // namespace game
