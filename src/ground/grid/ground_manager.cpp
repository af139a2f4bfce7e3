#include "ground/grid/ground_manager.hpp"

#include "ground/grid/block_box_collider.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/light/ground_shadows.hpp"
#include "player/player_manager.hpp"

namespace game {
namespace {

constexpr int kLayersAbove = 8;
constexpr int kLayersBelow = 12;

/// Marks a layer; false when it was marked before or does not exist.
bool Claim(std::bitset<GroundManager::LOADGROUND_LAYERCOUNT>& marks, int layer) {
  if (layer < 0 || layer >= GroundManager::LOADGROUND_LAYERCOUNT || marks[layer]) return false;
  marks[layer] = true;
  return true;
}

}  // namespace

void GroundManager::InitSet() {
  StartLoadGround();
  PlayerManager::Entity().BeforePlayerMoveListener.Subscribe(
      this, [this](Cell target) { FireLoadGroundMethod(target.y); });
}

void GroundManager::StartLoadGround() {
  fireLoadMethodList_.reset();
  groundEntityActiveList_.reset();
  OnStartLoadGroundListener.Raise();
  FireLoadGroundMethod(0);
}

void GroundManager::DestroyMaps() {
  groundBlocks->DestroyAllBlocks();
  groundShadows->DestroyAllShadows();
  OnDestroyMapsListener.Raise();
  blockBoxColliderCreator::Entity().DeactivateAllColliders();
}

void GroundManager::FireLoadGroundMethod(int yPos) {
  const int layer = -yPos / LOADGROUND_THICKNESS;
  if (!Claim(fireLoadMethodList_, layer)) return;
  for (int i = -kLayersAbove; i <= kLayersBelow; ++i) CreateGroundEntity(layer + i);
}

void GroundManager::CreateGroundEntity(int targetNumber) {
  if (!Claim(groundEntityActiveList_, targetNumber)) return;
  const int top = -targetNumber * LOADGROUND_THICKNESS;
  const int bottom = top - LOADGROUND_THICKNESS + 1;
  // Blocks first: a lit cell looks for its block as it is loaded.
  groundBlocks->CreateBlocks(top, bottom);
  groundShadows->CreateShadows(top, bottom);
}

}  // namespace game
