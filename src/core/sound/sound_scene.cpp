/*
 * Builds a sound node with one child for effects and one for music.
 */
#include "core/sound/sound_scene.hpp"

#include "core/sound/bgm.hpp"
#include "core/sound/sound_manager.hpp"

namespace game {

Node& BuildSound(Node& parent) {
  Node& root = parent.AddChild("sound");

  Node& effects = root.AddChild("effects");
  // These come before the manager, so that they are there when its OnCreate collects them.
  for (int source = 0; source < SoundManager::kSourceCount; ++source) effects.Add<AudioSource>();
  effects.Add<SoundManager>();

  Node& music = root.AddChild("music");
  music.Add<AudioSource>().loop = true;
  music.Add<BGM>();
  return root;
}

}  // namespace game
