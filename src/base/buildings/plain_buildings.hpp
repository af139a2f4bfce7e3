/*
 * Gives each of these buildings a type of its own while all behaviour comes from the base class.
 * Those derived from BuildingBaseTutoOpen differ only in the tutorial that they name through
 * TriggerTutorial.
 */
#pragma once

#include "base/buildings/building_base.hpp"

// The buildings that only open their menu. The others are with their features.

namespace game {

class building_Equip : public BuildingBase {};
class building_OreShop : public BuildingBase {};
class building_Storage : public BuildingBase {};
class building_Statistics : public BuildingBase {};
class building_EndOrbShop : public BuildingBase {};
class building_GroundMaker : public BuildingBase {};
class building_GroundMakerRuin : public BuildingBase {};
class building_Warp : public BuildingBase {};
class building_Amulet : public BuildingBase {};

class building_Myset : public BuildingBaseTutoOpen {
 public:
  // The tutorial's name needn't resemble the class's, so look here rather than guess it from the
  // building.
  TutorialName TriggerTutorial() const override { return TutorialName::StartRuin; }
};

class building_UpgradeRuin : public BuildingBaseTutoOpen {
 public:
  TutorialName TriggerTutorial() const override { return TutorialName::RuinCoin; }
};

class building_BigGrave : public BuildingBaseTutoOpen {
 public:
  TutorialName TriggerTutorial() const override { return TutorialName::Ghost; }
};

class building_Haniwa : public BuildingBaseTutoOpen {
 public:
  TutorialName TriggerTutorial() const override { return TutorialName::Haniwa; }
};

}  // namespace game
