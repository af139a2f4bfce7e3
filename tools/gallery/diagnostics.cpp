/*
 * Taps the diagnostics opener twenty times after an ordinary start and shoots the outcome.
 */
#include "gallery.hpp"

namespace game {
namespace {

const GalleryScenario kDiagnostics("diagnostics", [](Gallery& gallery) {
  gallery.StartGame();
  for (int tap = 0; tap < 20; ++tap) gallery.Tap("diagnostics/opener");
  gallery.Shot("revealed");
});

}  // namespace
}  // namespace game
