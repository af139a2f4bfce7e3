/*
 * Builds the node tree around the grid: a sky and surface covers that both stages share, and a
 * meadow and a desert subtree that take turns being active. The builders create sprites with
 * provisional colours and grass, and store references to them in the StageDecoManager on the
 * scenery node. That component later recolours the sky, swaps the covers and switches the
 * subtrees, so its fields must be filled before its first frame. Distant things hang under layers
 * that fieldBackScroll moves sideways.
 */
#include "ground/scenery/scenery_scene.hpp"

#include <fmt/format.h>

#include <span>

#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "ground/scenery/field_back_scroll.hpp"
#include "ground/scenery/stage_deco_manager.hpp"
#include "ground/tuning/depth.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "state/ground/ground_array.hpp"

namespace game {
namespace {

/// The top edge of the blocks.
constexpr float kSurface = -0.5f;
/// How far the scenery goes on beyond each side of the field.
constexpr float kMargin = 24;
// The field plus both margins, so that sky and ridges reach as far as the side walls.
constexpr float kWidth = GROUNDWIDTH + 2 * kMargin;
// The x of the middle of the right margin, halfway between GROUNDWIDTH / 2 and GROUNDWIDTH / 2 +
// kMargin; negated, it serves the left one.
constexpr float kMarginCentre = (GROUNDWIDTH + kMargin) / 2;
constexpr float kSkyHeight = 8;
constexpr float kHighSkyHeight = 4000;
constexpr int kBandCount = 10;
constexpr float kRuinDepth = 520;

// `sprite` is the name below "scenery/"; no height is needed, because plants are all placed at
// kSurface.
struct Plant {
  const char* sprite;
  float x;
};

// In the gaps between the buildings, which stand on every third column. Nothing tall grows at
// -4.5, where the ore tree hangs its case.
constexpr Plant kMeadow[] = {
    {"pine", -33.2f},   {"bush", -32.0f}, {"flowers", -25.5f}, {"pine", -22.5f},   {"bush", -19.5f},
    {"tree", -16.5f},   {"rock", -13.5f}, {"flowers", -10.5f}, {"pine", -7.5f},    {"rock", -4.5f},
    {"flowers", -1.3f}, {"bush", 1.4f},   {"tree", 4.5f},      {"flowers", 7.5f},  {"rock", 10.5f},
    {"pine", 13.5f},    {"bush", 16.5f},  {"tree", 19.5f},     {"flowers", 22.5f}, {"pine", 25.5f},
    {"fence", 29.0f},   {"fence", 30.0f}, {"fence", 31.0f},    {"tree", 32.4f},
};

// Uses the same gaps three units apart, but leaves those near -10.5, 1.5 and 16.5 empty.
constexpr Plant kDesert[] = {
    {"palm", -31.8f},  {"column", -29.2f},       {"cactus", -25.5f}, {"column_broken", -22.5f},
    {"palm", -19.5f},  {"stone_head", -16.5f},   {"column", -13.5f}, {"palm", -7.5f},
    {"cactus", -4.5f}, {"column_broken", -1.5f}, {"column", 4.5f},   {"stone_head", 7.5f},
    {"cactus", 10.5f}, {"palm", 13.5f},          {"column", 19.5f},  {"column_broken", 22.5f},
    {"cactus", 25.5f}, {"column", 29.2f},        {"palm", 31.6f},
};

/// A tiled area whose top edge is at `top.y`. Its tiles are drawn cell by cell, so that the blocks
/// in front leave out each cell that they hide.
SpriteRenderer& AddTiles(Node& parent, std::string_view sprite, Vec2 top, Vec2 size, int order) {
  // Sprites are placed by their centre, so the top edge is lowered by half the height: a top of
  // -0.5 and a height of 99 give a centre at -50.
  return AddWorldSprite(parent, sprite, order, top - Vec2{0, size.y / 2}).SetTiled(size, {1, 1});
}

// Each call makes a layer of its own, so that each can scroll at its own rate. The scroll
// overwrites the layer's x every frame; a sideways offset therefore belongs on its children.
Node& AddDistantLayer(Node& parent, float followPower) {
  Node& layer = parent.AddChild("distance");
  layer.Add<fieldBackScroll>().followPower = followPower;
  return layer;
}

void BuildSky(Node& parent, StageDecoManager& deco) {
  const auto addSky = [&](float bottom, float height) -> SpriteRenderer& {
    Node& node = parent.AddChild("sky").SetPosition({0, bottom + height / 2});
    return node.Add<SpriteRenderer>(Sprite::White(), world_order::kSky).SetSize({kWidth, height});
  };
  // Starts at 6.5, one unit below the gradient's top edge at 7.5, so that no gap can open between
  // the two.
  deco.highSkySRenderer = addSky(kSurface + kSkyHeight - 1, kHighSkyHeight);
  deco.skySRenderer = addSky(kSurface, kSkyHeight);
  // SetDeco writes the real colours into this material, so the sprite must have a gradient before
  // the first frame.
  deco.skySRenderer->SetMaterial(Material::Gradient(kWhite, kWhite));
}

void BuildHorizon(Node& parent, std::string_view suffix) {
  constexpr std::pair<const char*, float> kRidges[] = {
      {"mountains", 0.85f}, {"hills_far", 0.65f}, {"hills_near", 0.4f}};
  // Rises by one per ridge, so the list must run from the farthest ridge to the nearest for the
  // near ones to cover the far ones.
  int order = world_order::kHorizon;
  for (const auto& [name, followPower] : kRidges) {
    SpriteRenderer& ridge =
        AddWorldSprite(AddDistantLayer(parent, followPower),
                       fmt::format("scenery/{}{}", name, suffix), order++, {0, kSurface});
    // Repeats the ridge sideways only; its height stays that of the sprite.
    ridge.SetTiled({kWidth, ridge.Size().y});
  }
}

void BuildClouds(Node& parent) {
  constexpr Vec2 kPlaces[] = {{-11, 5.6f},  {-7, 4.4f},    {-2.7f, 5.2f}, {2.2f, 4.3f},
                              {6.4f, 5.5f}, {10.5f, 4.6f}, {-1, 9},       {4, 11.5f}};
  Node& layer = AddDistantLayer(parent, 0.8f);
  for (size_t i = 0; i < std::size(kPlaces); ++i) {
    // Three sprites and four durations repeat out of step, so no two of these eight clouds share
    // both.
    SpriteRenderer& cloud = AddWorldSprite(layer, fmt::format("scenery/cloud_{}", i % 3),
                                           world_order::kSkyBodies, kPlaces[i]);
    const float seconds = 14 + 3 * static_cast<float>(i % 4);
    // Moves the cloud within its layer, while the scroll moves the layer itself, so the two never
    // write the same position.
    MoveXTo(cloud, 0.8f, seconds).Relative().Eased(Ease::InOutSine).Yoyo(kForever);
  }
}

void BuildPlants(Node& parent, std::span<const Plant> plants) {
  for (const Plant& plant : plants) {
    AddWorldSprite(parent, fmt::format("scenery/{}", plant.sprite), world_order::kScenery,
                   {plant.x, kSurface});
  }
}

void BuildSideWalls(Node& parent, std::string_view rock) {
  for (const float x : {-kMarginCentre, kMarginCentre}) {
    AddTiles(parent, rock, {x, kSurface}, {kMargin, GROUNDHEIGHT}, world_order::kBlock);
  }
}

/// Each band's last row blends it into the next.
void BuildEarthBands(Node& parent) {
  for (int band = 0; band < kBandCount; ++band) {
    // Band 0 fills -0.5 to -99.5 and its strip the row down to -100.5, which is where band 1
    // begins.
    const float top = kSurface - static_cast<float>(band * kBandRows);
    AddTiles(parent, fmt::format("scenery/band_{}", band), {0, top}, {GROUNDWIDTH, kBandRows - 1},
             world_order::kBackground);
    // The last band has no next one to blend into, so no strip is asked for.
    if (band == kBandCount - 1) break;
    AddTiles(parent, fmt::format("scenery/strip_{}", band), {0, top - (kBandRows - 1)},
             {GROUNDWIDTH, 1}, world_order::kBackground);
  }
}

Node& BuildMeadow(Node& parent) {
  Node& stage = parent.AddChild("normal_stage");
  BuildClouds(stage);
  BuildHorizon(stage, "");
  BuildPlants(stage, kMeadow);
  BuildEarthBands(stage);
  BuildSideWalls(stage, "blocks/bedrock");
  return stage;
}

Node& BuildDesert(Node& parent) {
  // Starts hidden, so that only the meadow is active until SetDeco applies the stage.
  Node& stage = parent.AddChild("ruin_stage").SetActive(false);
  AddWorldSprite(AddDistantLayer(stage, 0.97f), "scenery/moon", world_order::kSkyBodies,
                 {-2.2f, 5});
  BuildHorizon(stage, "_ruin");
  BuildPlants(stage, kDesert);
  // One area without strips, reaching 20 rows beyond the ruin's five layers of kBandRows each.
  AddTiles(stage, "scenery/band_ruin", {0, kSurface}, {GROUNDWIDTH, kRuinDepth},
           world_order::kBackground);
  BuildSideWalls(stage, "blocks/bedrock_ruin");
  return stage;
}

// These hang on the scenery node and not on a stage, since both stages use them and SetDeco only
// exchanges their sprites. The back cover is one order above the earth bands, whose top row it
// overlaps.
void BuildCovers(Node& parent, StageDecoManager& deco) {
  deco.blockCoverBackSRenderer = AddTiles(parent, "blocks/grass_back", {0, kSurface},
                                          {GROUNDWIDTH, 1}, world_order::kBackground + 1);
  for (const float x : {-kMarginCentre, kMarginCentre}) {
    deco.blockCoverSRenderers.emplace_back(
        AddTiles(parent, "blocks/grass", {x, kSurface}, {kMargin, 1}, world_order::kBlockCover));
  }
}

}  // namespace

void BuildScenery(Node& world) {
  Node& scenery = world.AddChild("scenery");
  auto& deco = scenery.Add<StageDecoManager>();
  BuildSky(scenery, deco);
  BuildCovers(scenery, deco);
  // These lists decide what SetDeco switches: a node left out of both would show in every stage.
  deco.normalDecos = {BuildMeadow(scenery), BuildEasterEgg(scenery)};
  deco.ruinDecos = {BuildDesert(scenery)};
}

}  // namespace game
