#include "ground/grid/ground_manager.hpp"

#include "ground/grid/block_box_collider.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/light/ground_shadows.hpp"
#include "player/player_manager.hpp"

namespace game {
namespace {

constexpr int kLayersAbove = 8;
constexpr int kLayersBelow = 12;
/// At the start, the layers from the top that load before the first frame: twenty rows, more than
/// the street's view shows of the ground. The others load a few a frame after it.
constexpr int kLayersBeforeFirstFrame = 4;
constexpr int kLayersAFrame = 3;

/// Marks a layer; false when it was marked before or does not exist.
bool Claim(std::bitset<GroundManager::LOADGROUND_LAYERCOUNT>& marks, int layer) {
  if (layer < 0 || layer >= GroundManager::LOADGROUND_LAYERCOUNT || marks[layer]) return false;
  marks[layer] = true;
  return true;
}

}  // namespace

void GroundManager::InitSet() {
  StartLoadGround(kLayersBeforeFirstFrame);
  if (!later_.empty()) StartRoutine(LoadLater());
  PlayerManager::Entity().BeforePlayerMoveListener.Subscribe(
      this, [this](Cell target) { FireLoadGroundMethod(target.y); });
}

void GroundManager::StartLoadGround() { StartLoadGround(kLayersBelow + 1); }

void GroundManager::StartLoadGround(int layersNow) {
  fireLoadMethodList_.reset();
  groundEntityActiveList_.reset();
  later_.clear();
  OnStartLoadGroundListener.Raise();
  LoadAround(0, layersNow);
}

Routine GroundManager::LoadLater() {
  while (!later_.empty()) {
    co_await NextFrame();
    for (int loaded = 0; loaded < kLayersAFrame && !later_.empty(); ++loaded) {
      const int layer = later_.front();
      later_.erase(later_.begin());
      CreateGroundEntity(layer);
    }
  }
}

void GroundManager::DestroyMaps() {
  later_.clear();
  groundBlocks->DestroyAllBlocks();
  groundShadows->DestroyAllShadows();
  OnDestroyMapsListener.Raise();
  blockBoxColliderCreator::Entity().DeactivateAllColliders();
}

void GroundManager::FireLoadGroundMethod(int yPos) { LoadAround(yPos, kLayersBelow + 1); }

void GroundManager::LoadAround(int yPos, int layersNow) {
  const int layer = -yPos / LOADGROUND_THICKNESS;
  if (!Claim(fireLoadMethodList_, layer)) return;
  for (int i = -kLayersAbove; i <= kLayersBelow; ++i) {
    if (std::abs(i) < layersNow) {
      CreateGroundEntity(layer + i);
    } else if (layer + i >= 0 && layer + i < LOADGROUND_LAYERCOUNT) {
      later_.push_back(layer + i);
    }
  }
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
