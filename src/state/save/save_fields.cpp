/*
 * Writes and reads the saved types that the templates in the header do not fit: cells, flag lists
 * and the shadow grid.
 */
#include "state/save/save_fields.hpp"

namespace game {
namespace {

constexpr std::string_view kGridMember = "array";

}  // namespace

void SaveFields::List(Cell& cell) {
  Add("x", cell.x);
  Add("y", cell.y);
}

void SaveFields::Write(JsonWriter& json, std::vector<bool>& values) {
  json.BeginArray();
  // The elements of a vector<bool> are proxies, which the auto& of the generic loop cannot bind.
  for (const bool value : values) json.Bool(value);
  json.EndArray();
}

void SaveFields::Write(JsonWriter& json, GroundArray<ShadowType>& grid) {
  Write(json.BeginObject().Key(kGridMember), grid.array);
  json.EndObject();
}

void SaveFields::Read(const DataValue& source, GroundArray<ShadowType>& grid) {
  const std::vector<int> values = source[kGridMember].Ints();
  // A longer grid is accepted and its surplus ignored.
  source.Require(std::ssize(values) >= GroundGrid::GetArrayLength(), "the grid is too short");
  // Casts any number; the range is left to the owner's Check.
  std::transform(values.begin(), values.begin() + GroundGrid::GetArrayLength(), grid.array.begin(),
                 [](int value) { return static_cast<ShadowType>(value); });
}

}  // namespace game
