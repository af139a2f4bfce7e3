#pragma once

#include <memory>
#include <string>

#include "core/game.hpp"
#include "engine/base/run.hpp"
#include "engine/storage/data_value.hpp"

namespace game {

/// The run's one `Asset`, read from "data/<folder>/<Asset::kAssetName>.json" on first use. A file
/// that is missing or wrong throws, and the next call tries again.
template <class Asset>
Asset& LoadOnce(const char* folder) {
  auto& loaded = RunLocal<std::unique_ptr<Asset>>();
  if (!loaded) {
    loaded = std::make_unique<Asset>(
        DataValue::Load(std::string("data/") + folder + "/" + Asset::kAssetName + ".json"));
  }
  return *loaded;
}

/// A designer's table of settings:
///
///     class RuinInfo : public SingletonAsset<RuinInfo> {
///      public:
///       static constexpr auto kAssetName = "RuinInfo";
///       explicit RuinInfo(const DataValue& table);
///     };
template <class Self>
class SingletonAsset {
 public:
  static Self& Entity() { return LoadOnce<Self>("SingletonSO"); }
};

}  // namespace game
