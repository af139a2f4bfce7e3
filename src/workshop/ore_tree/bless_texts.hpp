#pragma once

#include <string>

#include "core/game.hpp"
#include "engine/locale/loc_string.hpp"
#include "state/items/item_fwd.hpp"

// The texts of the tree's screens. All follow the language, and keep a locked target secret.
namespace game {

class OreBlessData;

/// An entry of the tree's string table.
LocString OreTreeText(std::string key);

LocString BlessTargetText(const OreBlessData* bless);
/// At the blessing's present level.
LocString BlessEffectText(const OreBlessData* bless, bool applyFullSetBonus);

/// Lists what a case blesses. If the label's links open the catalog, that then shows the values
/// which the case gives.
void ShowCaseTargets(Label& label, const OreTreeCasePtr& caseInfo, bool underline);

/// Shows a count in green when it is enough and in red when it is not.
void ShowStock(Label& label, int count, bool enough);

}  // namespace game
