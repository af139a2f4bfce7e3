/*
 * Builds vectors, cells, colours and curves out of the basic readers of DataValue. Those readers
 * are called on the parts, so an error names the part that is wrong, such as the second item of a
 * pair.
 */
#include "engine/storage/data_value.hpp"

namespace engine {
namespace {

std::pair<DataValue, DataValue> PairOf(const DataValue& value) {
  if (value.IsObject()) return {value["x"], value["y"]};
  value.Require(value.Size() == 2, "expected two numbers");
  return {value[0], value[1]};
}

}  // namespace

Vec2 DataValue::ToVec2() const {
  const auto [x, y] = PairOf(*this);
  return {x.Float(), y.Float()};
}

Cell DataValue::ToCell() const {
  const auto [x, y] = PairOf(*this);
  // Int refuses fractions, so [1.5, 2] is a vector but not a cell.
  return {x.Int(), y.Int()};
}

Color DataValue::ToColor() const {
  if (IsString()) {
    const auto color = Color::Parse(String());
    Require(color.has_value(), "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *color;
  }
  const std::vector<float> channels = Floats();
  Require(channels.size() == 3 || channels.size() == 4, "expected three or four channels");
  return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
}

Curve DataValue::ToCurve() const {
  Curve curve;
  for (const DataValue& item : Items()) {
    const Vec2 key = item.ToVec2();
    // A time equal to the one before is refused as well, so no two keys share a time.
    item.Require(curve.keys.empty() || key.x > curve.keys.back().time, "the times must rise");
    curve.keys.push_back({key.x, key.y});
  }
  Require(!curve.keys.empty(), "a curve needs at least one key");
  return curve;
}

}  // namespace engine
