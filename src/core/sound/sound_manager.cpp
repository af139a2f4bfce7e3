/*
 * Plays short effects on audio sources that OnCreate gathers from the manager's node into a list
 * shared by the static methods. PlayOneShot and its variants pick a source by channel, set its
 * pitch where it varies and end in PlaySound, which applies mute and the player's volume. While
 * the list is empty they play nothing.
 */
#include "core/sound/sound_manager.hpp"

#include <vector>

#include "core/sound/sound_list.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/base/random.hpp"
#include "engine/base/run.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

// The values are indexes into audioSources, so they must stay in step with
// SoundManager::kSourceCount.
enum class Channel { Plain, RandomPitch, GivenPitch };

RunStatic<std::vector<Ref<AudioSource>>> audioSources;

AudioSource* SourceOf(Channel channel) {
  // An empty list means that no manager has filled it, and callers take the null as a sign to stay
  // silent.
  return audioSources->empty() ? nullptr : audioSources->at(static_cast<size_t>(channel)).Get();
}

void PlayAtPitch(Channel channel, AudioClip clip, float pitch, float volume) {
  AudioSource* source = SourceOf(channel);
  if (!source) return;
  // The plain channel never comes through here, so its pitch is left alone by the varied effects.
  source->pitch = pitch;
  SoundManager::PlaySound(*source, clip, volume);
}

}  // namespace

void SoundManager::OnCreate() {
  std::vector<AudioSource*> sources;
  GetNode().CollectBelow(sources);
  audioSources->assign(sources.begin(), sources.end());
}

bool SoundManager::Mute() { return SaveManager::saveDataSetting->SoundVolume == 0; }

void SoundManager::PlaySound(AudioSource& targetAudioSource, AudioClip targetAudioClip,
                             float volumeMulti) {
  if (Mute()) return;
  // The two factors multiply: a setting of 0.5 and a multiplier of 0.6 play at 0.3.
  targetAudioSource.PlayOneShot(targetAudioClip,
                                SaveManager::saveDataSetting->SoundVolume * volumeMulti);
}

void SoundManager::PlayOneShot(AudioClip audioClip, float volume) {
  if (AudioSource* source = SourceOf(Channel::Plain)) PlaySound(*source, audioClip, volume);
}

void SoundManager::PlayOneShotRand(AudioClip audioClip, float volume, float pitchMin,
                                   float pitchMax) {
  // Drawn before mute is checked, so the cosmetic stream advances equally with the sound on or
  // off.
  const float pitch = Random::Cosmetic().Float(pitchMin, pitchMax);
  PlayAtPitch(Channel::RandomPitch, audioClip, pitch, volume);
}

void SoundManager::PlayOneShotPitch(AudioClip audioClip, float pitch, float volume) {
  PlayAtPitch(Channel::GivenPitch, audioClip, pitch, volume);
}

void SoundManager::PlayButton() { PlayOneShot(SoundList::Entity().button); }

void SoundManager::PlaySubButton() { PlayOneShot(SoundList::Entity().subButton); }

void SoundManager::PlayCancel() { PlayOneShot(SoundList::Entity().cancel); }

void SoundManager::PlaySliderOn() { PlayOneShotPitch(SoundList::Entity().subButton, 1.05f, 0.8f); }

void SoundManager::PlaySliderMove() {
  PlayOneShotPitch(SoundList::Entity().sliderMove, 1.05f, 0.6f);
}

void SoundManager::PlaySliderOff() { PlayOneShotPitch(SoundList::Entity().subButton, 0.95f, 0.8f); }

}  // namespace game
