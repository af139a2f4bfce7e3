#pragma once

#include <string>
#include <vector>

#include "core/scene/scene_entity.hpp"

namespace engine {
class ShareSheet;
}

namespace game {

/// How a window changes for its picture. Afterwards all that was hidden is shown and all that was
/// shown is hidden, so list only what is always one or the other.
struct ScreenshotMode {
  std::vector<Ref<Node>> deleteObs;
  std::vector<Ref<Node>> activeObs;
  std::vector<Ref<Image>> disabledImages;
  std::vector<Ref<Label>> disabledTexts;
};

/// Takes the picture of a window and hands it to the share sheet with a text.
class ShareManager : public SceneEntity<ShareManager> {
 public:
  /// Outlives the scene.
  ShareSheet* sheet = nullptr;
  /// The picture could not be made or written, and nothing was shared.
  Event<> Failed;

  void DoShare(Node& buttonOb, std::string textStr, ScreenshotMode mode, Node& ssArea);
  Routine Share(Ref<Node> buttonOb, std::string textStr, ScreenshotMode mode, Ref<Node> ssArea);

  static void SetObjsSSMode(bool judge, Node& buttonOb, const ScreenshotMode& mode);
  /// The part of the node's rectangle that lies on the screen.
  static Rect GetSSRect(const Node& rtm);
};

}  // namespace game
