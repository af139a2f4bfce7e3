/*
 * Looks up text materials by name in a table filled from `text/materials.json`. `Find` answers an
 * unknown name with null, while `Named` logs an error and returns a default material.
 */
#include "engine/text/text_material.hpp"

#include <map>
#include <string>

#include "engine/base/log.hpp"
#include "engine/base/run.hpp"
#include "engine/storage/data_value.hpp"

namespace engine {
namespace {

TextMaterial ReadMaterial(const DataValue& value) {
  value.ExpectOnly({"fill", "outlineColor", "outlineWidth", "underlayColor", "underlayOffset",
                    "underlaySpread"});
  TextMaterial material;
  // A missing key leaves the default of `TextMaterial` in place, whereas the two widths below
  // become 0.
  if (value.Has("fill")) material.fill = value["fill"].ToColor();
  if (value.Has("outlineColor")) material.outlineColor = value["outlineColor"].ToColor();
  if (value.Has("underlayColor")) material.underlayColor = value["underlayColor"].ToColor();
  if (value.Has("underlayOffset")) material.underlayOffset = value["underlayOffset"].ToVec2();
  material.outlineWidth = value.FloatOr("outlineWidth", 0);
  material.underlaySpread = value.FloatOr("underlaySpread", 0);
  return material;
}

struct NamedMaterials {
  NamedMaterials() {
    for (const auto& [name, value] : DataValue::Load("text/materials.json").Members()) {
      byName.emplace(name, ReadMaterial(value));
    }
  }

  // `std::less<>` lets `find` take a `string_view` without building a string.
  std::map<std::string, TextMaterial, std::less<>> byName;
};

}  // namespace

const TextMaterial* TextMaterial::Find(std::string_view name) {
  const auto& materials = RunLocal<NamedMaterials>().byName;
  const auto found = materials.find(name);
  // Points into the table, so it is valid only as long as the table is; the styles of a parsed
  // text hold such pointers.
  return found != materials.end() ? &found->second : nullptr;
}

TextMaterial TextMaterial::Named(std::string_view name) {
  if (const TextMaterial* material = Find(name)) return *material;
  Log::Error("There is no text material named \"" + std::string(name) + "\"");
  return {};
}

}  // namespace engine
