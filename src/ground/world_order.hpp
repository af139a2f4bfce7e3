#pragma once

/// The sorting orders of everything drawn in the world, from the back to the front. The parts of
/// one thing add small numbers to its order; among equal orders, the later made is in front.
namespace game::world_order {

inline constexpr int kSky = -100;
inline constexpr int kSkyBodies = -95;
inline constexpr int kHorizon = -90;
/// The earth behind the blocks.
inline constexpr int kBackground = -50;
/// Walls and banners of rooms, in front of the earth.
inline constexpr int kRoomDecor = -30;
/// Trees and rocks on the surface.
inline constexpr int kScenery = 10;
inline constexpr int kBuilding = 30;
/// Torches and warp machines.
inline constexpr int kProp = 80;

/// Planks and shards: one that slips past a collider vanishes into the rock.
inline constexpr int kLoosePiece = 90;
inline constexpr int kBlock = 100;
/// Veins and marks.
inline constexpr int kBlockDetail = 101;
/// The grass or sand on the top row.
inline constexpr int kBlockCover = 102;
/// Cracks, armour and padlocks.
inline constexpr int kBlockOverlay = 105;
inline constexpr int kBomb = 120;
inline constexpr int kDebris = 130;

inline constexpr int kCompanion = 140;
/// The player's body; what it wears and holds takes 145 to 159.
inline constexpr int kPlayer = 150;

inline constexpr int kDarkness = 200;

/// What shines through the darkness.
inline constexpr int kGlow = 210;
inline constexpr int kEffect = 220;
inline constexpr int kDrop = 230;
/// Hit-point bars and other gauges that stand in the world.
inline constexpr int kGauge = 240;
inline constexpr int kText = 250;

}  // namespace game::world_order
