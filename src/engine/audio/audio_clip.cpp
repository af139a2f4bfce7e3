/*
 * Turns sound names into clips by looking them up in a list of the sound files. A clip holds a
 * pointer to its name in that list, or null when it has none.
 */
#include "engine/audio/audio_clip.hpp"

#include <fmt/core.h>

#include <set>

#include "engine/base/log.hpp"
#include "engine/storage/assets.hpp"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".ogg";

using Names = std::set<std::string, std::less<>>;

Names ListClips() {
  Names names;
  for (const std::string folder : {"effects", "music"}) {
    for (const std::string& file : Assets::List("audio/" + folder, kExtension)) {
      // The folder stays in the name and the extension goes: effects/hit.ogg becomes effects/hit.
      names.insert(folder + "/" + file.substr(0, file.size() - kExtension.size()));
    }
  }
  return names;
}

const std::string* Find(std::string_view name) {
  // Listed once, at the first lookup, and constant from then on, so the pointers handed out stay
  // valid and files added later are not found.
  static const Names names = ListClips();
  const auto found = names.find(name);
  return found == names.end() ? nullptr : &*found;
}

}  // namespace

AudioClip AudioClip::Load(std::string_view name) {
  AudioClip clip;
  // An empty name is a legal way to ask for no sound, so it logs no error.
  if (name.empty()) return clip;
  clip.name_ = Find(name);
  if (!clip) Log::Error(fmt::format("missing sound: audio/{}{}", name, kExtension));
  return clip;
}

bool AudioClip::Exists(std::string_view name) { return Find(name) != nullptr; }

const std::string& AudioClip::Name() const {
  static const std::string none;
  return name_ ? *name_ : none;
}

std::string AudioClip::Path() const {
  return Assets::Path(fmt::format("audio/{}{}", Name(), kExtension));
}

}  // namespace engine
