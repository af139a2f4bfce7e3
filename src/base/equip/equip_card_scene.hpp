#pragma once

#include <string>

#include "base/equip/equip_detail_buttons.hpp"
#include "base/equip/equip_window_slot.hpp"
#include "core/kit/place.hpp"

namespace game {

/// A compact card needs about 940 by 560 and a full one 1000 by 1100.
enum class EquipCardSize { Compact, Full };

/// The frames of its gimlos are named "slot_0" to "slot_2".
equipWindowSlot& BuildEquipCard(Node& parent, std::string name, const kit::Place& place,
                                EquipCardSize size);

/// A row of "order", "help" and "switch" in a place at least 640 by 130.
equipDetailButtons& BuildEquipDetailButtons(Node& parent, const kit::Place& place,
                                            std::vector<Ref<equipWindowSlot>> cards);

}  // namespace game
