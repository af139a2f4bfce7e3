/*
 * Holds the clips that are reached through SoundList::Entity(), as plain public fields. The
 * constructor fills them once from a data table, and players then read them by name: BGM takes its
 * first piece from here, and SoundManager its button and slider sounds.
 */
#pragma once

#include "core/data/singleton_asset.hpp"
#include "engine/audio/audio_clip.hpp"

namespace game {

/// The clips that many features share. Other clips are fields of what plays them.
struct SoundList : SingletonAsset<SoundList> {
  static constexpr auto kAssetName = "SoundList";

  // Each field's name is also its key in the table, so renaming a field means renaming the key as
  // well.
  explicit SoundList(const DataValue& table);

  // The interface.
  AudioClip button;
  // Sliders use this clip too, when PlaySliderOn and PlaySliderOff play it slightly higher and
  // lower.
  AudioClip subButton;
  AudioClip cancel;
  AudioClip longPressStart;
  AudioClip selectList;
  AudioClip unselectList;
  AudioClip openWindow;
  AudioClip trashSound;
  AudioClip shopSound;
  AudioClip smithFireSound;
  AudioClip setFavorite;
  AudioClip setNotFavorite;
  AudioClip selectButton;
  AudioClip sliderMove;
  AudioClip unlockKeySound;

  // Music: the surface's, and the goal's.
  AudioClip bgmFiled;
  AudioClip bgmGoal;

  // Digging.
  AudioClip outOfDigArea;
  AudioClip digOre;
  AudioClip digGem;
  AudioClip unlockBoxSound;
  AudioClip hardHitSound;
  AudioClip healBlockSound;
  AudioClip hitBedRock;
  AudioClip sealBallHit;
  AudioClip sealBallDestroy;
  AudioClip ruinPotHit;
  AudioClip ruinPotDestroy;
  AudioClip ruinPotPurify;
  AudioClip artifactDamage;
  AudioClip artifactDestroy;
  AudioClip ghostDestroy;
  AudioClip mummyDamage;
  AudioClip mummyOpen;
  AudioClip getOutGhost;
  AudioClip enterGhost;

  // Facilities.
  AudioClip groundMakerCreate;
  AudioClip groundMakerMove;

  // Cases.
  AudioClip caseGetOre;
  AudioClip caseAwayOre;
  AudioClip caseSetOre;
  AudioClip caseRemoveOre;
  AudioClip caseFullSet;
};

}  // namespace game
