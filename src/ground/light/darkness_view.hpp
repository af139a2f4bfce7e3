#pragma once

#include "core/game.hpp"
#include "engine/render/graphic.hpp"

namespace game {

class GroundShadows;

/// Draws the darkness of the cells in view, in its own colour, and that of the rock beside the
/// field.
class DarknessView : public Graphic {
 public:
  Ref<GroundShadows> groundShadows;

  void Paint(Painter& painter) override;

 private:
  float AlphaAt(Cell pos) const;
};

}  // namespace game
