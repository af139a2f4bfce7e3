#pragma once

#include <string>

#include "engine/base/event.hpp"

namespace engine {

/// The system's dialog for passing a picture and a text on to another application.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  /// Returns at once; nothing waits for what the player does with it.
  virtual void Share(const std::string& picturePath, const std::string& text) = 0;
};

/// Stands in on the desktop: keeps the picture in the data folder and puts the text on the
/// clipboard. The game tells the player so from the event.
class ClipboardShareSheet final : public ShareSheet {
 public:
  struct Result {
    /// Empty when the picture could not be kept; the clipboard is then left alone.
    std::string picturePath;
    bool textCopied = false;
  };

  /// The run's one instance.
  static ClipboardShareSheet& Current();

  Event<const Result&> Shared;

  void Share(const std::string& picturePath, const std::string& text) override;
};

}  // namespace engine
