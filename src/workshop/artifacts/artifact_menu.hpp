#pragma once

#include <array>

#include "engine/locale/loc_string.hpp"
#include "engine/ui/toggle.hpp"
#include "menu/framework/building_menu_base.hpp"
#include "tutorial/tutorial_name.hpp"
#include "workshop/artifacts/artifact_creator.hpp"

namespace game {

class artifactAfterIdentify;
class artifactBeforeIdentify;
class artifactIdentifyInfo;
class bigHaniwaOpenMenu;
class CustomButton;

/// The heading that says what the artifact menu is waiting for.
class menuTitle final : public Component {
 public:
  enum class TitleType { NoTarget, TapToIdentify, IdentifyResult };

  std::array<LocString, 3> titleLocStrings;
  Ref<Label> locStrEvent;

  void SetText(TitleType type);
};

/// Identifies the artifacts of the bag: one by one, or many at once when they have piled up. A
/// result is always credited before it is shown.
class buildingMenu_ArtifactOpen final : public BuildingMenuBase {
 public:
  static constexpr int BigHaniwaCount = 25;
  /// A batch explains nothing, so it waits until the player has seen all of these.
  static constexpr std::array BigHaniwaTutorials{
      TutorialName::Haniwa,          TutorialName::Totem,           TutorialName::TotemLevel,
      TutorialName::HaniwaParts,     TutorialName::HaniwaStatsLuck, TutorialName::HaniwaStatsSight,
      TutorialName::HaniwaStatsTime, TutorialName::HaniwaEncha};

  Ref<Node> normalOb;
  Ref<game::menuTitle> menuTitle;
  Ref<CanvasGroup> tapPanel;
  Ref<game::artifactCreator> artifactCreator;
  Ref<game::artifactBeforeIdentify> artifactBeforeIdentify;
  Ref<game::artifactAfterIdentify> artifactAfterIdentify;
  Ref<game::artifactIdentifyInfo> artifactIdentifyInfo;
  Ref<Toggle> speedAnimToggle;
  /// Its node's parent is what grows and shrinks.
  Ref<CustomButton> nextButton;
  Ref<Node> bigOb;
  Ref<game::bigHaniwaOpenMenu> bigHaniwaOpenMenu;
  /// Set when the run stats must be rebuilt at closing.
  bool updateEquipInfo = false;

  static bool IsBigHaniwaMode();
  /// The saved setting that shortens the reveal.
  static bool& SpeedOpenMode();

  std::string LocTableLabelBase() const override { return "ArtifactOpen"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void CloseMenu() override;

 private:
  void SetTapPanelActive(bool active);
  Node& NextButtonTM() const;
  Routine SetBeforeIdentify(bool haveAnim);
  IdentifyData IdentifyFirstArtifact();
  Routine IdentifyAnim();
  Routine OnClickNext();
};

}  // namespace game
