#pragma once

#include <string>

#include "core/kit/buttons.hpp"
#include "core/kit/surfaces.hpp"
#include "tutorial/tutorial_name.hpp"
#include "workshop/ore_tree/bless_texts.hpp"

// What the builders of the tree's screens share.
namespace game {

/// Fills `parent` with a screen that has a title from the tree's table and a button that shows
/// `tutorial` again.
Node& AddTreeScreen(Node& parent, std::string name, std::string titleKey, TutorialName tutorial);

/// A label for the targets of blessings, with the ores as its icons; tapping a target opens its
/// blessing in the catalog.
Label& AddTargetText(Node& parent, std::string name, const kit::Place& place,
                     const kit::TextStyle& style);

/// The small gold tag "full_set".
Node& AddFullSetTag(Node& parent, const kit::Place& place);

}  // namespace game
