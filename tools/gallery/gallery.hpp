#pragma once

#include <set>
#include <string>
#include <string_view>

#include "support/game/game_driver.hpp"
#include "support/scenario.hpp"

namespace game {

/// The driver that a gallery scenario plays with. A scenario runs once in each language, each time
/// on an empty data folder, and starts the game or a scene of its own:
///
///     const GalleryScenario kSmith("smith", [](Gallery& gallery) {
///       gallery.StartGame();
///       gallery.TapWhenReady("smith/create");
///       gallery.Shot("cases");
///     });
class Gallery : public GameDriver {
 public:
  /// `pathPrefix` is the folder and the scenario's name.
  Gallery(TestHost::Options options, std::string pathPrefix, float scale);
  virtual ~Gallery() = default;

  /// Writes `<scenario>.<number>-<name>.<language>.png` and warns of text that overflows its box.
  virtual void Shot(std::string_view name);

 private:
  void WarnOfOverflows();

  std::string language_;
  std::string pathPrefix_;
  float scale_;
  int shotCount_ = 0;
  std::set<std::string> overflowing_;
};

using GalleryScenario = Scenario<Gallery>;

}  // namespace game
