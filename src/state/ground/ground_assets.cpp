#include "state/ground/ground_assets.hpp"

#include <fmt/format.h>

#include <map>

#include "engine/base/run.hpp"
#include "engine/storage/assets.hpp"
#include "engine/storage/data_value.hpp"
#include "state/ground/cell_check.hpp"
#include "state/save/save_data_converter.hpp"
#include "state/save/save_limits.hpp"

namespace game {
namespace {

constexpr std::string_view kGroundTable = "data/SingletonSO/GroundInfo.json";
constexpr std::string_view kRuinTable = "data/SingletonSO/RuinInfo.json";

}  // namespace

GroundArray<Cell> GroundAssets::DefaultGround(std::string_view name) {
  // A fresh start checks them before it first needs them: the ground that the check read is handed
  // to the save that takes it next, and so is neither read twice nor held twice.
  auto& read = RunLocal<std::map<std::string, GroundArray<Cell>, std::less<>>>();
  if (const auto found = read.find(name); found != read.end())
    return std::move(read.extract(found).mapped());
  const std::string asset = fmt::format("data/{}.txt", name);
  const SaveLimits& limits = SaveLimits::Current();
  try {
    GroundArray<Cell> ground = SaveDataConverter::StrToBlocksInfo(Assets::Read(asset));
    CheckCells(ground, limits);
    return read.emplace(name, std::move(ground)).first->second;
  } catch (const DataError& error) {
    throw AssetError(fmt::format("{}: {}", asset, error.what()));
  }
}

int GroundAssets::LockTaskCount() {
  return DataValue::Load(kGroundTable)["lockEnchantTaskList"].Size();
}

int GroundAssets::RuinRankLimit() { return DataValue::Load(kRuinTable)["RuinRankLimit"].Int(); }

}  // namespace game
