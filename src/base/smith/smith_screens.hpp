#pragma once

#include <string>

#include "core/kit/buttons.hpp"
#include "tutorial/tutorial_name.hpp"

// What the builders of the smith's screens share.

namespace game {

class OrePickList;

/// A hidden screen that fills `parent`, under a title from the smith's table.
Node& AddSmithScreen(Node& parent, std::string name, std::string titleKey);

/// The button "help", to the left of the title, which shows a tutorial again.
void AddHelpButton(Node& screen, TutorialName tutorial);

/// The green long-press button "decide" in the place of the main action.
CustomButtonLongPress& AddConfirmButton(Node& screen, std::string captionKey);

/// A label for enchant names; tapping one opens it in the catalog.
Label& AddEnchantText(Node& parent, std::string name, const kit::Place& place,
                      const kit::TextStyle& style);

/// The scrolling grid "ores", whose slots are "ore_1", "ore_2", ...
OrePickList& AddOrePickList(Node& parent, const kit::Place& place, LocString whenEmpty);

}  // namespace game
