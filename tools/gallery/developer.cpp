/*
 * Plays the game with the developer tools added to the scene and shoots the panel, a tool's page
 * and the windows that some tools open. Both scenarios begin with StartWithTools, because the
 * tools' nodes must exist before a step can switch one on. From there each step names a tool by
 * its group and its own name.
 */
#include "debug/developer_scene.hpp"
#include "engine/scene/scene.hpp"
#include "gallery.hpp"
#include "support/game/developer_steps.hpp"

namespace game {
namespace {

void StartWithTools(Gallery& gallery) {
  gallery.StartPastTutorials();
  Instantiate(BuildDeveloperTools, Scene::Root());
  gallery.Wait(1);
}

const GalleryScenario kPanel("developer/panel", [](Gallery& gallery) {
  StartWithTools(gallery);
  for (const char* tool : {"FpsCounter", "debugPosDisplay"}) SwitchToolOn(gallery, "Probes", tool);
  SwitchToolOn(gallery, "Prototypes", "ghost");
  SwitchToolOn(gallery, "Cheats", "debugButtons");
  gallery.Tap("cheats/fold");
  gallery.TapWhenReady("cheats/getCoin");
  gallery.Wait(1);
  gallery.Shot("cheats");
  OpenTool(gallery, "Cheats", "debugSetGimlo");
  for (const char* button : {"Switch on", "SetEquip"}) PressToolButton(gallery, button);
  gallery.Shot("tool");
  PressToolButton(gallery, "Screen aids");
  gallery.Shot("list");
});

const GalleryScenario kWindows("developer/windows", [](Gallery& gallery) {
  StartWithTools(gallery);
  // Takes one tool through on, use, shot and off. Switching it off at the end keeps its window out
  // of the next tool's shot, and the tool's name doubles as the shot's name.
  const auto show = [&](const char* group, const char* tool, const Action& use) {
    SwitchToolOn(gallery, group, tool);
    use();
    gallery.Shot(tool);
    OpenTool(gallery, group, tool);
    PressToolButton(gallery, "Switch off");
  };
  show("Cheats", "oreTreeDebugWindow", [&] {
    gallery.Type("progress/blessings/id", "3");
    gallery.Type("progress/blessings/value", "20");
  });
  show("Prototypes", "debugTemp", [] {});
  show("Statistics", "casePriceLine", [&] {
    OpenTool(gallery, "Statistics", "casePriceLine");
    for (const char* button : {"Draw", "Close"}) PressToolButton(gallery, button);
  });
  OpenTool(gallery, "Harnesses", "MonkeyTestManager");
  PressToolButton(gallery, "Wake");
  gallery.TapWhenReady("StartMonkeyTest");
  gallery.Wait(3);
  gallery.Shot("monkey");
});

}  // namespace
}  // namespace game
