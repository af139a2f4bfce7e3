#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.hpp"

namespace engine {

/// The pictures that a label's `<sprite=N>` and `<sprite name=X>` tags pick from. The named
/// sheets are in `assets/text/icons.json`.
class IconSheet {
 public:
  IconSheet() = default;

  /// From sprite names, in index order: `IconSheet{"ui/coin", "ui/key"}`.
  IconSheet(std::initializer_list<std::string_view> spriteNames);

  /// An unknown name is logged as an error and gives an empty sheet.
  static IconSheet Named(std::string_view name);

  /// The icon that a tag's name stands for in any label: an entry of one of the named sheets, or
  /// else the sprite `family/name`. Null when there is none.
  static Sprite FindAnywhere(std::string_view name);

  IconSheet& Add(Sprite sprite, std::string name = {});

  bool IsEmpty() const { return icons_.empty(); }

  /// Both give null when the sheet has no such icon.
  Sprite At(int index) const;
  Sprite Find(std::string_view name) const;

 private:
  struct Icon {
    Sprite sprite;
    std::string name;
  };

  std::vector<Icon> icons_;
};

}  // namespace engine
