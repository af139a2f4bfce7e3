#pragma once

#include <string>

#include "core/game.hpp"
#include "engine/locale/locale.hpp"

namespace game {

class BuildingMenuManager;

/// The full-screen menu of one building. Overrides call the base first.
class BuildingMenuBase : public Component {
 public:
  Ref<BuildingMenuManager> manager;

  virtual std::string LocTableLabelBase() const = 0;
  /// The menu's own string table. Its entry "Name" names the building.
  std::string LocTableLabel() const { return "Building_" + LocTableLabelBase(); }

  /// Once: at start-up, or for a page built when first opened, just before that opening.
  virtual void InitSet(BuildingMenuManager& buildingMenuManager);
  virtual void OpenMenu();
  /// Also asks for an auto-save.
  virtual void CloseMenu();

  /// Puts off `build`, which makes what the page shows, to the moment the page is first opened,
  /// so that a page that the player never opens takes no memory. Its InitSet waits for it. Only
  /// the page and its own parts may hold what `build` makes.
  void BuildWhenFirstOpened(Action build) { build_ = std::move(build); }
  bool IsBuilt() const { return !build_; }
  /// Runs the build that was put off, then InitSet; nothing when the page is built.
  void Build(BuildingMenuManager& buildingMenuManager);

 protected:
  /// While the menu is open, for texts that are put together in code.
  virtual void OnChangeLocale(Locale /*locale*/) {}

 private:
  ListenerId localeListener_ = ListenerId::None;
  Action build_;
};

}  // namespace game
