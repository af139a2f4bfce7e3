#pragma once

#include <string>

#include "core/kit/text.hpp"
#include "menu/filters/filter_sections.hpp"

namespace game {

/// Fills the node of `section` with a heading, the button "all" and a scrolling grid of buttons
/// named "value_0", "value_1", ... The heading leaves room for one more button at
/// `SectionToolPlace`.
void DressSection(filterSectionEnchant& section, LocString heading);
void DressSection(filterSectionHaniwastats& section, LocString heading);
void DressSection(filterSectionAmuletLooks& section, LocString heading);
void DressSection(filterSectionAmuletEffect& section, LocString heading);

kit::Place SectionToolPlace();

}  // namespace game
