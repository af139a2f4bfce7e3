/*
 * Passes the number of active shine totems to the registered blocks, to each as it registers and
 * to all of them in `SetAllShine`. The list holds plain pointers, so a block has to leave it
 * before it is destroyed.
 */
#include "ground/light/shine_manager.hpp"

#include "core/data/totem/totem_data.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/totem_data_ext.hpp"

namespace game {
namespace {

const TotemData* ShineTotem() { return TotemDataList::Entity().shineTotem; }

}  // namespace

void shineManager::AddShine(IShine& shine) {
  shines_.push_back(&shine);
  const int copies = TotemDataExt::ActiveCount(ShineTotem());
  shine.SetShine(copies > 0, copies);
}

void shineManager::RemoveShine(IShine& shine) { std::erase(shines_, &shine); }

void shineManager::SetAllShine() {
  const int copies = TotemDataExt::ActiveCount(ShineTotem());
  if (copies > 0) totemEffectDisplay::PlayText(ShineTotem(), true);
  for (IShine* shine : shines_) shine->SetShine(copies > 0, copies);
}

}  // namespace game
