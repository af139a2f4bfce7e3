#pragma once

#include "core/game.hpp"
#include "engine/render/texture.hpp"
#include "player/map/map_rules.hpp"

namespace game {

/// Draws the map, on which one unit is one cell, with the player's blinking icon and the marks.
class mapCreate : public Component {
 public:
  /// A mark is drawn this many times its own size on the screen, whatever the map's scale.
  static constexpr float kMarkScale = 30;

  Ref<Image> mapImg;
  MapColors colors;
  /// In the legend.
  Ref<Image> iconImagePlayer;
  Ref<Image> iconImageWarp;
  Ref<Node> playerIconRTM;
  /// A mark holds a label for its depth.
  Template<Node> markTemplate;
  Ref<Node> markParent;
  Template<Node> altarMarkTemplate;
  Ref<Node> altarMarkParent;

  void InitSet();
  void UpdateMap();
  /// These two make their marks anew.
  void SetMark();
  void SetAltarMark();
  void SetMarksScale();

  void OnEnable() override { StartRoutine(Blink()); }

 private:
  Routine Blink();

  Texture mapTex_;
};

}  // namespace game
