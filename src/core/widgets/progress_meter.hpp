#pragma once

#include <vector>

#include "core/game.hpp"
#include "engine/render/sprite.hpp"

namespace game {

/// A small amount as a row of equal segments, with a preview of a change.
class progressMeter : public Component {
 public:
  Sprite emptyBar;
  Sprite fillBar;
  Sprite plusBar;
  Sprite minusBar;
  Template<Image> barTemplate;

  /// `current` must lie in 0..`max`. A change is cut at both ends of the meter.
  void SetMeter(int current, int max, int changeValue);

 private:
  std::vector<Ref<Image>> bars_;
};

}  // namespace game
