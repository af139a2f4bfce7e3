#pragma once

#include "core/game.hpp"

namespace game {

class bagHaniwaList;
class ListRows;

// Each gives a list its kind of row.

void UseGimloSlots(ListRows& rows);
void UseGimloCaseSlots(ListRows& rows);
void UseHaniwaSlots(ListRows& rows, bagHaniwaList& list);
void UseAmuletSlots(ListRows& rows);
void UseOreTreeCaseSlots(ListRows& rows);

}  // namespace game
