#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/run.hpp"
#include "engine/storage/data_value.hpp"

namespace game {

/// A field of one record of a shipped table, and the JSON that it is to hold instead.
struct FieldEdit {
  std::string label;
  std::string field;
  std::string value;
};

/// The text of the shipped table `name`, such as "OreDataList", with the edits made.
std::string EditedTable(const std::string& name, const std::vector<FieldEdit>& edits);

/// Reads the list anew from the edited table, in place of the one that the game would load.
template <class List>
void UseEditedTable(const std::vector<FieldEdit>& edits) {
  engine::RunLocal<std::unique_ptr<List>>() = std::make_unique<List>(engine::DataValue::Parse(
      EditedTable(List::kAssetName, edits), std::string(List::kAssetName) + ".json"));
}

}  // namespace game
