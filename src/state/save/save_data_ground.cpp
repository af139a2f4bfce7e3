/*
 * Starts, regenerates, lists, checks and copies the saved state of the normal and the ruin ground.
 * The cells and everything else live in separate objects, and neither RecreateData calls the
 * other, so making a new ground takes both. The cell objects list no JSON fields, while the ruin's
 * other data adds its own to the shared base list.
 */
#include "state/save/save_data_ground.hpp"

#include "state/ground/cell_check.hpp"
#include "state/ground/ground_assets.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_fields.hpp"
#include "state/save/save_limits.hpp"

namespace game {
namespace {

// From the surface row down; all deeper rows are dark.
constexpr std::array kTopShadowRows{ShadowType::Light, ShadowType::Light, ShadowType::HalfDark,
                                    ShadowType::HalfDark};

// The index and position go into the field text, for example "mapMarkPosList[2], (5, -7),", so
// that the message points at the wrong entry. An empty list passes.
void CheckInGround(std::string_view field, const std::vector<Cell>& cells) {
  for (size_t i = 0; i < cells.size(); ++i) {
    CheckThat(fmt::format("{}[{}], ({}, {}),", field, i, cells[i].x, cells[i].y),
              GroundGrid::InArea(cells[i]), "lies outside the ground");
  }
}

}  // namespace

void SaveDataGroundBlockBase::InitSet() {
  blocksInfo = GroundAssets::DefaultGround(DefaultDataPath());
}

// Calls the generator through StageManager::blockInfoCreator, which has to be set by then. Stage()
// lets one body serve both grounds.
void SaveDataGroundBlockBase::RecreateData() {
  blocksInfo = (*StageManager::blockInfoCreator)(Stage());
}

void SaveDataGroundBlockBase::Check(const SaveLimits& limits) const {
  CheckCells(blocksInfo, limits);
}

std::unique_ptr<SaveData> SaveDataGroundBlock::Snapshot() const {
  return std::make_unique<SaveDataGroundBlock>(*this);
}

std::unique_ptr<SaveData> SaveDataGroundBlockRuin::Snapshot() const {
  return std::make_unique<SaveDataGroundBlockRuin>(*this);
}

GroundArray<ShadowType> SaveDataGroundOtherBase::CreateShadowInfos() {
  GroundArray<ShadowType> shadows;
  for (int depth = 0; depth < std::ssize(kTopShadowRows); ++depth) {
    // Depths 0 and 1 light rows 0 and -1, depths 2 and 3 half-darken rows -2 and -3. Rows not set
    // here keep the value a new grid starts with.
    shadows.SetRow(-depth, kTopShadowRows[depth]);
  }
  return shadows;
}

void SaveDataGroundOtherBase::InitSet() { shadowsInfo = CreateShadowInfos(); }

void SaveDataGroundOtherBase::RecreateData() {
  shadowsInfo = CreateShadowInfos();
  warpMachinePosList.clear();
  SealBallsCount = {};
  currentCaveReachRecord = 0;
  mapMarkPosList.clear();
}

void SaveDataGroundOtherBase::ListFields(SaveFields& fields) {
  // Required because a newly constructed object has not run InitSet and so has no proper shadows
  // to fall back on.
  fields.AddRequired("shadowsInfo", shadowsInfo);
  fields.Add("warpMachinePosList", warpMachinePosList);
  fields.Add("SealBallsCount", SealBallsCount);
  fields.Add("currentCaveReachRecord", currentCaveReachRecord);
  fields.Add("mapMarkPosList", mapMarkPosList);
}

void SaveDataGroundOtherBase::Check(const SaveLimits&) const {
  // Testing the smallest and largest value covers the whole grid: a stray negative becomes the
  // darkest, a number that is too big the lightest.
  const auto [darkest, lightest] = std::ranges::minmax(shadowsInfo.array);
  CheckEnum("shadowsInfo", darkest, ShadowType::Light);
  CheckEnum("shadowsInfo", lightest, ShadowType::Light);
  CheckInGround("warpMachinePosList", warpMachinePosList);
  CheckLevels("SealBallsCount", SealBallsCount);
  CheckRow("currentCaveReachRecord", currentCaveReachRecord);
  CheckInGround("mapMarkPosList", mapMarkPosList);
}

std::unique_ptr<SaveData> SaveDataGroundOther::Snapshot() const {
  return std::make_unique<SaveDataGroundOther>(*this);
}

int SaveDataGroundOtherRuin::MaxRuinRank() const {
  // With 10 ranks, clearing none offers rank 1, clearing 4 offers 5, and clearing 10 still offers
  // 10.
  return std::min(clearRuinRank, SaveLimits::Current().ruinRanks - 1) + 1;
}

void SaveDataGroundOtherRuin::RecreateData() {
  SaveDataGroundOtherBase::RecreateData();
  // These values repeat the members' initial ones, so a changed default has to be changed here
  // too.
  playClearEvent = true;
  skullAnimPlayed = {};
  adGhostCount = 1;
  destroyedAltarCounts = {};
  markAltarPos = {};
}

std::unique_ptr<SaveData> SaveDataGroundOtherRuin::Snapshot() const {
  return std::make_unique<SaveDataGroundOtherRuin>(*this);
}

void SaveDataGroundOtherRuin::ListFields(SaveFields& fields) {
  SaveDataGroundOtherBase::ListFields(fields);
  fields.Add("ruinRank", ruinRank);
  fields.Add("curseEXP", curseEXP);
  fields.Add("storedCurse", storedCurse);
  fields.Add("playClearEvent", playClearEvent);
  fields.Add("clearRuinRank", clearRuinRank);
  fields.Add("skullAnimPlayed", skullAnimPlayed);
  fields.Add("adGhostCount", adGhostCount);
  fields.Add("destroyedAltarCounts", destroyedAltarCounts);
  fields.Add("markAltarPos", markAltarPos);
}

void SaveDataGroundOtherRuin::Check(const SaveLimits& limits) const {
  SaveDataGroundOtherBase::Check(limits);
  CheckRange("ruinRank", ruinRank, 1, limits.ruinRanks);
  // The comparison is false for NaN, so that is refused too.
  CheckThat("curseEXP", curseEXP >= 0, "is negative");
  CheckLevel("storedCurse", storedCurse);
  CheckLevel("clearRuinRank", clearRuinRank);
  CheckLevel("adGhostCount", adGhostCount);
  CheckLevels("destroyedAltarCounts", destroyedAltarCounts);
}

}  // namespace game
