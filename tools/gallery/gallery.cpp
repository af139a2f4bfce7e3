/*
 * Numbers and names a scenario's screenshots, and checks the visible labels for overflowing text
 * after each one.
 */
#include "gallery.hpp"

#include "engine/render/canvas_walk.hpp"
#include "engine/text/label.hpp"

namespace game {

Gallery::Gallery(TestHost::Options options, std::string pathPrefix, float scale)
    : GameDriver(options),
      language_(options.systemLanguage),
      pathPrefix_(std::move(pathPrefix)),
      scale_(scale) {}

void Gallery::Shot(std::string_view name) {
  // The count goes up first, so numbers start at 01. A slash would name a folder: a third shot
  // "a/b" becomes "03-a-b".
  std::string fileName = fmt::format("{:02}-{}", ++shotCount_, name);
  std::ranges::replace(fileName, '/', '-');
  const std::string path = fmt::format("{}.{}.{}.png", pathPrefix_, fileName, language_);
  Screenshot(path, scale_);
  fmt::print("{}\n", path);
  WarnOfOverflows();
}

void Gallery::WarnOfOverflows() {
  for (const CanvasLayer& layer : CollectCanvasLayers()) {
    for (const PlacedGraphic& placed : layer.graphics) {
      const auto* label = dynamic_cast<const Label*>(placed.graphic);
      if (!label || !label->Overflows() || !IsInView(label->GetNode())) continue;
      const Node& node = label->GetNode();
      // The insert comes last, so a label's path is remembered only once it is about to be
      // reported, and later shots do not repeat it.
      if (node.LocalRect().IsEmpty() || !overflowing_.insert(node.Path()).second) continue;
      fmt::print(stderr, "Overflows ({}): {} {:?}\n", language_, node.Path(), label->PlainText());
    }
  }
}

}  // namespace game
