#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Names a sound or a piece of music. Null by default; playing a null clip does nothing.
class AudioClip {
 public:
  AudioClip() = default;

  /// "effects/name" or "music/name", as listed in assets/audio/README.md. An unknown name logs an
  /// error and gives a null clip; the empty name just gives a null clip. Nothing is read until the
  /// clip is heard, so this is cheap.
  static AudioClip Load(std::string_view name);
  static bool Exists(std::string_view name);

  explicit operator bool() const { return name_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  /// Empty for a null clip.
  const std::string& Name() const;
  /// The clip's file.
  std::string Path() const;

 private:
  const std::string* name_ = nullptr;  // Into the list of all clips, which is never freed.
};

}  // namespace engine
