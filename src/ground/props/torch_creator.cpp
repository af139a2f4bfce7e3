/*
 * Places torches at a fixed base light area and keeps the shared list of their cells. `SetTorch`
 * spawns the torch, raises the event and schedules the energy drops of the generate totem for the
 * moment the torch lights.
 */
#include "ground/props/torch_creator.hpp"

#include "core/data/totem/totem_data.hpp"
#include "engine/tween/tween.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/grid/ground_manager.hpp"
#include "ground/props/torch.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/totem_data_ext.hpp"

namespace game {
namespace {

constexpr int kLightArea = 5;

void GenerateEnergy(Cell pos) {
  const TotemData* totem = TotemDataList::Entity().generateTotem;
  const int copies = TotemDataExt::ActiveCount(totem);
  if (copies > 0) totemEffectDisplay::PlayText(totem, true);
  // One drop for each active copy of the totem; with none, neither text nor drop appears.
  for (int i = 0; i < copies; ++i) DropItemCreator::DropGasorb(pos);
}

}  // namespace

void torchCreator::OnCreate() {
  SceneEntity::OnCreate();
  // A torch left over from another ground would be a warp point inside solid rock.
  GroundManager::OnDestroyMapsListener.Subscribe(this, [this] {
    GetNode().DestroyChildren();
    // Otherwise entries leave the list at the end of `torch::Anim`, which a destroyed torch does
    // not reach.
    torchPosList.clear();
  });
}

void torchCreator::SetTorch(Cell pos) {
  torch& placed = Instantiate(Entity().torchTemplate, Entity().GetNode());
  placed.Spawn(pos, kLightArea);
  OnPutTorchListener.Raise();
  DelayedCall(placed, torch::kLightDelay, [pos] { GenerateEnergy(pos); }).Unscaled();
}

}  // namespace game
