/*
 * Puts two data lists, bodies and heads, into one run of cards. A card index below the number of
 * bodies is a body's own ID; from there on, the number of bodies is subtracted to get a head's ID.
 * Type and Part do this split for the cards, and MoveToSlot does the reverse to find the card of a
 * part.
 */
#include "board/catalog/haniwa_page.hpp"

#include "board/catalog/catalog_menu.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/text/text_variables.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr float kTutorialDelay = 1;

int BodyCount() { return HaniwaBodyDataList::Entity().DataSum(); }

}  // namespace

int dicHaniwa::SlotSum() const { return BodyCount() + HaniwaHeadDataList::Entity().DataSum(); }

void dicHaniwa::OpenWindow() {
  dictionaryContentsBase::OpenWindow();
  // The catalog tutorial is requested only once the one about the parts has been played.
  if (TutorialManager::TutorialPlayed(TutorialName::HaniwaParts))
    TutorialManager::PlayTutorial(TutorialName::HaniwaDic, kTutorialDelay);
}

// Body and head IDs both start from 0, so the type of the part decides the offset. With 10 bodies,
// the head with ID 2 is on card 12, while the body with ID 2 is on card 2.
void dicHaniwa::MoveToSlot(const HaniwaDataBase* part) {
  const bool isHead = dynamic_cast<const HaniwaHeadData*>(part) != nullptr;
  ScrollToSlot(part->DataID + (isHead ? BodyCount() : 0));
}

dicHaniwaSlot::PartsType dicHaniwaSlot::Type() const {
  return index_ < BodyCount() ? PartsType::Body : PartsType::Head;
}

const HaniwaDataBase& dicHaniwaSlot::Part() const {
  if (Type() == PartsType::Body) return *HaniwaBodyDataList::Get(index_);
  return *HaniwaHeadDataList::Get(index_ - BodyCount());
}

bool dicHaniwaSlot::IsOpen() const {
  // Counts are kept apart for bodies and heads and are indexed by the part's own ID, not by the
  // card index.
  const SaveDataRuin& ruin = *SaveManager::saveDataRuin;
  const auto& counts = Type() == PartsType::Body ? ruin.GetHaniwaBody : ruin.GetHaniwaHead;
  return counts.at(Part().DataID) > 0;
}

void dicHaniwaSlot::OpenSlot() {
  dicSlot::OpenSlot();
  const HaniwaDataBase& part = Part();
  const bool isHead = Type() == PartsType::Head;
  // Exactly one of the two pictures is active, and it is the one that gets the sprite.
  headImg->GetNode().SetActive(isHead);
  bodyImg->GetNode().SetActive(!isHead);
  (isHead ? headImg : bodyImg)->SetSprite(part.GetIconSprite());
  nameLocStrEvent->SetText(CatalogText(isHead ? "HaniwaNameHead" : "HaniwaNameBody")
                               .With("Value", part.GetLocString_Name()));

  const auto stat = HaniwaDataBase::ConvertHaniwaStatsToDataStats(part.statsType);
  detailLocStrEvent->SetText(CatalogText("HaniwaDetail")
                                 .With("Stats", std::make_shared<StatFrontIconVar>(stat))
                                 .With("InitVal", static_cast<float>(part.statsValueStart))
                                 .With("Unit", std::make_shared<StatUnitMiniVar>(stat))
                                 .With("Level", part.lvPerPlusStatsValue));
}

}  // namespace game
