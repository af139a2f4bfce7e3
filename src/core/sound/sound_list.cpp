#include "core/sound/sound_list.hpp"

#include <optional>

#include "engine/base/run.hpp"
#include "engine/storage/data_value.hpp"

namespace game {

SoundList::SoundList(const DataValue& data) {
  const auto read = [&data](std::string_view field) {
    const std::string name = data[field].String();
    data[field].Require(AudioClip::Exists(name), "there is no sound of that name");
    return AudioClip::Load(name);
  };
  button = read("button");
  subButton = read("subButton");
  cancel = read("cancel");
  longPressStart = read("longPressStart");
  selectList = read("selectList");
  unselectList = read("unselectList");
  openWindow = read("openWindow");
  trashSound = read("trashSound");
  shopSound = read("shopSound");
  smithFireSound = read("smithFireSound");
  setFavorite = read("setFavorite");
  setNotFavorite = read("setNotFavorite");
  selectButton = read("selectButton");
  sliderMove = read("sliderMove");
  unlockKeySound = read("unlockKeySound");
  bgmFiled = read("bgmFiled");
  bgmGoal = read("bgmGoal");
  outOfDigArea = read("outOfDigArea");
  digOre = read("digOre");
  digGem = read("digGem");
  unlockBoxSound = read("unlockBoxSound");
  hardHitSound = read("hardHitSound");
  healBlockSound = read("healBlockSound");
  hitBedRock = read("hitBedRock");
  sealBallHit = read("sealBallHit");
  sealBallDestroy = read("sealBallDestroy");
  ruinPotHit = read("ruinPotHit");
  ruinPotDestroy = read("ruinPotDestroy");
  ruinPotPurify = read("ruinPotPurify");
  artifactDamage = read("artifactDamage");
  artifactDestroy = read("artifactDestroy");
  ghostDestroy = read("ghostDestroy");
  mummyDamage = read("mummyDamage");
  mummyOpen = read("mummyOpen");
  getOutGhost = read("getOutGhost");
  enterGhost = read("enterGhost");
  groundMakerCreate = read("groundMakerCreate");
  groundMakerMove = read("groundMakerMove");
  caseGetOre = read("caseGetOre");
  caseAwayOre = read("caseAwayOre");
  caseSetOre = read("caseSetOre");
  caseRemoveOre = read("caseRemoveOre");
  caseFullSet = read("caseFullSet");
}

const SoundList& SoundList::Entity() {
  auto& list = RunLocal<std::optional<SoundList>>();
  if (!list) list.emplace(DataValue::Load("data/SingletonSO/SoundList.json"));
  return *list;
}

}  // namespace game
