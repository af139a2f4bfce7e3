/*
 * Makes sprites from textures and looks up baked ones by name. Copies of a sprite share one
 * immutable block of data, and equality compares that block's address, so two sprites made
 * separately from the same texture differ.
 */
#include "engine/render/sprite.hpp"

#include "engine/base/log.hpp"
#include "engine/render/backend/sprite_pack.hpp"

namespace engine {

Sprite::Sprite(const Texture& texture, Vec2 pivot)
    : Sprite(texture, {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())},
             pivot) {}

Sprite::Sprite(const Texture& texture, Vec2 size, Vec2 pivot, Slice slice, std::string name)
    : data_(std::make_shared<Data>(Data{texture, size, pivot, slice, std::move(name)})) {}

Sprite Sprite::Load(std::string_view name) {
  if (name.empty()) return {};
  const auto found = BakedSprites().find(name);
  if (found != BakedSprites().end()) return found->second;
  Log::Error("There is no sprite named \"" + std::string(name) + "\"");
  return {};
}

bool Sprite::Exists(std::string_view name) { return BakedSprites().contains(name); }

std::vector<std::string> Sprite::Names(std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : BakedSprites()) {
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

std::vector<Sprite> Sprite::LoadFrames(std::string_view name) {
  // The number of frames found so far is also the next index to try, so a gap in the numbering
  // ends the list.
  const auto frameName = [&](size_t index) {
    return std::string(name) + "_" + std::to_string(index);
  };
  // Frame 0 is loaded without asking whether it exists: if it is missing, an error is logged and
  // the list starts with a null sprite rather than being empty.
  std::vector<Sprite> frames{Load(frameName(0))};
  while (Exists(frameName(frames.size()))) frames.push_back(Load(frameName(frames.size())));
  return frames;
}

Sprite Sprite::White() {
  // Made once, so that every call returns the same identity; its single pixel is given the size of
  // a whole world unit.
  static const Sprite white = [] {
    Pixels pixels(1, 1);
    pixels.Fill(kWhite);
    return Sprite(Texture(pixels, TextureFilter::Smooth),
                  {kPixelsPerWorldUnit, kPixelsPerWorldUnit}, {0.5f, 0.5f});
  }();
  return white;
}

const std::string& Sprite::Name() const {
  // Outlives the call, since a reference to it is returned.
  static const std::string none;
  return data_ ? data_->name : none;
}

}  // namespace engine
