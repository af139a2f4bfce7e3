/*
 * Grows a row of segments on demand, hides those beyond the maximum and picks a sprite for each.
 */
#include "core/widgets/progress_meter.hpp"

#include "engine/render/image.hpp"

namespace game {

void progressMeter::SetMeter(int current, int max, int changeValue) {
  while (std::ssize(bars_) < max) bars_.emplace_back(Instantiate(barTemplate, GetNode()));

  // With current 3 and change -2 this is 1: segment 0 is full, 1 and 2 are minus.
  const int changed = current + changeValue;
  for (int i = 0; i < std::ssize(bars_); ++i) {
    Node& segment = bars_[i]->GetNode().SetActive(i < max);
    if (i >= max) continue;
    const float width = GetNode().Size().x / max;
    segment.Fill(width * i, 0, width * (max - 1 - i), 0);
    if (i < current) {
      bars_[i]->SetSprite(i < changed ? fillBar : minusBar);
    } else {
      bars_[i]->SetSprite(i < changed ? plusBar : emptyBar);
    }
  }
}

}  // namespace game
