/*
 * Fills the list of shared clips from one data table. The constructor reads every clip under a key
 * spelled exactly like its field, in the order in which the header declares the fields. Nothing is
 * computed or played here; other code picks the clips up later through the list's single instance.
 */
#include "core/sound/sound_list.hpp"

#include "core/data/table_fields.hpp"

namespace game {

// The assignments do not depend on each other, so their order is free. A clip that is added to the
// struct also needs a line here, or it keeps its default value without any notice.
SoundList::SoundList(const DataValue& table) {
  button = ReadSound(table["button"]);
  subButton = ReadSound(table["subButton"]);
  cancel = ReadSound(table["cancel"]);
  longPressStart = ReadSound(table["longPressStart"]);
  selectList = ReadSound(table["selectList"]);
  unselectList = ReadSound(table["unselectList"]);
  openWindow = ReadSound(table["openWindow"]);
  trashSound = ReadSound(table["trashSound"]);
  shopSound = ReadSound(table["shopSound"]);
  smithFireSound = ReadSound(table["smithFireSound"]);
  setFavorite = ReadSound(table["setFavorite"]);
  setNotFavorite = ReadSound(table["setNotFavorite"]);
  selectButton = ReadSound(table["selectButton"]);
  sliderMove = ReadSound(table["sliderMove"]);
  unlockKeySound = ReadSound(table["unlockKeySound"]);
  // The table uses this same spelling, so a rename has to change the data, the field and
  // BGM::OnFirstFrame together.
  bgmFiled = ReadSound(table["bgmFiled"]);
  bgmGoal = ReadSound(table["bgmGoal"]);
  outOfDigArea = ReadSound(table["outOfDigArea"]);
  digOre = ReadSound(table["digOre"]);
  digGem = ReadSound(table["digGem"]);
  unlockBoxSound = ReadSound(table["unlockBoxSound"]);
  hardHitSound = ReadSound(table["hardHitSound"]);
  healBlockSound = ReadSound(table["healBlockSound"]);
  hitBedRock = ReadSound(table["hitBedRock"]);
  sealBallHit = ReadSound(table["sealBallHit"]);
  sealBallDestroy = ReadSound(table["sealBallDestroy"]);
  ruinPotHit = ReadSound(table["ruinPotHit"]);
  ruinPotDestroy = ReadSound(table["ruinPotDestroy"]);
  ruinPotPurify = ReadSound(table["ruinPotPurify"]);
  artifactDamage = ReadSound(table["artifactDamage"]);
  artifactDestroy = ReadSound(table["artifactDestroy"]);
  ghostDestroy = ReadSound(table["ghostDestroy"]);
  mummyDamage = ReadSound(table["mummyDamage"]);
  mummyOpen = ReadSound(table["mummyOpen"]);
  getOutGhost = ReadSound(table["getOutGhost"]);
  enterGhost = ReadSound(table["enterGhost"]);
  groundMakerCreate = ReadSound(table["groundMakerCreate"]);
  groundMakerMove = ReadSound(table["groundMakerMove"]);
  caseGetOre = ReadSound(table["caseGetOre"]);
  caseAwayOre = ReadSound(table["caseAwayOre"]);
  caseSetOre = ReadSound(table["caseSetOre"]);
  caseRemoveOre = ReadSound(table["caseRemoveOre"]);
  caseFullSet = ReadSound(table["caseFullSet"]);
}

}  // namespace game
