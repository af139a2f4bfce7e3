/*
 * Assembles the filter windows of the bag lists. Each Build function lets `AddFilter` make a
 * closed window with its reset and decide buttons, then adds sections and keeps references to them
 * in the typed filter. That order is needed, because `AddSection` looks up the box that
 * `AddFilter` creates, and `AddAndOnly` hangs its button on a finished section. Sections and
 * toggles also go into the shared `filterComponents`, in the order they are added.
 */
#include "menu/filters/filters_scene.hpp"

#include "core/kit/buttons.hpp"
#include "menu/filters/item_filters.hpp"
#include "menu/filters/sections_scene.hpp"
#include "menu/framework/menu_scene.hpp"

namespace game {
namespace {

using namespace kit;
using Sound = CustomButton::ButtonSoundType;

LocString FilterText(std::string key) { return LocString("DataList", std::move(key)); }

template <class Filter>
Filter& AddFilter(Node& parent, const Place& place = FilterWindowPlace()) {
  auto& filter = AddSubWindow<Filter>(parent, "filter_window", place, FilterText("FilterTitle"));
  Node& body = *filter.windowTM;
  // `AddSection` finds this box by its name and uses the result unchecked, so the name here and
  // there must match.
  Box(body, "sections", FilterSectionsPlace());
  filter.resetButton = Button(body, "reset", BottomLeft(40, 40, 340, 140),
                              {.skin = Skin::Wood,
                               .text = FilterText("Reset"),
                               .icon = "icons/reset",
                               .sound = Sound::Sub});
  filter.decideButton =
      Button(body, "decide", BottomRight(40, 40, 580, 140), {.text = FilterText("Done")});
  return filter;
}

template <class Section>
Section& AddSection(bagListFilterBase& filter, std::string name, std::string headingKey,
                    const Place& place = Fill()) {
  auto& section = Box(*filter.windowTM->Find("sections"), std::move(name), place).Add<Section>();
  // The type `Section` picks the overload of `DressSection`, so a new kind of section needs an
  // overload that accepts it. The count in the heading starts at 0.
  DressSection(section, FilterText(std::move(headingKey)).With("Value", 0));
  filter.filterComponents.emplace_back(section);
  return section;
}

// The button goes on the section's own node, in the strip that `DressSection` leaves free between
// the heading and "all". The toggle component shares the button's node and keeps references to the
// button and its caption.
filterAndOnlyButton& AddAndOnly(bagListFilterBase& filter, filterSectionBase& section,
                                std::string targetKey) {
  CustomButton& button = Button(section.GetNode(), "and_only", SectionToolPlace(),
                                {.skin = Skin::Blue, .sound = Sound::Sub});
  auto& toggle = button.GetNode().Add<filterAndOnlyButton>();
  toggle.button = button;
  toggle.buttonText = CaptionOf(button).SetAutoSize(26, 34).SetWrap(true).SetLineSpacing(-35);
  toggle.targetLocStr = FilterText(std::move(targetKey));
  filter.filterComponents.emplace_back(toggle);
  return toggle;
}

}  // namespace

// Its title plate comes to lie exactly over that of the page.
Place FilterWindowPlace() { return {{0.5f, 0}, {0.5f, 1}, {-510, 30}, {510, -68}}; }
// The buttons end 40 + 140 = 180 above the bottom edge, so the inset of 186 leaves a gap of 6 over
// them. Change these together.
Place FilterSectionsPlace() { return Fill(40, 96, 40, 186); }

bagListFilterBase& BuildGimloFilter(Node& parent) {
  auto& filter = AddFilter<bagGimloListFilter>(parent);
  filter.filterSectionEnchant =
      AddSection<filterSectionEnchant>(filter, "enchants", "CountEnchants");
  filter.enchaAndOnlyButton = AddAndOnly(filter, *filter.filterSectionEnchant, "Enchants");
  return filter;
}

// A case has at most one enchant, so there is no count to judge and no and/only toggle.
bagListFilterBase& BuildGimloCaseFilter(Node& parent) {
  auto& filter = AddFilter<bagGimlocaseListFilter>(parent);
  filter.filterSectionEnchant =
      AddSection<filterSectionEnchant>(filter, "enchants", "CountEnchants");
  return filter;
}

bagListFilterBase& BuildHaniwaFilter(Node& parent) {
  auto& filter = AddFilter<bagHaniwaListFilter>(parent);
  filter.editFilterSectionSize = true;
  // The stats belong in the upper row, since a click on their toggle makes `bagHaniwaListFilter`
  // apply `filterSectionSizeTop`.
  filter.filterSectionHaniwastats =
      AddSection<filterSectionHaniwastats>(filter, "stats", "CountStats", Row(0, 2));
  filter.filterSectionEnchant =
      AddSection<filterSectionEnchant>(filter, "enchants", "CountEnchants", Row(1, 2));
  filter.haniwaAndOnlyButton = AddAndOnly(filter, *filter.filterSectionHaniwastats, "Stats");
  return filter;
}

bagListFilterBase& BuildAmuletFilter(Node& parent) {
  auto& filter = AddFilter<bagAmuletListFilter>(parent);
  filter.editFilterSectionSize = true;
  filter.filterSectionAmuletLooks =
      AddSection<filterSectionAmuletLooks>(filter, "looks", "CountLooks", Row(0, 2));
  filter.filterSectionAmuletEffect =
      AddSection<filterSectionAmuletEffect>(filter, "effects", "CountEffects", Row(1, 2));
  return filter;
}

bagListFilterBase& BuildOreTreeCaseFilter(Node& parent) {
  auto& filter = AddFilter<bagOreTreeCaseListFilter>(parent, Center(0, 0, 1020, 500));
  // The note takes the place of the sections, whose box stays empty. Of the window's height of 500
  // it gets 500 - 96 - 186 = 218.
  Text(*filter.windowTM, "note", FilterSectionsPlace(), FilterText("NoFilters"), kBody.Wrapped());
  return filter;
}

}  // namespace game
